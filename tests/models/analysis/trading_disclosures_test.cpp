/*
 * Checks that CongressionalTrading and InsiderTrading turn server JSON into typed records and
 * write them back. Two fixture builders each return a fully populated object. Each test copies
 * one, changes or erases keys, calls fromJson and checks the fields. Some tests then call toJson
 * and check the key order, the written forms and that a second read and write gives identical
 * JSON. Tests that depend on default timestamps hold a PinnedClock, so a defaulted date equals
 * clock.now(), and every rejected input is expected to raise TypeError.
 */
#include "app/core/errors.h"
#include "app/models/analysis/congressional_trading.h"
#include "app/models/analysis/insider_trading.h"
#include "support/json_keys.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// The amount comes as text, the transactionDate has no time or zone, comment is an explicit null,
// and unknownKey holds an array that the reader must skip, since the written key list leaves it
// out.
Json congressionalJson()
{
    return Json::parse(
        R"({"id": "ct1", "createdAt": "2024-02-01T00:00:00.000Z", "updatedAt": "2024-02-02T00:00:00.000Z",
        "companyId": "c1", "ticker": "NVDA", "transactionDate": "2024-01-10", "disclosureDate": "2024-02-01T00:00:00Z",
        "firstName": "Nancy", "lastName": "Pelosi", "office": "CA11", "chamber": "house", "party": "democrat",
        "state": "CA", "district": "11", "transactionType": "buy", "amount": "15000", "amountRange": "$1,001 - $15,000",
        "assetType": "Stock", "assetDescription": "NVIDIA Corp", "isLateDisclosure": true, "ptrLink": "https://example.com/ptr",
        "comment": null, "unknownKey": [1, 2]})");
}

// The id is a JSON number and value and sharesOwned are numeric texts. createdAt and updatedAt are
// absent, yet both are still written.
Json insiderJson()
{
    return Json::parse(
        R"({"id": 501, "companyId": "c1", "ticker": "AAPL", "transactionDate": "2024-01-05T00:00:00.000Z",
        "reportedDate": "2024-01-08T00:00:00.000Z", "insiderName": "Jeff Williams", "insiderTitle": "COO",
        "transactionCode": "S", "pricePerShare": 185.5, "shares": 1200, "value": "222600.5",
        "sharesOwned": "489944", "significance": "LARGE", "form": "4", "relationship": "Officer",
        "isDirect": false, "notes": "10b5-1 plan"})");
}
} // namespace

TEST(CongressionalTrading, ReadsAndWritesEveryKeyInOrder)
{
    const CongressionalTrading trade = CongressionalTrading::fromJson(congressionalJson());
    EXPECT_EQ(trade.fullName(), "Nancy Pelosi");
    EXPECT_EQ(trade.party, PoliticalParty::democrat);
    // The text "15000" is parsed into the double 15000.0.
    EXPECT_EQ(trade.amount, 15000.0);
    EXPECT_TRUE(trade.isLateDisclosure);
    EXPECT_FALSE(trade.transactionDate.isUtc());

    const Json json = trade.toJson();
    EXPECT_EQ(jsonKeys(json),
        (std::vector<std::string> { "id",
            "createdAt",
            "updatedAt",
            "companyId",
            "ticker",
            "transactionDate",
            "disclosureDate",
            "firstName",
            "lastName",
            "office",
            "chamber",
            "party",
            "state",
            "district",
            "transactionType",
            "amount",
            "amountRange",
            "assetType",
            "assetDescription",
            "isLateDisclosure",
            "ptrLink",
            "comment" }));
    // The amount goes out as decimal text with a ".0" suffix, not as a JSON number.
    EXPECT_EQ(json["amount"], "15000.0");
    EXPECT_EQ(json["transactionDate"], "2024-01-10T00:00:00.000");
    EXPECT_EQ(json["disclosureDate"], "2024-02-01T00:00:00.000Z");
    // Reading the written JSON and writing it again must change nothing, so every written form has
    // to be readable by fromJson.
    EXPECT_EQ(CongressionalTrading::fromJson(json).toJson(), json);
}

TEST(CongressionalTrading, MissingValuesTakeTheirDefaults)
{
    // With an empty object, every date falls back to the pinned time instead of failing.
    const PinnedClock clock(DateTime::local(2024, 5, 1, 9));
    const CongressionalTrading trade = CongressionalTrading::fromJson(Json::object());
    EXPECT_EQ(trade.id, "");
    EXPECT_EQ(trade.ticker, "");
    EXPECT_EQ(trade.chamber, CongressionalChamber::house);
    EXPECT_EQ(trade.transactionType, CongressionalTransactionType::buy);
    // Each missing name part becomes "Unknown" before the two are joined with a space.
    EXPECT_EQ(trade.fullName(), "Unknown Unknown");
    EXPECT_FALSE(trade.party);
    EXPECT_FALSE(trade.amount);
    EXPECT_FALSE(trade.isLateDisclosure);
    EXPECT_EQ(trade.transactionDate, clock.now());
    EXPECT_EQ(trade.createdAt, clock.now());

    const Json json = trade.toJson();
    // Enumerations with a default are written by their lowercase name even when nothing was read,
    // while absent optionals such as party and amount are written as null.
    EXPECT_EQ(json["chamber"], "house");
    EXPECT_EQ(json["transactionType"], "buy");
    EXPECT_TRUE(json["party"].is_null());
    EXPECT_TRUE(json["amount"].is_null());
}

// The reader accepts upper-case server spellings, and the writer always emits the lowercase form,
// as the sell check shows.
TEST(CongressionalTrading, ServerSpellingsOfTheEnumerations)
{
    Json json = congressionalJson();
    json["chamber"] = "SENATE";
    json["transactionType"] = "SELL";
    json["party"] = "REPUBLICAN";
    const CongressionalTrading trade = CongressionalTrading::fromJson(json);
    EXPECT_EQ(trade.chamber, CongressionalChamber::senate);
    EXPECT_EQ(trade.transactionType, CongressionalTransactionType::sell);
    EXPECT_EQ(trade.party, PoliticalParty::republican);
    EXPECT_EQ(trade.toJson()["transactionType"], "sell");
}

// These fields turn any scalar into text: 12 gives "12", 12.5 gives "12.5", true gives "true", and
// the float 3.0 keeps its ".0" and gives "3.0".
TEST(CongressionalTrading, IdentityAndNamesAcceptAnyValueAsText)
{
    Json json = congressionalJson();
    json["id"] = 12;
    json["companyId"] = 12.5;
    json["ticker"] = true;
    json["firstName"] = 3.0;
    const CongressionalTrading trade = CongressionalTrading::fromJson(json);
    EXPECT_EQ(trade.id, "12");
    EXPECT_EQ(trade.companyId, "12.5");
    EXPECT_EQ(trade.ticker, "true");
    EXPECT_EQ(trade.firstName, "3.0");
}

TEST(CongressionalTrading, WrongKindsFailTheRead)
{
    // Unlike id or firstName, office must be text, and comment may be null but not a number. A
    // wrong kind in any of these keys throws instead of falling back to a default.
    for (const auto &[key, value] : std::vector<std::pair<std::string, Json>> { { "office", 11 },
             { "chamber", 1 },
             { "party", false },
             { "transactionType", Json::array() },
             { "isLateDisclosure", "yes" },
             { "comment", 1 } }) {
        Json json = congressionalJson();
        json[key] = value;
        EXPECT_THROW(CongressionalTrading::fromJson(json), TypeError) << key;
    }
    // The top level must be a JSON object.
    EXPECT_THROW(CongressionalTrading::fromJson(Json::array()), TypeError);
}

TEST(InsiderTrading, ReadsAndWritesEveryKeyInOrder)
{
    const InsiderTrading trade = InsiderTrading::fromJson(insiderJson());
    // The numeric id 501 becomes the text "501", the letter "S" maps to sale, and the numeric
    // texts for value and sharesOwned are parsed.
    EXPECT_EQ(trade.id, "501");
    EXPECT_EQ(trade.transactionCode, TransactionCode::sale);
    EXPECT_EQ(trade.shares, 1200);
    EXPECT_EQ(trade.value, 222600.5);
    EXPECT_EQ(trade.sharesOwned, 489944);
    EXPECT_EQ(trade.significance, InsiderSignificance::large);
    EXPECT_FALSE(trade.isDirect);

    const Json json = trade.toJson();
    EXPECT_EQ(jsonKeys(json),
        (std::vector<std::string> { "id",
            "createdAt",
            "updatedAt",
            "companyId",
            "ticker",
            "transactionDate",
            "reportedDate",
            "insiderName",
            "insiderTitle",
            "transactionCode",
            "pricePerShare",
            "shares",
            "value",
            "sharesOwned",
            "significance",
            "form",
            "relationship",
            "isDirect",
            "notes" }));
    // The transaction code is written back as its letter, share counts as decimal text, and
    // significance in lowercase.
    EXPECT_EQ(json["transactionCode"], "S");
    EXPECT_EQ(json["shares"], "1200");
    EXPECT_EQ(json["value"], "222600.5");
    EXPECT_EQ(json["sharesOwned"], "489944");
    EXPECT_EQ(json["significance"], "large");
    EXPECT_EQ(InsiderTrading::fromJson(json).toJson(), json);
}

TEST(InsiderTrading, ShareCountsAreReadLeniently)
{
    // A share count is never rejected. Text is parsed, fractions are cut toward zero (1200.7 gives
    // 1200 and -1200.7 gives -1200), null or unreadable text gives 0, and a 23-digit text is
    // clamped to the int64 maximum.
    for (const auto &[value, shares] : std::vector<std::pair<Json, int64_t>> { { "1200", 1200 },
             { 1200.7, 1200 },
             { -1200.7, -1200 },
             { nullptr, 0 },
             { "n/a", 0 },
             { "99999999999999999999999", std::numeric_limits<int64_t>::max() } }) {
        Json json = insiderJson();
        json["shares"] = value;
        EXPECT_EQ(InsiderTrading::fromJson(json).shares, shares) << value.dump();
    }
    Json json = insiderJson();
    json.erase("shares");
    json.erase("sharesOwned");
    // A missing shares becomes 0, but a missing sharesOwned stays absent and is written as null.
    const InsiderTrading trade = InsiderTrading::fromJson(json);
    EXPECT_EQ(trade.shares, 0);
    EXPECT_FALSE(trade.sharesOwned);
    EXPECT_TRUE(trade.toJson()["sharesOwned"].is_null());
}

TEST(InsiderTrading, MissingOrUnknownCodeReadsAsOther)
{
    // Without these keys the code reads as other, isDirect defaults to true and insiderName to
    // "Unknown". The other code is written as "O".
    Json json = insiderJson();
    json.erase("transactionCode");
    json.erase("isDirect");
    json.erase("insiderName");
    const InsiderTrading trade = InsiderTrading::fromJson(json);
    EXPECT_EQ(trade.transactionCode, TransactionCode::other);
    EXPECT_TRUE(trade.isDirect);
    EXPECT_EQ(trade.insiderName, "Unknown");
    EXPECT_EQ(trade.toJson()["transactionCode"], "O");
    // An unrecognised letter also falls back to other instead of throwing.
    json["transactionCode"] = "X";
    EXPECT_EQ(InsiderTrading::fromJson(json).transactionCode, TransactionCode::other);
}

TEST(InsiderTrading, PriceMustBeAJsonNumber)
{
    // pricePerShare is strict, unlike shares. Text throws even when it holds a number such as
    // "10".
    for (const Json &value : { Json("10"), Json("abc"), Json(true) }) {
        Json json = insiderJson();
        json["pricePerShare"] = value;
        EXPECT_THROW(InsiderTrading::fromJson(json), TypeError) << value.dump();
    }
    Json json = insiderJson();
    // Null is accepted and leaves the price absent, while a number in significance throws.
    json["pricePerShare"] = nullptr;
    EXPECT_FALSE(InsiderTrading::fromJson(json).pricePerShare);
    json["significance"] = 3;
    EXPECT_THROW(InsiderTrading::fromJson(json), TypeError);
}
