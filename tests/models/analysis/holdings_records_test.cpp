/*
 * Checks how MajorShareholder and InstitutionalHoldingV2 read and write JSON. MajorShareholder
 * accepts counts as strings or numbers, truncates fractions and leaves an unreadable value empty.
 * InstitutionalHoldingV2 holds counts as BigInt and accepts integers and strings, including one
 * with a 0x prefix. It rejects fractional, float or non-numeric counts, and a missing value, with
 * FormatError. Both write share counts as strings, add createdAt and updatedAt in a fixed key
 * order, and raise TypeError when a text field has the wrong JSON kind.
 */
#include "app/core/errors.h"
#include "app/models/analysis/institutional_holding_v2.h"
#include "app/models/analysis/major_shareholder.h"
#include "support/json_keys.h"

#include <gtest/gtest.h>

namespace
{
Json shareholderJson()
{
    // The counts come in mixed forms: shares and percentOfShares as strings, value in exponent
    // notation, and changeInShares with a fraction.
    return Json::parse(R"({"id": "m1", "ticker": "AAPL", "shareholderName": "Vanguard Group Inc",
        "shareholderType": "INSTITUTION", "shareholderCik": "0000102909", "reportDate": "2023-12-31T00:00:00.000Z",
        "shares": "1314226476", "percentOfShares": "8.45", "value": 2.4e11, "previousShares": 1300000000,
        "changeInShares": -14226476.9})");
}

Json holdingJson()
{
    // The 30-digit share count is beyond the 64-bit range, callShares has a 0x prefix, putShares
    // is null and formType is absent.
    return Json::parse(R"({"id": "h1", "ticker": "AAPL", "institutionName": "Bridgewater Associates",
        "institutionCik": "0001350694", "institutionType": "hedge_fund", "reportDate": "2023-12-31T00:00:00.000Z",
        "filingDate": "2024-02-14T00:00:00.000Z", "shares": "123456789012345678901234567890", "value": 4500000000,
        "percentOfPortfolio": 1.2, "percentOfShares": 0.01, "previousShares": "100", "changeInShares": -25,
        "changePercent": -25.0, "putShares": null, "callShares": "0x10"})");
}
} // namespace

TEST(MajorShareholder, ReadsAndWritesEveryKeyInOrder)
{
    const MajorShareholder holder = MajorShareholder::fromJson(shareholderJson());
    EXPECT_EQ(holder.shareholderType, ShareholderType::institution);
    // The string "1314226476" is read as a number.
    EXPECT_EQ(holder.shares, 1314226476);
    EXPECT_EQ(holder.percentOfShares, 8.45);
    EXPECT_EQ(holder.value, 240000000000);
    // -14226476.9 is truncated toward zero to -14226476.
    EXPECT_EQ(holder.changeInShares, -14226476);

    const Json json = holder.toJson();
    // createdAt and updatedAt are written even though the input did not have them.
    EXPECT_EQ(jsonKeys(json),
        (std::vector<std::string> { "id",
            "createdAt",
            "updatedAt",
            "ticker",
            "shareholderName",
            "shareholderType",
            "shareholderCik",
            "reportDate",
            "shares",
            "percentOfShares",
            "value",
            "previousShares",
            "changeInShares" }));
    // shares and changeInShares are written back as strings, and percentOfShares as a number.
    EXPECT_EQ(json["shares"], "1314226476");
    EXPECT_EQ(json["percentOfShares"], 8.45);
    EXPECT_EQ(json["changeInShares"], "-14226476");
    EXPECT_EQ(json["shareholderType"], "INSTITUTION");
    EXPECT_EQ(MajorShareholder::fromJson(json).toJson(), json);
}

TEST(MajorShareholder, TypeDefaultsAndCounts)
{
    Json json = shareholderJson();
    json["shareholderType"] = "insider";
    EXPECT_EQ(MajorShareholder::fromJson(json).shareholderType, ShareholderType::insider);
    json["shareholderType"] = "family office";
    // An unknown type falls back to institution, and so does a missing one below.
    EXPECT_EQ(MajorShareholder::fromJson(json).shareholderType, ShareholderType::institution);
    json.erase("shareholderType");
    json.erase("shares");
    json.erase("percentOfShares");
    json["value"] = "unknown";
    const MajorShareholder holder = MajorShareholder::fromJson(json);
    EXPECT_EQ(holder.shareholderType, ShareholderType::institution);
    EXPECT_EQ(holder.shares, 0);
    EXPECT_EQ(holder.percentOfShares, 0.0);
    // An unreadable value leaves the field empty, and it is written as null; missing shares and
    // percentOfShares become zero.
    EXPECT_FALSE(holder.value);
    EXPECT_TRUE(holder.toJson()["value"].is_null());

    for (const auto &[key, value] : std::vector<std::pair<std::string, Json>> {
             { "shareholderName", nullptr }, { "shareholderType", 1 }, { "shareholderCik", 102909 } }) {
        Json bad = shareholderJson();
        bad[key] = value;
        EXPECT_THROW(MajorShareholder::fromJson(bad), TypeError) << key;
    }
}

TEST(InstitutionalHoldingV2, ReadsAndWritesEveryKeyInOrder)
{
    const InstitutionalHoldingV2 holding = InstitutionalHoldingV2::fromJson(holdingJson());
    EXPECT_EQ(holding.institutionType, InstitutionType::hedgeFund);
    // formType defaults to 13F when it is absent.
    EXPECT_EQ(holding.formType, "13F");
    // str() gives the exact digits, which no fixed-width integer could hold.
    EXPECT_EQ(holding.shares.str(), "123456789012345678901234567890");
    EXPECT_EQ(holding.value, BigInt(4500000000));
    EXPECT_EQ(holding.previousShares, BigInt(100));
    EXPECT_EQ(holding.changeInShares, BigInt(-25));
    EXPECT_FALSE(holding.putShares);
    // "0x10" is read as hexadecimal, giving 16.
    EXPECT_EQ(holding.callShares, BigInt(16));

    const Json json = holding.toJson();
    EXPECT_EQ(jsonKeys(json),
        (std::vector<std::string> { "id",
            "createdAt",
            "updatedAt",
            "ticker",
            "institutionName",
            "institutionCik",
            "institutionType",
            "reportDate",
            "filingDate",
            "formType",
            "shares",
            "value",
            "percentOfPortfolio",
            "percentOfShares",
            "previousShares",
            "changeInShares",
            "changePercent",
            "putShares",
            "callShares" }));
    EXPECT_EQ(json["institutionType"], "HEDGE_FUND");
    EXPECT_EQ(json["shares"], "123456789012345678901234567890");
    // BigInt fields are written as decimal strings, even those that came in as JSON numbers.
    EXPECT_EQ(json["value"], "4500000000");
    EXPECT_EQ(json["changeInShares"], "-25");
    // An empty putShares is written as null.
    EXPECT_TRUE(json["putShares"].is_null());
    EXPECT_EQ(json["formType"], "13F");
    EXPECT_EQ(InstitutionalHoldingV2::fromJson(json).toJson(), json);
}

TEST(InstitutionalHoldingV2, SharesAndValueMustBeWholeNumbers)
{
    // Even 1000.0, a whole float, fails, as do null shares, fractional strings, booleans and
    // words. All of them are format errors, not type errors.
    for (const auto &[key, value] : std::vector<std::pair<std::string, Json>> { { "shares", nullptr },
             { "shares", 1000.5 },
             { "shares", 1000.0 },
             { "value", "12.5" },
             { "value", true },
             { "previousShares", "many" },
             { "callShares", 1.5 } }) {
        Json json = holdingJson();
        json[key] = value;
        EXPECT_THROW(InstitutionalHoldingV2::fromJson(json), FormatError) << key << " " << value.dump();
    }
    Json json = holdingJson();
    json.erase("value");
    // Unlike MajorShareholder, a missing value fails the read.
    EXPECT_THROW(InstitutionalHoldingV2::fromJson(json), FormatError);
}

TEST(InstitutionalHoldingV2, WrongKindsFailTheRead)
{
    for (const auto &[key, value] : std::vector<std::pair<std::string, Json>> { { "institutionType", nullptr },
             { "institutionType", 3 },
             { "institutionName", nullptr },
             { "formType", 13 },
             { "percentOfShares", "0.01" } }) {
        // Text and percentage fields of the wrong kind raise TypeError.
        Json json = holdingJson();
        json[key] = value;
        EXPECT_THROW(InstitutionalHoldingV2::fromJson(json), TypeError) << key;
    }
    Json json = holdingJson();
    json["institutionType"] = "sovereign wealth fund";
    json["formType"] = "13F-HR";
    // An unknown type string gives other, and a formType other than the default is kept as given.
    const InstitutionalHoldingV2 holding = InstitutionalHoldingV2::fromJson(json);
    EXPECT_EQ(holding.institutionType, InstitutionType::other);
    EXPECT_EQ(holding.formType, "13F-HR");
    // other is written back as OTHER, so the spelling that was read is not kept.
    EXPECT_EQ(holding.toJson()["institutionType"], "OTHER");
}
