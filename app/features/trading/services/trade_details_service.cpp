/*
 * Assembles what the trade details screen shows. A trade is either given directly or resolved from
 * a shared trade id, then converted into a Trade. Ownership is checked against the locally stored
 * user. Strategy options, company details and similar trades are read concurrently, and each read
 * turns its own failure into an empty value after logging. Flags, metrics and strategy details are
 * then derived from the resolved trade. The file-local helpers turn optional values into JSON null
 * instead of leaving keys out.
 */
#include "app/features/trading/services/trade_details_service.h"

#include "app/core/clock.h"
#include "app/models/trading/strategy/strategy_definition_model.h"
#include "app/services/company/company_service.h"
#include "app/services/trading/trading_service.h"
#include "app/services/user/user_storage_helper.h"
#include "app/utils/environment.h"

#include <QVariantMap>
#include <cmath>

namespace
{
// A key that is absent or not numeric gives none; a price sent as the string "12", for example,
// reads as none.
std::optional<double> numberIn(const Json &data, const char *key)
{
    const auto it = data.find(key);
    if (it == data.end() || !it->is_number())
        return std::nullopt;
    return it->get<double>();
}

// None becomes JSON null, so the key is still written.
Json optionalNumber(const std::optional<double> &value)
{
    return value ? Json(*value) : Json();
}

Json optionalDate(const std::optional<DateTime> &value)
{
    return value ? Json(value->toIso8601String()) : Json();
}

// A trade without a break-even list gives null, while an empty list gives an empty array.
Json breakEvens(const Trade &trade)
{
    if (!trade.breakEvenPrices)
        return Json();
    Json list = Json::array();
    for (const double price : *trade.breakEvenPrices)
        list.push_back(price);
    return list;
}
} // namespace

TradeDetailsService::TradeDetailsService()
{
    Environment::instance().prefs(); // fails before init, as the filter sets' store would
}

QCoro::Task<TradeDetailsData> TradeDetailsService::load(
    std::optional<Trade> trade, std::optional<QString> sharedTradeId)
{
    // The screen opening is tracked first, even when loading later fails.
    trackScreenOpen(trade, sharedTradeId);
    std::optional<SharedTrade> sharedTrade;
    // A shared id takes precedence. If the shared trade cannot be read, the passed trade stays; if
    // it is read but cannot be converted, the trade becomes none.
    if (sharedTradeId) {
        sharedTrade = co_await getSharedTrade(*sharedTradeId);
        if (sharedTrade)
            trade = convertSharedTradeToTrade(*sharedTrade);
    }
    if (!trade)
        throw TradeNotFoundError();

    const std::optional<User> user = UserStorageHelper::getLocalUserData();
    // An empty stored user id never counts as ownership, even when the trade's user id is also
    // empty.
    const bool isOwnTrade = user && !user->id.isEmpty() && user->id == trade->userId;
    // Tasks start at once: the three reads run together.
    QCoro::Task<StrategyFilterMap> filters = getStrategyFilterOptions();
    QCoro::Task<std::optional<Company>> company = getCompanyDetails(trade->ticker);
    QCoro::Task<std::vector<Trade>> similar = getSimilarTrades(*trade);
    TradeDetailsData data(*trade);
    data.sharedTrade = std::move(sharedTrade);
    // The reads are awaited in order, but all three started above; the total wait is roughly that
    // of the slowest.
    data.strategyFilterOptions = co_await std::move(filters);
    data.company = co_await std::move(company);
    data.similarTrades = co_await std::move(similar);
    // The derived fields are computed from data.trade after the awaits, using the trade
    // TradeDetailsData was built from.
    data.isShittyTrade = isShittyTrade(data.trade);
    data.tradeMetrics = getTradeMetrics(data.trade);
    data.strategyDetails = getStrategyDetails(data.trade.strategyType);
    data.isOwnTrade = isOwnTrade;
    co_return data;
}

void TradeDetailsService::trackScreenOpen(
    const std::optional<Trade> &trade, const std::optional<QString> &sharedTradeId)
{
    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Trade Details") },
        { QStringLiteral("matomoName"), QStringLiteral("Trade Details") },
        { QStringLiteral("matomoAction"), trade ? trade->ticker : sharedTradeId.value_or(QString()) } };
    if (trade) {
        properties.insert(QStringLiteral("tradeId"), trade->id);
        properties.insert(QStringLiteral("ticker"), trade->ticker);
        properties.insert(
            QStringLiteral("strategyType"), trade->strategyType ? QVariant(*trade->strategyType) : QVariant());
    }
    if (sharedTradeId)
        properties.insert(QStringLiteral("sharedTradeId"), *sharedTradeId);
    Environment::instance().mixpanelTrack(QStringLiteral("Screen Open"), properties);
}

QCoro::Task<std::optional<SharedTrade>> TradeDetailsService::getSharedTrade(QString sharedTradeId)
{
    // No id names no shared trade; the bare collection path is not a trade.
    if (sharedTradeId.isEmpty())
        co_return std::nullopt;
    try {
        TradingService trading;
        // A failed read is logged and reported, then gives none below.
        co_return co_await trading.getSharedTrade(sharedTradeId);
    } catch (...) {
        logAndReport(QStringLiteral("Failed to get shared trade: "), std::current_exception());
    }
    co_return std::nullopt;
}

std::optional<Trade> TradeDetailsService::convertSharedTradeToTrade(const SharedTrade &sharedTrade)
{
    try {
        const Json &data = sharedTrade.tradeData;
        // A missing creation time becomes now, a missing update time becomes the creation time,
        // and the entry date is the creation time. The trade is fixed as a multi-leg, open, public
        // trade with no legs, and its price is 0 when absent.
        const DateTime createdAt = sharedTrade.createdAt.value_or(Clock::now());
        Trade trade(sharedTrade.id,
            createdAt,
            sharedTrade.updatedAt.value_or(createdAt),
            sharedTrade.userId,
            sharedTrade.ticker,
            TradeType::MULTI_LEG,
            TradeStatus::OPEN,
            TradePrivacy::PUBLIC,
            {},
            createdAt,
            numberIn(data, "price").value_or(0.0),
            numberIn(data, "probabilityOfProfit"),
            sharedTrade.strategyDisplayName(),
            sharedTrade.strategy);
        trade.maxProfit = numberIn(data, "maxProfit");
        trade.maxLoss = numberIn(data, "maxLoss");
        return trade;
    } catch (...) {
        // This catch also covers a throw from the Trade constructor.
        logAndReport(QStringLiteral("Failed to convert shared trade to trade: "), std::current_exception());
    }
    return std::nullopt;
}

QCoro::Task<StrategyFilterMap> TradeDetailsService::getStrategyFilterOptions()
{
    try {
        StrategyService strategies;
        co_return co_await strategies.getAll();
    } catch (...) {
        logAndReport(QStringLiteral("Failed to get strategy filter options: "), std::current_exception());
    }
    co_return StrategyFilterMap {};
}

QCoro::Task<std::optional<Company>> TradeDetailsService::getCompanyDetails(QString ticker)
{
    try {
        co_return co_await CompanyService::instance().getCompany(ticker);
    } catch (...) {
        logAndReport(QStringLiteral("Failed to get company details: "), std::current_exception());
    }
    co_return std::nullopt;
}

QCoro::Task<std::vector<Trade>> TradeDetailsService::getSimilarTrades(Trade trade)
{
    try {
        TradingService trading;
        // Asks for up to 10 of the user's trades with the same ticker and strategy. The trade
        // itself is dropped, and at most 5 are kept: 10 returned including itself leaves 9, then
        // the first 5.
        std::vector<Trade> trades = co_await trading.getUserTrades(10, std::nullopt, trade.ticker, trade.strategyType);
        std::erase_if(trades, [&trade](const Trade &other) { return other.id == trade.id; });
        if (trades.size() > 5)
            trades.erase(trades.begin() + 5, trades.end());
        co_return trades;
    } catch (...) {
        logAndReport(QStringLiteral("Failed to get similar trades: "), std::current_exception());
    }
    co_return std::vector<Trade> {};
}

// Any one test is enough. For example, a probability of 25, a maxProfit of 40 against a maxLoss of
// -100 (ratio 0.4), a closed trade at -25%, or a return on capital of 4 each give true.
bool TradeDetailsService::isShittyTrade(const Trade &trade)
{
    // Comparisons with NaN are false, so a NaN figure passes its test.
    if (trade.probabilityOfProfit && *trade.probabilityOfProfit < 30)
        return true;
    // A zero maxLoss skips the ratio test rather than dividing by zero.
    if (trade.maxProfit && trade.maxLoss && *trade.maxLoss != 0 && *trade.maxProfit / std::abs(*trade.maxLoss) < 0.5)
        return true;
    if (trade.status == TradeStatus::CLOSED && trade.realizedPnlPercent && *trade.realizedPnlPercent < -20)
        return true;
    return trade.returnOnCapital && *trade.returnOnCapital < 5;
}

Json TradeDetailsService::getTradeMetrics(const Trade &trade)
{
    // A missing days-in-trade is written as 0.
    Json metrics { { "entryPrice", trade.entryPrice },
        { "entryDate", trade.entryDate.toIso8601String() },
        { "daysInTrade", trade.daysInTrade.value_or(0) },
        { "legs", trade.legs.size() },
        { "type", enumName(trade.type).toStdString() },
        { "status", enumName(trade.status).toStdString() } };
    // Closed trades get realized figures and an exit date; all other statuses get unrealized
    // figures and the days to expiration, which is null when unknown.
    if (trade.status == TradeStatus::CLOSED) {
        metrics["realizedPnl"] = trade.realizedPnl.value_or(0.0);
        metrics["realizedPnlPercent"] = trade.realizedPnlPercent.value_or(0.0);
        metrics["exitPrice"] = trade.exitPrice.value_or(0.0);
        metrics["exitDate"] = optionalDate(trade.exitDate);
    } else {
        metrics["unrealizedPnl"] = trade.unrealizedPnl.value_or(0.0);
        metrics["unrealizedPnlPercent"] = trade.unrealizedPnlPercent.value_or(0.0);
        const auto days = trade.daysToExpiration();
        metrics["daysToExpiration"] = days ? Json(*days) : Json();
    }
    // Absent max profit and max loss are written as 0, whereas an absent break-even price is
    // written as null.
    metrics["maxProfit"] = trade.maxProfit.value_or(0.0);
    metrics["maxLoss"] = trade.maxLoss.value_or(0.0);
    metrics["breakEvenPrice"] = optionalNumber(trade.breakEvenPrice);
    metrics["breakEvenPrices"] = breakEvens(trade);
    metrics["probabilityOfProfit"] = trade.probabilityOfProfit.value_or(0.0);
    const std::pair<const char *, const std::optional<double> &> greeks[]
        = { { "delta", trade.delta }, { "gamma", trade.gamma }, { "theta", trade.theta }, { "vega", trade.vega } };
    // Each greek is written only when present; an absent one leaves its key out of the metrics
    // entirely.
    for (const auto &[key, value] : greeks)
        if (value)
            metrics[key] = *value;
    return metrics;
}

Json TradeDetailsService::getStrategyDetails(const std::optional<QString> &strategyId)
{
    // No strategy id, or an id with no known definition, gives an empty object.
    if (!strategyId)
        return Json::object();
    const std::optional<StrategyDefinition> entry = StrategyDefinition::getStrategyById(*strategyId);
    if (!entry)
        return Json::object();
    return Json { { "id", entry->id.toStdString() },
        { "name", entry->name.toStdString() },
        { "description", entry->description.toStdString() },
        { "category", entry->category.toStdString() },
        { "riskLevel", entry->riskLevel.toStdString() },
        { "isBullish", entry->isBullish },
        { "isBearish", entry->isBearish },
        { "isNeutral", entry->isNeutral },
        { "hasUnlimitedRisk", entry->hasUnlimitedRisk },
        { "hasUnlimitedProfit", entry->hasUnlimitedProfit },
        { "legsCount", entry->legsCount } };
}
