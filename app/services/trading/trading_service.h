#pragma once

#include "app/core/date_time.h"
#include "app/core/json.h"
#include "app/models/trading/journal/shared_trade.h"
#include "app/models/trading/journal/trade_log.h"
#include "app/models/trading/strategy/strategy_filter_model.h"
#include "app/models/trading/trade/trade.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class ApiClient;

// A buy or sell for the trade log, as the stock trade dialog records it.
struct NewTradeLogEntry {
    QString ticker;
    QString action; // "buy", "sell", ...
    int64_t quantity = 0;
    double price = 0.0;
    double totalValue = 0.0;
    std::optional<double> commission;
    std::optional<QString> notes;
    DateTime executedAt;
};

// The trade journal on the server: the user's trades, closing and deleting them, the trade log of stock
// buys and sells, shared trades and the user's strategy filters. Keeps nothing between calls; any number
// may share the one ApiClient. The journal's answers carry their payload one level down, under the
// envelope data's own "data".
//
// Every call but getTradeLog and getTradeLogStats lets failures through: ApiException, and TypeError,
// FormatError or StateError when the payload or one of its records does not read (one bad trade fails
// the whole list). Those two give an empty result on any failure instead; readTradeLog and
// readTradeLogStats are the same reads with the failure let through (ApiException PARSE_ERROR for a
// payload of the wrong kind).
class TradingService
{
public:
    // Over the process-wide ApiClient.
    TradingService();

    // Only the given filters go into the query, in the order status, ticker, strategyType, limit.
    QCoro::Task<std::vector<Trade>> getUserTrades(std::optional<int64_t> limit = std::nullopt,
        std::optional<QString> status = std::nullopt,
        std::optional<QString> ticker = std::nullopt,
        std::optional<QString> strategy = std::nullopt);
    QCoro::Task<std::vector<Trade>> getTrades(QString ticker);
    // Any success answer counts, whatever its data.
    QCoro::Task<void> deleteTrade(QString id);
    // The trade as the server closed it. The exit date goes out only when given ("exitDate", ISO-8601).
    // An exit price or commission that TradeCloseRules refuses (below 0, beyond a real order's, not a
    // number) fails with PlainException(its problem) and nothing is sent.
    QCoro::Task<Trade> closeTrade(QString id,
        TradeCloseReason closeReason,
        std::optional<QString> exitNotes,
        double exitCommission,
        double exitPrice,
        std::optional<DateTime> exitDate = std::nullopt);
    // An entry that TradeLogRules refuses (a ticker outside the watchlist's rules, a quantity, price or
    // commission beyond a real order's) fails with PlainException(its problem) and nothing is sent.
    QCoro::Task<TradeLog> addTradeLogEntry(NewTradeLogEntry entry);
    QCoro::Task<std::vector<TradeLog>> getTradeLog();
    // The server's statistics object, passed through unchanged.
    QCoro::Task<Json> getTradeLogStats();
    QCoro::Task<std::vector<TradeLog>> readTradeLog();
    QCoro::Task<Json> readTradeLogStats();
    QCoro::Task<SharedTrade> getSharedTrade(QString sharedTradeId);
    QCoro::Task<std::vector<StrategyFilter>> getStrategyFilters();
    QCoro::Task<std::vector<StrategyFilter>> getUserStrategyFilters();

private:
    ApiClient &m_api;
};
