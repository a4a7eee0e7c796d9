/*
 * Loads a symbol's last 30 days of candles through the shared candle cache, turns them into chart
 * points and sends the row's analytics events. The cache's freshness limit comes from the market
 * hours at the moment of the call. The fetch coroutine logs and reports a failure, then rethrows
 * it, so the awaiting caller still decides what the row shows.
 */
#include "app/features/home/services/list_tile_graph_service.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/services/market/market_hours.h"
#include "app/utils/environment.h"

#include <QVariantMap>

using namespace std::chrono_literals;

namespace
{
// 30 days of 24 hours, converted to microseconds when stepping back from now.
constexpr auto graphDays = std::chrono::hours(24 * 30);

// properties arrives by value, so the tag added here never reaches the caller's map; every event
// sent from this file carries widget = list_tile_graph.
void trackGraph(const QString &event, QVariantMap properties)
{
    properties.insert(QStringLiteral("widget"), QStringLiteral("list_tile_graph"));
    Environment::instance().mixpanelTrack(event, properties);
}
} // namespace

ListTileGraphService::ListTileGraphService(CandleCache &cache)
    : m_cache(cache)
{
}

QCoro::Task<CandleCache::Entry> ListTileGraphService::fetchCandles(QString symbol)
{
    const DateTime now = Clock::now();
    const DateTime from
        = now.addMicroseconds(-std::chrono::duration_cast<std::chrono::microseconds>(graphDays).count());
    try {
        // Passes the same market-hours limit rule that shouldRefreshCandles uses, so the cache and
        // the staleness check judge age the same way.
        CandleCache::Entry entry = co_await m_cache.get(symbol, from, now, MarketHours::freshnessLimit(now));
        trackCandlesFetched(symbol, int(entry.candles.size()));
        co_return entry;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Environment &environment = Environment::instance();
        environment.appLog().e(
            QStringLiteral("Failed to fetch candles for %1: %2").arg(symbol, QString::fromStdString(errorText(error))));
        environment.captureException(error);
        // Rethrows the captured exception after logging and reporting, so the failure still
        // reaches the awaiting caller.
        std::rethrow_exception(error);
    }
}

QVariantList ListTileGraphService::transformCandlesForChart(const QList<Candle> &candles)
{
    QVariantList points;
    points.reserve(candles.size());
    for (const Candle &candle : candles)
        points.append(QVariantMap { { QStringLiteral("date"), qint64(candle.date.millisecondsSinceEpoch()) },
            { QStringLiteral("name"), QStringLiteral("Price") },
            { QStringLiteral("value"), candle.close } });
    return points;
}

bool ListTileGraphService::shouldRefreshCandles(const DateTime &fetchedAt)
{
    const DateTime now = Clock::now();
    // A fetchedAt later than now gives a negative age, which is never stale.
    const auto age = std::chrono::microseconds(now.differenceInMicroseconds(fetchedAt));
    return age >= MarketHours::freshnessLimit(now);
}

void ListTileGraphService::trackCandlesFetched(const QString &symbol, int count)
{
    trackGraph(QStringLiteral("List Tile Candles Fetched"),
        { { QStringLiteral("symbol"), symbol },
            { QStringLiteral("candle_count"), count },
            { QStringLiteral("matomoName"), QStringLiteral("List Tile Graph") },
            { QStringLiteral("matomoAction"), QStringLiteral("fetch") } });
}

void ListTileGraphService::trackGraphDisplayed(const QString &symbol)
{
    trackGraph(QStringLiteral("List Tile Graph Displayed"),
        { { QStringLiteral("symbol"), symbol },
            { QStringLiteral("matomoName"), QStringLiteral("List Tile Graph") },
            { QStringLiteral("matomoAction"), QStringLiteral("display") } });
}

void ListTileGraphService::trackGraphError(const QString &symbol, const QString &error)
{
    trackGraph(QStringLiteral("List Tile Graph Error"),
        { { QStringLiteral("symbol"), symbol },
            { QStringLiteral("error"), error },
            { QStringLiteral("matomoName"), QStringLiteral("List Tile Graph Error") },
            { QStringLiteral("matomoAction"), QStringLiteral("error") } });
}
