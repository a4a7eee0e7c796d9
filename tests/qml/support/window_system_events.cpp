#include "window_system_events.h"

#include "app/platform/window/repeated_exposures.h"

#include <QCoreApplication>
#include <QExposeEvent>

void WindowSystemEvents::expose(QWindow *window)
{
    QExposeEvent event(QRegion(QRect(QPoint(), window->size())));
    QCoreApplication::sendEvent(window, &event);
}

void WindowSystemEvents::countExposuresPastFilter(QWindow *window)
{
    m_reached = 0;
    // Filters see events newest first: the count sees what the filter lets through.
    window->installEventFilter(this);
    new RepeatedExposures(window);
}

bool WindowSystemEvents::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Expose)
        ++m_reached;
    return false;
}
