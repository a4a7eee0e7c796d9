#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;
class TrackedEvents;

// The company tabs' server for view tests: AAPL's three annual balance sheets, its latest key metrics
// and ratios, an industry average and two competitors with ratios; any other ticker is not found.
class CompanyTabsFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CompanyTabsFixtures(QObject *parent = nullptr);
    ~CompanyTabsFixtures() override;

    Q_INVOKABLE void start();
    // The Balance Sheet tab's assets section fails to build until the next start.
    Q_INVOKABLE void failAssetsSection();
    // The Balance Sheet tab's liquidity section fails to build until the next start.
    Q_INVOKABLE void failLiquiditySection();
    // AAPL's latest ratio list is empty.
    Q_INVOKABLE void withoutRatios();
    Q_INVOKABLE int requestCount(const QString &path) const;
    // The analytics events recorded since start, as {"event", "properties"} maps.
    Q_INVOKABLE QVariantList trackedEvents() const;
    Q_INVOKABLE int crashReportCount() const;

private:
    std::unique_ptr<ApiTestContext> m_context;
    std::unique_ptr<TrackedEvents> m_events;
};
