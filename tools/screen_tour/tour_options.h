#pragma once

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <chrono>
#include <stdexcept>

// A failure of the tour that ends it with a message for the developer.
class TourFailure : public std::runtime_error
{
public:
    explicit TourFailure(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromStdString(what()); }
};

// What the command line asks of the screen tour.
struct TourOptions {
    // Locations to show, in order ("/home", "/company/AAPL").
    QStringList routes;
    // Window sizes; each route is taken at each of them.
    QList<QSize> sizes;
    QString outputDir;
    // The navigation extra of a route, by the route as given.
    QHash<QString, QVariant> extras;
    // The API base URL of a demo server on this machine; empty to start one.
    QString server;
    // Buttons to click (by object name) once a route has settled, in order, by the route as given.
    QHash<QString, QStringList> clicks;
    // Where each route is pushed from; empty to go to the route directly.
    QString over;
    // How long a screen may take to settle, and how long it must stay quiet to count as settled.
    std::chrono::milliseconds settleLimit { std::chrono::seconds(30) };
    std::chrono::milliseconds quietPeriod { 800 };
    bool helpRequested = false;
};

// Reads the arguments (without the program name). Throws TourFailure with the reason for a bad one.
TourOptions parseTourOptions(const QStringList &arguments);
QString tourUsage();

// The file name that a route's picture gets: "/company/AAPL" gives "company-AAPL"; "/" gives "root".
// With several sizes the size follows ("home-1440x900").
QString screenshotName(const QString &route, const QSize &size, bool severalSizes);
