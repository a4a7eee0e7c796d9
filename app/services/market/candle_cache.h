#pragma once

#include "app/core/date_time.h"
#include "app/models/market/candle.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

// Daily candles by ticker and day range over MarketDataService::getCandles, kept for the callers that
// ask for the same series again: the market lists' mini graphs (the process-wide cache) and one
// correlation search (a cache of its own). One request per key runs at a time and later askers share
// its answer; failures are passed on and not kept; past the capacity the oldest copy goes.
class CandleCache
{
public:
    struct Entry {
        std::vector<Candle> candles;
        // When the server's answer arrived: the age of what the caller shows.
        DateTime fetchedAt;
    };

    explicit CandleCache(std::size_t capacity = 300);
    ~CandleCache();
    CandleCache(const CandleCache &) = delete;
    CandleCache &operator=(const CandleCache &) = delete;

    static CandleCache &shared();

    // The candles of `ticker` over the days of `from` to `to`: the kept copy while it is younger than
    // `maxAge`, else a fresh answer. Safe to await after the cache is gone.
    QCoro::Task<Entry> get(QString ticker, DateTime from, DateTime to, std::chrono::milliseconds maxAge);

    std::size_t size() const;

private:
    struct Store;
    std::shared_ptr<Store> m_store;
};
