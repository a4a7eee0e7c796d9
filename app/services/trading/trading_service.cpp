/*
 * Builds each journal request and hands it to the ApiClient held in m_api, with a reader that runs
 * on the client's reading thread. Trades sit in a list under the envelope data's "data" and are
 * read one by one; single replies and the journal reads take that nested payload through
 * payloadOf. closeTrade and addTradeLogEntry check their inputs against the rules before building
 * a body, so a refused value sends nothing. getTradeLog and getTradeLogStats wrap readTradeLog and
 * readTradeLogStats and turn any failure into an empty result.
 */
#include "app/services/trading/trading_service.h"

#include "app/core/errors.h"
#include "app/models/common/json_fields.h"
#include "app/models/trading/journal/trade_log_rules.h"
#include "app/models/trading/trade/trade_close_rules.h"
#include "app/services/api/api_client.h"
#include "app/services/api/api_exception.h"
#include "app/services/api/api_url.h"
#include "app/services/common/api_data.h"

// The envelope's data is checked by the client (a malformed answer fails as PARSE_ERROR); the records
// are read on its reading thread too, but a record that does not read fails with its own error.

namespace
{
// below goes after the encoded id, so tradePath("x", "/close") gives "/trades/x/close".
QString tradePath(const QString &id, const QString &below = {})
{
    return QStringLiteral("/trades/") + ApiUrl::segment(id) + below;
}

const Json &payloadOf(const Json &data)
{
    return JsonField::get(data, "data");
}

std::vector<Trade> tradesOf(const Json &data)
{
    // data is the envelope's data object; each item of its "data" list goes through
    // Trade::fromJson.
    return ApiData::readEach(JsonField::list(data, "data"), &Trade::fromJson);
}

Trade tradeReplyOf(const Json &data)
{
    return Trade::fromJson(payloadOf(data));
}

TradeLog tradeLogOf(const Json &data)
{
    return TradeLog::fromJson(payloadOf(data));
}

// A deleted trade's answer carries nothing the app needs, whatever its data.
void ignoreData(const Json &) { }

// The payload under the envelope data's "data" (null when absent), read with `read`; ApiException
// PARSE_ERROR when the envelope's data is not an object.
template <typename Read>
auto journalGet(ApiClient &api, QString path, Read read)
    -> QCoro::Task<std::decay_t<std::invoke_result_t<Read &, const Json &>>>
{
    // Made apart from the co_await: GCC 12 mishandles a capturing lambda inside an awaited expression.
    auto convert = ApiData::reading(ApiData::object, [read](const Json &data) { return read(payloadOf(data)); });
    // path and the reader are moved into the request; take() yields read's result as its decayed
    // type.
    auto outcome = co_await api.get(std::move(path), std::move(convert));
    co_return std::move(outcome).take();
}

std::vector<TradeLog> tradeLogEntries(const Json &entries)
{
    // payloadOf passes on any kind, so the kind is checked here; a non-list, including the null of
    // an absent key, fails as PARSE_ERROR.
    if (!entries.is_array())
        throw ApiException(QStringLiteral("PARSE_ERROR"), QStringLiteral("The trade log is not a list"));
    return ApiData::readEach(entries, &TradeLog::fromJson);
}

Json tradeLogStats(const Json &stats)
{
    if (!stats.is_object())
        throw ApiException(QStringLiteral("PARSE_ERROR"), QStringLiteral("The trade log statistics are not an object"));
    return stats;
}
} // namespace

// m_api is a reference, so every TradingService works through the same client.
TradingService::TradingService()
    : m_api(ApiClient::instance())
{
}

QCoro::Task<std::vector<Trade>> TradingService::getUserTrades(std::optional<int64_t> limit,
    std::optional<QString> status,
    std::optional<QString> ticker,
    std::optional<QString> strategy)
{
    // The query starts as an empty object, so a call without filters sends no filter keys.
    Json query = Json::object();
    if (status)
        query["status"] = JsonValue::of(*status);
    if (ticker)
        query["ticker"] = JsonValue::of(*ticker);
    if (strategy)
        query["strategyType"] = JsonValue::of(*strategy);
    if (limit)
        query["limit"] = *limit;
    auto outcome
        = co_await m_api.get(QStringLiteral("/trades"), ApiData::reading(ApiData::object, tradesOf), std::move(query));
    co_return std::move(outcome).take();
}

QCoro::Task<std::vector<Trade>> TradingService::getTrades(QString ticker)
{
    // Only the ticker filter is set; the nullopts fill limit and status in their positions.
    co_return co_await getUserTrades(std::nullopt, std::nullopt, std::move(ticker));
}

QCoro::Task<void> TradingService::deleteTrade(QString id)
{
    // ignoreData accepts any data, so only a failed exchange fails the delete.
    co_await m_api.deleteResource(tradePath(id), ignoreData);
}

QCoro::Task<Trade> TradingService::closeTrade(QString id,
    TradeCloseReason closeReason,
    std::optional<QString> exitNotes,
    double exitCommission,
    double exitPrice,
    std::optional<DateTime> exitDate)
{
    // The rules run before any body is built; the problem's text becomes the PlainException
    // message.
    if (const auto problem = TradeCloseRules::problem(exitPrice, exitCommission))
        throw PlainException(problem->toStdString());
    Json body = Json::object();
    body["exitPrice"] = exitPrice;
    body["exitCommission"] = exitCommission;
    // exitFees always goes out as 0; only the commission is taken from the caller.
    body["exitFees"] = 0.0;
    if (exitNotes)
        body["exitNotes"] = JsonValue::of(*exitNotes);
    // The reason goes out as its enum name.
    body["closeReason"] = JsonValue::of(enumName(closeReason));
    if (exitDate)
        body["exitDate"] = exitDate->toUtc().toIso8601String();
    auto outcome = co_await m_api.post(
        tradePath(id, QStringLiteral("/close")), ApiData::reading(ApiData::object, tradeReplyOf), std::move(body));
    co_return std::move(outcome).take();
}

QCoro::Task<TradeLog> TradingService::addTradeLogEntry(NewTradeLogEntry entry)
{
    // Checked before the body is built, so a refused entry never reaches the server.
    if (const auto problem = TradeLogRules::problem(entry.ticker, entry.quantity, entry.price, entry.commission))
        throw PlainException(problem->toStdString());
    Json body = Json::object();
    body["ticker"] = JsonValue::of(entry.ticker);
    body["action"] = JsonValue::of(entry.action);
    body["quantity"] = entry.quantity;
    body["price"] = entry.price;
    // totalValue is sent as given and is not derived from quantity and price here.
    body["totalValue"] = entry.totalValue;
    if (entry.commission)
        body["commission"] = *entry.commission;
    if (entry.notes)
        body["notes"] = JsonValue::of(*entry.notes);
    body["executedAt"] = JsonValue::of(entry.executedAt);
    auto outcome = co_await m_api.post(
        QStringLiteral("/trading/trade-log"), ApiData::reading(ApiData::object, tradeLogOf), std::move(body));
    co_return std::move(outcome).take();
}

QCoro::Task<std::vector<TradeLog>> TradingService::getTradeLog()
{
    try {
        // catch (...) takes every failure, also exceptions that are not std::exception.
        co_return co_await readTradeLog();
    } catch (...) {
        // The log reads as empty when it cannot be had; nothing is reported.
    }
    co_return std::vector<TradeLog> {};
}

QCoro::Task<Json> TradingService::getTradeLogStats()
{
    try {
        co_return co_await readTradeLogStats();
    } catch (...) {
        // As the log: empty, unreported.
    }
    // The fallback is an empty object, not null, so callers can read its keys without a kind
    // check.
    co_return Json::object();
}

QCoro::Task<std::vector<TradeLog>> TradingService::readTradeLog()
{
    // tradeLogEntries gets the nested payload and checks that it is a list.
    co_return co_await journalGet(m_api, QStringLiteral("/trading/trade-log"), tradeLogEntries);
}

QCoro::Task<Json> TradingService::readTradeLogStats()
{
    co_return co_await journalGet(m_api, QStringLiteral("/trading/trade-log/stats"), tradeLogStats);
}

QCoro::Task<SharedTrade> TradingService::getSharedTrade(QString sharedTradeId)
{
    const QString path = QStringLiteral("/trading/shared-trades/") + ApiUrl::segment(sharedTradeId);
    // SharedTrade::fromJson gets the nested payload directly, with no kind check of its own here.
    co_return co_await journalGet(m_api, path, &SharedTrade::fromJson);
}

QCoro::Task<std::vector<StrategyFilter>> TradingService::getStrategyFilters()
{
    auto outcome
        = co_await m_api.get(QStringLiteral("/trading/strategy-filters"), ApiData::listOf(&StrategyFilter::fromJson));
    co_return std::move(outcome).take();
}

QCoro::Task<std::vector<StrategyFilter>> TradingService::getUserStrategyFilters()
{
    // The same request as getStrategyFilters.
    co_return co_await getStrategyFilters();
}
