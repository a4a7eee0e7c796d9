/*
 * Reads and writes SharedTrade key by key rather than through a field table. Identity fields go
 * through RecordFields' shared helpers, and tradeData is carried as an unexamined JSON object.
 * strategyDisplayName turns the snake-case strategy into a label. It looks in a fixed table of
 * nine known strategies first, then falls back to raising the first letter of each word.
 */
#include "app/models/trading/journal/shared_trade.h"

#include "app/models/common/json_fields.h"
#include "app/models/common/record_fields.h"

#include <QStringList>
#include <array>
#include <utility>

SharedTrade SharedTrade::fromJson(const Json &json)
{
    SharedTrade trade;
    RecordFields::readIdentity(json, trade, "SharedTrade");
    trade.userId = JsonField::text(json, "userId");
    trade.ticker = JsonField::text(json, "ticker");
    trade.strategy = JsonField::text(json, "strategy");
    // Only the object kind is demanded; the keys inside tradeData are not checked here.
    trade.tradeData = RecordFields::objectValue(json, "tradeData");
    // A missing isPublic reads as false.
    trade.isPublic = JsonField::flag(json, "isPublic", false);
    return trade;
}

Json SharedTrade::toJson() const
{
    Json json = Json::object();
    RecordFields::writeIdentity(json, *this);
    json["userId"] = JsonValue::of(userId);
    json["ticker"] = JsonValue::of(ticker);
    json["strategy"] = JsonValue::of(strategy);
    json["tradeData"] = tradeData;
    json["isPublic"] = isPublic;
    return json;
}

QString SharedTrade::strategyDisplayName() const
{
    static const std::array<std::pair<QLatin1StringView, QLatin1StringView>, 9> names = { {
        { QLatin1StringView("covered_call"), QLatin1StringView("Covered Call") },
        { QLatin1StringView("cash_secured_put"), QLatin1StringView("Cash Secured Put") },
        { QLatin1StringView("short_strangle"), QLatin1StringView("Short Strangle") },
        { QLatin1StringView("long_strangle"), QLatin1StringView("Long Strangle") },
        { QLatin1StringView("short_straddle"), QLatin1StringView("Short Straddle") },
        { QLatin1StringView("long_straddle"), QLatin1StringView("Long Straddle") },
        { QLatin1StringView("iron_condor"), QLatin1StringView("Iron Condor") },
        { QLatin1StringView("bull_put_spread"), QLatin1StringView("Bull Put Spread") },
        { QLatin1StringView("bear_call_spread"), QLatin1StringView("Bear Call Spread") },
    } };
    // The match is exact and case-sensitive, so "Iron_Condor" misses the table and goes through
    // the generic path.
    for (const auto &[key, name] : names) {
        if (strategy == key)
            return name;
    }
    // "long_call" splits into "long" and "call" and becomes "Long Call". The empty check skips
    // parts left by doubled or edge underscores, so "a__b" gives "A  B" with two spaces. Only the
    // first letter changes; the other letters keep their case.
    QStringList parts = strategy.split(u'_');
    for (QString &part : parts) {
        if (!part.isEmpty())
            part[0] = part[0].toUpper();
    }
    return parts.join(u' ');
}
