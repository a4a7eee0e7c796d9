/*
 * Checks how FinancialMetrics reads its Piotroski score strictly, and how its amounts and ratios
 * are written. Each test starts from one shared fixture and changes a single key. It then reads
 * the result and inspects the record or the JSON it writes back.
 */
#include "app/core/errors.h"
#include "app/models/company/financial_metrics.h"

#include "support/json_fixture.h"

#include <gtest/gtest.h>

namespace
{
// The fixture is parsed on the first call only and then shared by every test, so callers must copy
// it before editing, as withScore does.
const Json &sample()
{
    static const Json json = loadJsonFixture("financial/financial_metrics.json");
    return json;
}

// Returns an edited copy, so the shared fixture stays untouched from one test to the next.
Json withScore(const Json &score)
{
    Json json = sample();
    json["piotroskiFScore"] = score;
    return json;
}
} // namespace

TEST(FinancialMetrics, PiotroskiScoreMustBeAWholeNumber)
{
    EXPECT_EQ(FinancialMetrics::fromJson(withScore(7)).piotroskiFScore, 7);
    // A null or absent score reads as empty rather than failing. Yet 7.0 throws even though its
    // value is whole, as do a fraction, text, a boolean and an array.
    EXPECT_FALSE(FinancialMetrics::fromJson(withScore(nullptr)).piotroskiFScore);
    Json missing = sample();
    missing.erase("piotroskiFScore");
    EXPECT_FALSE(FinancialMetrics::fromJson(missing).piotroskiFScore);
    for (const Json &bad : { Json(7.0), Json(7.5), Json("7"), Json(true), Json::array({ 7 }) })
        EXPECT_THROW(FinancialMetrics::fromJson(withScore(bad)), TypeError) << bad.dump();
}

TEST(FinancialMetrics, WritesTheScoreAsAnIntegerAfterThePerShareNetCurrentAssets)
{
    const Json written = FinancialMetrics::fromJson(withScore(7)).toJson();
    const auto score = written.find("piotroskiFScore");
    ASSERT_NE(score, written.end());
    EXPECT_TRUE(score->is_number_integer());
    // The neighbours are reached by stepping the iterator, so this check depends on the written
    // object keeping its keys in writing order.
    EXPECT_EQ(std::prev(score).key(), "netCurrentAssetValuePerShare");
    EXPECT_EQ(std::next(score).key(), "altmanZScore");
}

TEST(FinancialMetrics, WritesAmountsAsTextAndRatiosAsNumbers)
{
    Json json = sample();
    json["netDebt"] = 12.0;
    json["totalDebt"] = 111088000000;
    json["returnOnEquity"] = 0.25;
    const auto metrics = FinancialMetrics::fromJson(json);
    const Json written = metrics.toJson();
    // Amounts go out as decimal text with a fractional digit: integer 111088000000 becomes
    // "111088000000.0", while returnOnEquity stays a number. Text "12.0" reads back as 12.0.
    EXPECT_EQ(written["netDebt"], "12.0");
    EXPECT_EQ(written["totalDebt"], "111088000000.0");
    EXPECT_EQ(written["returnOnEquity"], 0.25);
    EXPECT_EQ(FinancialMetrics::fromJson(written).netDebt, 12.0);
}
