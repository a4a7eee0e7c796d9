#pragma once

#include "app/core/errors.h"
#include "app/core/json.h"
#include "app/features/options/services/strategy_service.h"
#include "app/models/company/company.h"
#include "app/models/trading/journal/shared_trade.h"
#include "app/models/trading/trade/trade.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <vector>

// Everything the trade details screen shows of one trade.
struct TradeDetailsData {
    explicit TradeDetailsData(Trade trade)
        : trade(std::move(trade))
    {
    }

    Trade trade;
    std::optional<SharedTrade> sharedTrade; // shared-trade mode only
    StrategyFilterMap strategyFilterOptions;
    std::optional<Company> company; // as the server has it now
    bool isShittyTrade = false;
    Json tradeMetrics = Json::object();
    Json strategyDetails = Json::object();
    std::vector<Trade> similarTrades;
    bool isOwnTrade = false;
};

// What the trade details screen reads: a shared trade, the filter sets, the company, the user's similar
// trades, and the figures worked out from the trade. The reads fail soft (logged and reported, then an
// empty result); only a trade that cannot be found fails the load. Keeps nothing between calls, so a call
// under way needs nothing of the instance that started it.
class TradeDetailsService
{
public:
    // Throws StateError("Environment not initialized. ...") before Environment::init.
    TradeDetailsService();

    // The trade's details, or the shared trade's: the three reads run together. Throws
    // TradeNotFoundError when no trade is given and the shared one cannot be read or converted (an empty
    // id is not asked for).
    QCoro::Task<TradeDetailsData> load(std::optional<Trade> trade, std::optional<QString> sharedTradeId);

    // "Screen Open" with the trade's or the shared trade's identifiers.
    static void trackScreenOpen(const std::optional<Trade> &trade, const std::optional<QString> &sharedTradeId);
    // None for an empty id (without a request) and on any failure.
    static QCoro::Task<std::optional<SharedTrade>> getSharedTrade(QString sharedTradeId);
    // An open public multi-leg trade without legs, priced from the shared figures.
    static std::optional<Trade> convertSharedTradeToTrade(const SharedTrade &sharedTrade);
    static QCoro::Task<StrategyFilterMap> getStrategyFilterOptions();
    static QCoro::Task<std::optional<Company>> getCompanyDetails(QString ticker);
    // Up to ten of the user's trades of the ticker and kind, this one dropped, the first five kept.
    static QCoro::Task<std::vector<Trade>> getSimilarTrades(Trade trade);

    // A trade unlikely to be worth it: low chance, poor reward to risk, a deep realised loss or a low
    // return on capital. Unset figures skip their test.
    static bool isShittyTrade(const Trade &trade);
    static Json getTradeMetrics(const Trade &trade);
    // The catalogue entry of the kind as a map; empty for no id or an unknown one.
    static Json getStrategyDetails(const std::optional<QString> &strategyId);
};

// The shared trade is missing or unreadable.
class TradeNotFoundError : public AppError
{
public:
    TradeNotFoundError()
        : AppError("Trade not found")
    {
    }
    static QString code() { return QStringLiteral("TRADE_NOT_FOUND"); }
};
