/*
 * Tests how Earnings reads a mix of value forms and writes all nineteen keys, including createdAt
 * and updatedAt, which the input lacks. Revenue accepts numbers or text and is written as text,
 * while EPS and percentages must be numbers and are written as numbers. An unreadable surprise or
 * report date becomes empty rather than failing.
 */
#include "app/core/errors.h"
#include "app/models/market/earnings.h"
#include "support/json_keys.h"

#include <gtest/gtest.h>

namespace
{
// estimatedEPS is the integer 2, estimatedRevenue is text, revenueSurprise is unreadable text, and
// reportDate is date-only.
Json earningsJson()
{
    return Json::parse(R"({"id": "r1", "companyId": "c1", "ticker": "AAPL", "date": "2024-02-01T00:00:00.000Z",
        "period": "Q1", "actualEPS": 2.18, "estimatedEPS": 2, "actualRevenue": 119575000000,
        "estimatedRevenue": "117910000000", "fiscalYear": "2024", "fiscalQuarter": "Q1",
        "reportDate": "2024-02-01", "reportTime": "amc", "epsSurprise": 0.18, "epsSurprisePercent": 9,
        "revenueSurprise": "n/a", "revenueSurprisePercent": 1.41})");
}
} // namespace

TEST(Earnings, ReadsAndWritesAllNineteenKeys)
{
    const Earnings e = Earnings::fromJson(earningsJson());
    EXPECT_EQ(e.estimatedEPS, 2.0);
    EXPECT_EQ(e.actualRevenue, 119575000000.0);
    EXPECT_EQ(e.estimatedRevenue, 117910000000.0);
    // "n/a" in revenueSurprise reads as empty and is written as null, and fiscalYear stays text.
    EXPECT_FALSE(e.revenueSurprise);
    EXPECT_EQ(e.fiscalYear, "2024");
    ASSERT_TRUE(e.reportDate);
    // A date-only reportDate is read as local time and written as midnight with no zone suffix.
    EXPECT_FALSE(e.reportDate->isUtc());

    const Json json = e.toJson();
    const std::vector<std::string> keys = jsonKeys(json);
    EXPECT_EQ(keys,
        (std::vector<std::string> { "id",
            "createdAt",
            "updatedAt",
            "companyId",
            "ticker",
            "date",
            "period",
            "actualEPS",
            "estimatedEPS",
            "actualRevenue",
            "estimatedRevenue",
            "fiscalYear",
            "fiscalQuarter",
            "reportDate",
            "reportTime",
            "epsSurprise",
            "epsSurprisePercent",
            "revenueSurprise",
            "revenueSurprisePercent" }));
    EXPECT_EQ(json["actualRevenue"], "119575000000.0");
    EXPECT_EQ(json["actualEPS"].dump(), "2.18");
    EXPECT_TRUE(json["revenueSurprise"].is_null());
    EXPECT_EQ(json["reportDate"], "2024-02-01T00:00:00.000");
    EXPECT_EQ(Earnings::fromJson(json).toJson(), json);
}

// Even a numeric revenue such as 12.0 is written as the text "12.0", while EPS 1.5 stays a number.
TEST(Earnings, RevenueIsTextAndEpsIsANumber)
{
    Json json = earningsJson();
    json["actualRevenue"] = 12.0;
    json["actualEPS"] = 1.5;
    const Json written = Earnings::fromJson(json).toJson();
    EXPECT_EQ(written["actualRevenue"], "12.0");
    EXPECT_EQ(written["actualEPS"], 1.5);
}

// fiscalYear must be text and EPS must not be text, the reverse of revenue. An unparsable
// reportDate becomes empty instead of throwing.
TEST(Earnings, WrongKindsFailTheRead)
{
    for (const auto &[key, value] : std::vector<std::pair<std::string, Json>> { { "fiscalYear", 2024 },
             { "period", nullptr },
             { "companyId", 1 },
             { "actualEPS", "2.18" },
             { "epsSurprisePercent", true },
             { "reportTime", false } }) {
        Json json = earningsJson();
        json[key] = value;
        EXPECT_THROW(Earnings::fromJson(json), TypeError) << key << " = " << value.dump();
    }
    Json json = earningsJson();
    json["reportDate"] = "someday";
    EXPECT_FALSE(Earnings::fromJson(json).reportDate);
}
