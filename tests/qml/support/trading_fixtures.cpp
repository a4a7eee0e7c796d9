/*
 * Builds Trade and Company values that QML tests hand to views, with no server involved. trade()
 * starts from a default open option trade stamped with the current Clock time. It lays the
 * caller's fields over that trade key by key, after turning any leg's relative expiry into a date,
 * and parses the result with Trade::fromJson. tradeId() reads back the id only from a QVariant
 * that holds a Trade.
 */
#include "trading_fixtures.h"

#include "app/core/clock.h"
#include "app/core/json.h"
#include "app/core/json_variant.h"
#include "app/models/company/company.h"
#include "app/models/trading/trade/trade.h"

namespace
{
// A leg's "expiresInDays" becomes its expiration that many days from now.
Json withExpirations(Json json)
{
    // Only legs that carry expiresInDays change. With 3, the expiration is now plus three days as
    // UTC ISO text, and the helper key is erased so fromJson never sees it.
    if (json.contains("legs")) {
        for (Json &leg : json["legs"]) {
            if (leg.contains("expiresInDays")) {
                leg["expiration"] = Clock::now().addDays(leg["expiresInDays"].get<int64_t>()).toUtc().toIso8601String();
                leg.erase("expiresInDays");
            }
        }
    }
    return json;
}
} // namespace

QVariant TradingFixtures::trade(const QVariantMap &fields)
{
    const std::string now = Clock::now().toUtc().toIso8601String();
    Json json = { { "id", "t-1" },
        { "createdAt", now },
        { "updatedAt", now },
        { "userId", "u-1" },
        { "ticker", "AAPL" },
        { "type", "OPTION" },
        { "status", "OPEN" },
        { "privacy", "PRIVATE" },
        { "legs", Json::array() },
        { "entryDate", now },
        { "entryPrice", 2.35 } };
    const Json over = withExpirations(jsonFromVariant(fields));
    // Each override replaces a top-level key whole: a given "legs" swaps out the default empty
    // list rather than merging with it.
    for (auto it = over.begin(); it != over.end(); ++it)
        json[it.key()] = it.value();
    return QVariant::fromValue(Trade::fromJson(json));
}

QVariant TradingFixtures::company(const QString &ticker, double currentPrice)
{
    Company company(ticker, DateTime(), DateTime(), ticker, ticker);
    // Only a negative price, such as the default -1, leaves currentPrice unset, so 0 can still be
    // passed as a real price.
    if (currentPrice >= 0)
        company.currentPrice = currentPrice;
    return QVariant::fromValue(company);
}

QString TradingFixtures::tradeId(const QVariant &value)
{
    // The metatype is checked before the cast, so any QVariant that is not a Trade gives an empty
    // string instead of being misread.
    return value.metaType() == QMetaType::fromType<Trade>() ? static_cast<const Trade *>(value.constData())->id
                                                            : QString();
}
