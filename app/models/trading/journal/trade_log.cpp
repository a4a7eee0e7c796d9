/*
 * Reads and writes TradeLog JSON by hand and derives display texts and a buy-or-sell reading from
 * it. Amounts go through BaseModel::parseBigIntToDouble. Price and total fall back to 0, while
 * commission stays absent when unreadable. Every formatted amount goes through
 * NumberFormat::qDollars. The action, compared lower-cased, drives actionDisplay, isBuy and
 * isPurchase. isPurchase feeds the static netValue rule behind formattedNetValue.
 */
#include "app/models/trading/journal/trade_log.h"

#include "app/core/clock.h"
#include "app/models/common/json_fields.h"
#include "app/models/common/record_fields.h"
#include "app/utils/number_format.h"

#include <array>
#include <utility>

namespace
{
// Whatever parseBigIntToDouble cannot turn into a number becomes 0.0 here, so an odd price does
// not fail the whole read.
double amountOrZero(const Json &json, std::string_view key)
{
    return BaseModel::parseBigIntToDouble(JsonField::get(json, key)).value_or(0.0);
}
} // namespace

TradeLog TradeLog::fromJson(const Json &json)
{
    TradeLog log;
    RecordFields::readIdentity(json, log, "TradeLog");
    log.userId = JsonField::text(json, "userId");
    log.ticker = JsonField::text(json, "ticker");
    log.action = JsonField::text(json, "action");
    log.quantity = JsonField::integer(json, "quantity");
    log.price = amountOrZero(json, "price");
    log.totalValue = amountOrZero(json, "totalValue");
    // Commission keeps its optional: an unreadable value means no commission rather than a zero
    // one, so formattedCommission can return nothing.
    log.commission = BaseModel::parseBigIntToDouble(JsonField::get(json, "commission"));
    log.notes = JsonField::optionalText(json, "notes");
    // A missing or unreadable execution time becomes the time of reading, so two reads of the same
    // reply can differ here.
    log.executedAt = JsonField::dateTimeOrNow(json, "executedAt");
    return log;
}

Json TradeLog::toJson() const
{
    Json json = Json::object();
    RecordFields::writeIdentity(json, *this);
    json["userId"] = JsonValue::of(userId);
    json["ticker"] = JsonValue::of(ticker);
    json["action"] = JsonValue::of(action);
    json["quantity"] = quantity;
    json["price"] = price;
    json["totalValue"] = totalValue;
    json["commission"] = JsonValue::of(commission);
    json["notes"] = JsonValue::of(notes);
    json["executedAt"] = JsonValue::of(executedAt);
    return json;
}

QString TradeLog::formattedPrice() const
{
    return NumberFormat::qDollars(price);
}

QString TradeLog::formattedTotalValue() const
{
    return NumberFormat::qDollars(totalValue);
}

std::optional<QString> TradeLog::formattedCommission() const
{
    return commission ? std::optional(NumberFormat::qDollars(*commission)) : std::nullopt;
}

QString TradeLog::formattedNetValue() const
{
    // An absent commission counts as 0 here. A purchase with total 100 and commission 1.5 nets
    // 101.5; a sale with the same figures nets 98.5.
    return NumberFormat::qDollars(netValue(isPurchase(), totalValue, commission.value_or(0.0)));
}

double TradeLog::netValue(bool purchase, double totalValue, double commission)
{
    return purchase ? totalValue + commission : totalValue - commission;
}

QString TradeLog::actionDisplay() const
{
    static const std::array<std::pair<QLatin1StringView, QLatin1StringView>, 6> names = { {
        { QLatin1StringView("buy"), QLatin1StringView("Buy") },
        { QLatin1StringView("sell"), QLatin1StringView("Sell") },
        { QLatin1StringView("buy_to_open"), QLatin1StringView("Buy to Open") },
        { QLatin1StringView("buy_to_close"), QLatin1StringView("Buy to Close") },
        { QLatin1StringView("sell_to_open"), QLatin1StringView("Sell to Open") },
        { QLatin1StringView("sell_to_close"), QLatin1StringView("Sell to Close") },
    } };
    // Lowered once so that "BUY_TO_OPEN" finds its row. An unknown action comes back as stored,
    // not in its lowered form.
    const QString lower = action.toLower();
    for (const auto &[key, name] : names) {
        if (lower == key)
            return name;
    }
    return action;
}

bool TradeLog::isBuy() const
{
    return action.toLower() == QLatin1StringView("buy");
}

bool TradeLog::isPurchase() const
{
    const QString lower = action.toLower();
    // All three buy actions count, so a "buy_to_close" adds its commission in netValue, while
    // isBuy is false for it.
    return lower == QLatin1StringView("buy") || lower == QLatin1StringView("buy_to_open")
        || lower == QLatin1StringView("buy_to_close");
}

bool TradeLog::isExecutedToday() const
{
    // Clock::now() is read on each call, so the answer can change at midnight while the log itself
    // stays the same.
    const auto executed = executedAt.fields();
    const auto today = Clock::now().fields();
    return executed.year == today.year && executed.month == today.month && executed.day == today.day;
}
