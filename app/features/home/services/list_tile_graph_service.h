#pragma once

#include "app/core/date_time.h"
#include "app/models/market/candle.h"
#include "app/services/market/candle_cache.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QVariantList>

// A market-list row's 30 days of candles (through a candle cache), their chart points, when they are
// stale, and the row's analytics.
class ListTileGraphService
{
public:
    explicit ListTileGraphService(CandleCache &cache);

    // The last 30 days of the symbol's daily candles, with when they were fetched. A failure is logged,
    // reported and passed on.
    QCoro::Task<CandleCache::Entry> fetchCandles(QString symbol);

    // One point per candle: {"date": ms since the epoch, "name": "Price", "value": close}.
    static QVariantList transformCandlesForChart(const QList<Candle> &candles);
    // Stale from 6 minutes while the market is open, from 2 hours while it is closed.
    static bool shouldRefreshCandles(const DateTime &fetchedAt);

    static void trackCandlesFetched(const QString &symbol, int count);
    static void trackGraphDisplayed(const QString &symbol);
    static void trackGraphError(const QString &symbol, const QString &error);

private:
    CandleCache &m_cache;
};
