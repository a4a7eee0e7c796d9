/*
 * Filters a window's expose events so that only the first one per geometry passes in each turn of
 * the event loop.
 */
#include "app/platform/window/repeated_exposures.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

RepeatedExposures::RepeatedExposures(QWindow *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

bool RepeatedExposures::eventFilter(QObject *watched, QEvent *event)
{
    // Other events, other objects and exposures of a hidden window pass untouched.
    if (event->type() != QEvent::Expose || watched != m_window || !m_window->isExposed())
        return false;
    const QRect geometry = m_window->geometry();
    // A second exposure at the same geometry in this turn is consumed.
    if (m_exposedAt == geometry)
        return true;
    if (!m_exposedAt.isValid())
        // Window system events come in a batch; the turn after it starts afresh.
        QTimer::singleShot(0, this, [this] { m_exposedAt = QRect(); });
    m_exposedAt = geometry;
    return false;
}
