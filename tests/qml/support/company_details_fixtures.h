#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;
class TrackedEvents;

// The details screen's server for view tests: a signed-in user with an empty watchlist, ACME's quote
// without a price, its daily candles, no peers and its balance sheets; ACME's profile only after
// serveProfile. Adding to the watchlist answers a watchlist with the ticker.
class CompanyDetailsFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CompanyDetailsFixtures(QObject *parent = nullptr);
    ~CompanyDetailsFixtures() override;

    Q_INVOKABLE void start();
    // ACME's extended profile, "Acme Corporation" with this description (none when empty).
    Q_INVOKABLE void serveProfile(const QString &description);
    Q_INVOKABLE int requestCount(const QString &method, const QString &path) const;
    // The analytics events recorded since start, as {"event", "properties"} maps.
    Q_INVOKABLE QVariantList trackedEvents() const;

private:
    std::unique_ptr<ApiTestContext> m_context;
    std::unique_ptr<TrackedEvents> m_events;
};
