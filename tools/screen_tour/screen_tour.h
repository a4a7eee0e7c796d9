#pragma once

#include "tour_options.h"

#include <QCoro/QCoroTask>
#include <QSize>
#include <QString>

class QQuickWindow;

// The tour through the running app: signs in as the demo user through the app's own sign-in services,
// then opens each route with the app's router and saves a picture of the window at each size once the
// screen has settled. Pictures' paths go to standard output, everything else to standard error.
class ScreenTour
{
public:
    ScreenTour(const TourOptions &options, QQuickWindow &window);

    // The number of routes that could not be taken (0: all pictures saved).
    QCoro::Task<int> run();

private:
    QCoro::Task<void> waitForStart();
    QCoro::Task<void> signIn();
    QCoro::Task<void> visit(QString route);
    QCoro::Task<void> capture(QString route, QSize size);
    // Clicks the shown button that "name" or "name#n" picks; throws TourFailure when there is none.
    void click(const QString &route, const QString &target);
    QCoro::Task<void> settle(QString what);

    const TourOptions &m_options;
    QQuickWindow &m_window;
};
