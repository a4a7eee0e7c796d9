/*
 * Checks the trade model's JSON reader and writer against two documents. fullTradeJson fills every
 * key in written order, and minimalTradeJson from the shared test data holds only the required
 * ones. Round trips must give back equal JSON with the same key sequence. Strict reading is
 * checked by merging one bad change per case and expecting the error class for its kind. Other
 * tests cover the customFields fallback, tags, copyWith and the enum name forms.
 */
#include "app/core/errors.h"
#include "app/models/trading/trade/trade.h"
#include "support/json_keys.h"
#include "trade_test_data.h"

#include <gtest/gtest.h>

namespace
{
// Every key of the trade family in written order, in the form the writer produces.
Json fullTradeJson()
{
    // Kept as raw JSON rather than run through a reader, so its keys and value kinds must already
    // be those the option writer emits, or the whole-document equality in the first test fails.
    Json option = Json::parse(R"({"optionId": "AAPL240419P00170000", "expiration": 1713484800, "strike": 170.0,
        "side": "put", "dte": 30, "bid": 1.4, "ask": 1.6, "mid": 1.5, "last": 1.55, "volume": 800,
        "openInterest": 4200, "iv": 0.27, "delta": -0.25, "gamma": 0.02, "theta": -0.04, "vega": 0.15,
        "rho": -0.03, "underlyingPrice": 180.2, "extrinsicValue": 1.5, "intrinsicValue": 0.0,
        "inTheMoney": false, "bidSize": 12, "askSize": 9})");
    // Passed through Company::fromJson and toJson so the expected company is already in the
    // writer's own form, whatever that changes in the hand-written text.
    Json company = Company::fromJson(Json::parse(R"({"ticker": "AAPL", "name": "Apple Inc.",
        "createdAt": "2024-01-01T00:00:00.000Z", "updatedAt": "2024-01-02T00:00:00.000Z", "sector": "Technology",
        "marketCap": 2800000000000, "isSP500": true, "currentPrice": 180.2})"))
                       .toJson();
    // updatedAt has six fraction digits and createdAt three; the round trip shows both precisions
    // come back unchanged.
    Json json = Json::parse(R"({
        "id": "t1", "createdAt": "2024-03-01T12:00:00.000Z", "updatedAt": "2024-03-02T12:00:00.123456Z",
        "userId": "u1", "userName": "Ada", "userPhotoUrl": "https://img.example/ada.png", "ticker": "AAPL",
        "type": "MULTI_LEG", "status": "CLOSED", "privacy": "FOLLOWERS"})");
    // company and legs are set after the parse, and every later key after them, so insertion order
    // matches the order jsonKeys checks.
    json["company"] = company;
    json["legs"] = Json::array();
    // fillTime has no zone suffix, so it reads as a local time, which the first test checks with
    // isUtc.
    json["legs"].push_back(Json::parse(R"({"id": "l1", "action": "SELL", "quantity": 2, "optionType": "PUT",
        "strike": 170.0, "expiration": "2024-04-19T20:00:00.000Z", "premium": 1.5, "fillPrice": 1.52,
        "fillTime": "2024-03-01T14:30:00.000", "optionId": "AAPL240419P00170000"})"));
    json["legs"][0]["option"] = option;
    json["legs"][0]["orderId"] = "o1";
    json["legs"][0]["executionId"] = "e1";
    // The second leg holds only id, action and quantity, which the strict cases show are required,
    // so the writer must leave out every optional leg key it lacks.
    json["legs"].push_back(Json::parse(R"({"id": "l2", "action": "BUY", "quantity": 2})"));
    // Merged key by key below so these follow legs; alert a2 has an empty message and none of the
    // optional figures.
    const Json rest = Json::parse(R"({
        "entryDate": "2024-03-01T14:30:00.000Z", "entryPrice": 1.5, "entryCommission": 1.3, "entryFees": 0.1,
        "entryNotes": "earnings behind us", "exitDate": "2024-03-20T15:00:00.000Z", "exitPrice": 0.4,
        "exitCommission": 1.3, "exitFees": 0.1, "exitNotes": "took profit", "closeReason": "PROFIT_TARGET",
        "realizedPnl": 217.4, "realizedPnlPercent": 72.4, "unrealizedPnl": 0.0, "unrealizedPnlPercent": 0.0,
        "maxProfit": 300.0, "maxLoss": -1000.0, "breakEvenPrice": 168.5, "breakEvenPrices": [168.5, 190.0],
        "probabilityOfProfit": 78.0, "expectedReturn": 12.5, "delta": 0.25, "gamma": -0.02, "theta": 0.04,
        "vega": -0.15, "rho": 0.03, "quantity": 2, "positionSize": 34000.0, "portfolioPercent": 4.2,
        "strategyName": "Short Put", "strategyType": "SHORT_PUT", "strategyParams": {"width": 5, "note": "x"},
        "underlyingPriceAtEntry": 180.2, "impliedVolatilityAtEntry": 0.27, "historicalVolatilityAtEntry": 0.22,
        "underlyingPriceAtExit": 185.0, "impliedVolatilityAtExit": 0.21, "daysInTrade": 19, "winRate": 0.6,
        "sharpeRatio": 1.1, "returnOnCapital": 6.4, "tags": ["income", "earnings"], "category": "income",
        "likesCount": 3, "commentsCount": 1, "sharesCount": 0, "isLikedByUser": true,
        "alerts": [{"id": "a1", "type": "STOP_LOSS", "message": "Stop hit", "triggeredAt": "2024-03-05T10:00:00.000Z",
                    "isActive": false, "isAcknowledged": true, "priceTarget": 175.0, "stopLoss": 165.0,
                    "profitTarget": 0.3, "daysToExpirationAlert": 7, "data": {"source": "engine"}},
                   {"id": "a2", "type": "CUSTOM", "message": "", "triggeredAt": "2024-03-06T10:00:00.000Z",
                    "isActive": true, "isAcknowledged": false}],
        "brokerName": "Broker", "accountType": "margin", "tradeRating": 51.0, "isOK": true,
        "expectedMoveUp": 190.0, "expectedMoveDown": 170.0, "targetPriceMovePercentileUp": 40.0,
        "targetPriceMovePercentileDown": 60.0, "marginRequirement": 3400.0, "marginToPremiumRatio": 25.0,
        "profitToDebitRatio": 0.5, "premiumToUnderlyingRatio": 0.02})");
    for (auto it = rest.begin(); it != rest.end(); ++it)
        json[it.key()] = it.value();
    return json;
}
} // namespace

// Key sequences are compared on their own as well, so right values in another order still fail.
TEST(TradeModel, EveryFieldReadsAndWritesBackInKeyOrder)
{
    const Json json = fullTradeJson();
    const Trade trade = Trade::fromJson(json);
    EXPECT_EQ(trade.type, TradeType::MULTI_LEG);
    EXPECT_EQ(trade.closeReason, TradeCloseReason::PROFIT_TARGET);
    EXPECT_EQ(trade.company->sector, "Technology");
    ASSERT_EQ(trade.legs.size(), 2);
    EXPECT_EQ(trade.legs[0].option->strike, 170.0);
    EXPECT_FALSE(trade.legs[0].fillTime->isUtc());
    EXPECT_EQ(trade.alerts->at(0).daysToExpirationAlert, 7);
    EXPECT_EQ(trade.strategyParams->dump(), R"({"width":5,"note":"x"})");
    EXPECT_EQ(trade.tags, (QStringList { "income", "earnings" }));
    EXPECT_EQ(trade.toJson(), json);
    EXPECT_EQ(jsonKeys(trade.toJson()), jsonKeys(json));
}

// An integer entryPrice reads and is written back as a float, a null closeReason reads as absent,
// and absent optional keys are left out, so only the required keys remain in fixed order, empty
// legs included.
TEST(TradeModel, MinimalTradeWritesOnlyTheRequiredKeys)
{
    Json json = minimalTradeJson();
    json["entryPrice"] = 12;
    json["closeReason"] = nullptr;
    const Trade trade = Trade::fromJson(json);
    EXPECT_EQ(trade.entryPrice, 12.0);
    EXPECT_FALSE(trade.closeReason);
    EXPECT_TRUE(trade.legs.isEmpty());
    EXPECT_FALSE(trade.probabilityOfProfit || trade.strategyName || trade.strategyType || trade.company);
    const Json written = trade.toJson();
    EXPECT_EQ(jsonKeys(written),
        (std::vector<std::string> { "id",
            "createdAt",
            "updatedAt",
            "userId",
            "ticker",
            "type",
            "status",
            "privacy",
            "legs",
            "entryDate",
            "entryPrice" }));
    EXPECT_TRUE(written["entryPrice"].is_number_float());
    EXPECT_EQ(written["createdAt"], "2024-03-01T12:00:00.000Z");
}

// A wrong JSON kind, a null or a missing required key gives TypeError, an unparseable date string
// gives FormatError, and a string naming no enum member gives StateError. Names match
// case-sensitively, so Open and buy fail, EXPIRED is no close reason, and integer fields reject
// 2.0.
TEST(TradeModel, ReadsStrictly)
{
    enum Kind { Type, Format, Element };
    struct Case {
        const char *change; // merged into a minimal trade
        Kind kind;
    };
    // The alert case lacks triggeredAt and the company case lacks every key but ticker; both fail
    // as TypeError from the nested readers.
    const Case cases[] = {
        { R"({"type": "option"})", Element },
        { R"({"type": null})", Type },
        { R"({"status": "Open"})", Element },
        { R"({"closeReason": "EXPIRED"})", Element },
        { R"({"entryPrice": "12"})", Type },
        { R"({"entryPrice": null})", Type },
        { R"({"exitPrice": "0.4"})", Type },
        { R"({"quantity": 2.0})", Type },
        { R"({"legs": null})", Type },
        { R"({"legs": [5]})", Type },
        { R"({"legs": [{"id": "l", "action": "BUY", "quantity": 2.0}]})", Type },
        { R"({"legs": [{"id": "l", "action": "BUY"}]})", Type },
        { R"({"legs": [{"id": "l", "action": "buy", "quantity": 1}]})", Element },
        { R"({"legs": [{"id": "l", "action": "BUY", "quantity": 1, "expiration": "soon"}]})", Format },
        { R"({"createdAt": null})", Type },
        { R"({"createdAt": "yesterday"})", Format },
        { R"({"updatedAt": 1709294400000})", Type },
        { R"({"userName": 5})", Type },
        { R"({"id": 7})", Type },
        { R"({"breakEvenPrices": [1, "2"]})", Type },
        { R"({"likesCount": 1.0})", Type },
        { R"({"isLikedByUser": "true"})", Type },
        { R"({"strategyParams": []})", Type },
        { R"({"alerts": [{"id": "a", "type": "CUSTOM", "message": "m", "isActive": true, "isAcknowledged": true}]})",
            Type },
        { R"({"company": {"ticker": "AAPL"}})", Type },
        { R"({"customFields": {"tradeRating": "7"}})", Type },
        { R"({"customFields": [1]})", Type },
    };
    for (const Case &c : cases) {
        Json json = minimalTradeJson();
        // update replaces whole top-level keys, so a legs change swaps the entire array rather
        // than merging into it.
        json.update(Json::parse(c.change));
        switch (c.kind) {
        case Type:
            EXPECT_THROW(Trade::fromJson(json), TypeError) << c.change;
            break;
        case Format:
            EXPECT_THROW(Trade::fromJson(json), FormatError) << c.change;
            break;
        case Element:
            EXPECT_THROW(Trade::fromJson(json), StateError) << c.change;
            break;
        }
    }
    Json withoutCreatedAt = minimalTradeJson();
    withoutCreatedAt.erase("createdAt");
    EXPECT_THROW(Trade::fromJson(withoutCreatedAt), TypeError);
}

// tradeRating and isOK come from their top-level keys when those hold a value, otherwise from
// customFields, each key deciding alone: in the third case the null rating falls back to 7.5 while
// the top-level false beats the nested true. customFields is never written back.
TEST(TradeModel, EngineFiguresFallBackToCustomFields)
{
    struct Case {
        const char *change;
        std::optional<double> rating;
        std::optional<bool> isOK;
    };
    const Case cases[] = {
        { R"({"customFields": {"tradeRating": 7.5, "isOK": true}})", 7.5, true },
        { R"({"tradeRating": 3, "customFields": {"tradeRating": 7.5}})", 3.0, std::nullopt },
        { R"({"tradeRating": null, "isOK": false, "customFields": {"tradeRating": 7.5, "isOK": true}})", 7.5, false },
        { R"({"customFields": null})", std::nullopt, std::nullopt },
    };
    for (const Case &c : cases) {
        Json json = minimalTradeJson();
        json.update(Json::parse(c.change));
        const Trade trade = Trade::fromJson(json);
        EXPECT_EQ(trade.tradeRating, c.rating) << c.change;
        EXPECT_EQ(trade.isOK, c.isOK) << c.change;
        EXPECT_FALSE(trade.toJson().contains("customFields"));
    }
    Json json = minimalTradeJson();
    // The ratio figures fall back the same way and are written as top-level keys, the integer 25
    // as a float, so rereading the output finds them without customFields.
    json["customFields"] = Json::parse(R"({"marginToPremiumRatio": 25, "premiumToUnderlyingRatio": 0.02})");
    const Json written = Trade::fromJson(json).toJson();
    EXPECT_EQ(written["marginToPremiumRatio"], 25.0);
    EXPECT_EQ(Trade::fromJson(written).premiumToUnderlyingRatio, 0.02);
}

// Each tag is turned into text whatever its kind: the number 5 becomes 5 and null becomes the word
// null.
TEST(TradeModel, TagsAreTakenWithoutCheckingTheirKind)
{
    Json json = minimalTradeJson();
    json["tags"] = Json::parse(R"(["income", 5, null])");
    EXPECT_EQ(Trade::fromJson(json).tags, (QStringList { "income", "5", "null" }));
}

// copyWith replaces only tradeRating and keeps updatedAt; equal constData pointers show legs and
// alerts share storage with the source trade.
TEST(TradeModel, CopyWithChangesOnlyTheRatingAndSharesTheLists)
{
    const Trade trade = Trade::fromJson(fullTradeJson());
    const Trade rated = trade.copyWith(5.0);
    EXPECT_EQ(rated.tradeRating, 5.0);
    EXPECT_EQ(trade.tradeRating, 51.0);
    EXPECT_EQ(rated.legs.constData(), trade.legs.constData());
    EXPECT_EQ(rated.alerts->constData(), trade.alerts->constData());
    EXPECT_EQ(rated.updatedAt, trade.updatedAt);
    Json expected = trade.toJson();
    expected["tradeRating"] = 5.0;
    EXPECT_EQ(rated.toJson(), expected);
}

// enumName gives the bare member name and enumText prefixes the enum's type name and a dot;
// enumByName searches only the requested enum.
TEST(TradeEnums, NamesAndTextForms)
{
    EXPECT_EQ(enumName(TradeType::MULTI_LEG), "MULTI_LEG");
    EXPECT_EQ(enumText(TradeType::MULTI_LEG), "TradeType.MULTI_LEG");
    EXPECT_EQ(enumText(TradeCloseReason::STOP_LOSS), "TradeCloseReason.STOP_LOSS");
    EXPECT_EQ(enumText(AlertType::EARNINGS_ANNOUNCEMENT), "AlertType.EARNINGS_ANNOUNCEMENT");
    EXPECT_EQ(enumText(TradePrivacy::FOLLOWERS), "TradePrivacy.FOLLOWERS");
    EXPECT_EQ(enumText(LegAction::SELL), "LegAction.SELL");
    EXPECT_EQ(enumText(TradeStatus::CANCELLED), "TradeStatus.CANCELLED");
    EXPECT_EQ(enumByName<TradeStatus>("EXPIRED"), TradeStatus::EXPIRED);
    EXPECT_EQ(enumByName<TradeCloseReason>("EXPIRED"), std::nullopt);
}
