#pragma once

#include <QObject>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

// Lets a view test play the window system: exposures delivered to a window as the platform delivers
// them, and a count of those that reach it.
class WindowSystemEvents : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // An exposure of the whole window, delivered at once (to a window already exposed).
    Q_INVOKABLE void expose(QWindow *window);
    // From now on counts the exposures that reach the window, then lets it take one exposure per
    // geometry in a turn of the event loop as the app's window does (RepeatedExposures).
    Q_INVOKABLE void countExposuresPastFilter(QWindow *window);
    Q_INVOKABLE int exposuresReached() const { return m_reached; }

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    int m_reached = 0;
};
