#pragma once

#include "app/core/date_time.h"
#include "app/models/market/candle.h"
#include "app/models/market/earnings.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <vector>

class ApiClient;

// Candles over a date range and earnings dates. Every failure reaches the caller: the client's
// ApiException (also for an answer that is not a list) or the reader's own error for a bad element.
class MarketDataService
{
public:
    // Over the process-wide ApiClient.
    MarketDataService();

    // Daily candles in the server's order; each date bounds the range only when given.
    QCoro::Task<std::vector<Candle>> getCandles(QString ticker,
        std::optional<DateTime> startDate = std::nullopt,
        std::optional<DateTime> endDate = std::nullopt);
    QCoro::Task<std::vector<Earnings>> getEarnings(QString ticker);

    // The query text of a date: its own calendar day, "2024-03-05".
    static QString dateText(const DateTime &date);

private:
    ApiClient &m_api;
};
