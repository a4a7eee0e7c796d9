#pragma once

#include "app/core/json.h"
#include "app/models/market/candle.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <vector>

class ApiClient;

// Quotes, one-year daily candles and the market overview's lists. Its calls never fail: any failure
// (of the request, of the answer's shape or of a candle) gives the call's fixed empty result, without a
// log line or a crash report.
class MarketService
{
public:
    // Over the process-wide ApiClient.
    MarketService();

    // The quote object ("price", "volume", "changePercent", ...); nothing on failure.
    QCoro::Task<std::optional<Json>> getQuote(QString ticker);
    QCoro::Task<std::vector<Candle>> getCandles(QString ticker);
    // The daily candles of the market reference, SPY.
    QCoro::Task<std::vector<Candle>> getMarketCandles();
    QCoro::Task<Json> getMarketIndices();
    QCoro::Task<Json> getMarketBreadth();
    QCoro::Task<Json> getTechnicalIndicators();
    // The sectors with their companies; an empty list for a null answer.
    QCoro::Task<std::vector<Json>> getSectorPerformance();
    QCoro::Task<Json> getMarketMovers();
    // True only when the server says "isOpen": true.
    QCoro::Task<bool> isMarketOpen();

    // The fixed results that stand in for a failed call.
    static Json emptyBreadth();
    static Json emptyIndicators();
    static Json emptyMovers();

private:
    QCoro::Task<Json> objectOr(QString path, std::optional<Json> query, Json fallback);

    ApiClient &m_api;
};
