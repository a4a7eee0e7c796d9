// Peer-group records built from the server's averages.
#include "app/core/errors.h"
#include "app/models/company/financial_metrics.h"
#include "app/models/company/financial_ratios.h"

#include "support/pinned_clock.h"

#include <gtest/gtest.h>

// Each figure tries several keys, and the first one present and not null decides. An "annual"
// object is read in place of the top-level keys. Inside an object value, averageIgnoringZeroes
// wins over average unless it is null. An object with neither makes the figure absent even when a
// later key holds a number, and text or a list given directly also gives absent.
TEST(FinancialAverages, FirstNonNullKeyDecides)
{
    struct Case {
        const char *name;
        Json data;
        std::optional<double> priceToEarnings;
    };
    const Case cases[] = {
        { "annual part", { { "annual", { { "peRatio", 21.5 } } }, { "peRatio", 3 } }, 21.5 },
        { "ignoring zeroes first", { { "peRatio", { { "averageIgnoringZeroes", 18 }, { "average", 15 } } } }, 18.0 },
        { "plain average", { { "pe", { { "average", 15 } } } }, 15.0 },
        { "null ignoring zeroes", { { "pe", { { "averageIgnoringZeroes", nullptr }, { "average", 14 } } } }, 14.0 },
        { "object without averages wins", { { "priceToEarnings", { { "median", 3 } } }, { "pe", 19 } }, std::nullopt },
        { "null key skipped", { { "priceToEarnings", nullptr }, { "pe", 19 } }, 19.0 },
        { "text directly", { { "peRatio", "n/a" } }, std::nullopt },
        { "list directly", { { "peRatio", Json::array({ 1 }) } }, std::nullopt },
        { "annual null", { { "annual", nullptr }, { "pe", 12 } }, 12.0 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(FinancialRatios::fromAverageData(c.data).priceToEarnings, c.priceToEarnings) << c.name;
}

TEST(FinancialAverages, ReadsEveryAlternativeKey)
{
    // Every alternative spelling maps to its field. currentRatio is not read from average data at
    // all.
    const auto ratios = FinancialRatios::fromAverageData({ { "ptbRatio", 4 },
        { "priceToSalesRatio", 2.5 },
        { "pcfRatio", 11 },
        { "pfcfRatio", 13 },
        { "peg", 1.2 },
        { "evToSales", 3 },
        { "enterpriseValueOverEBITDA", 9 },
        { "evEbit", 10 },
        { "evToFreeCashFlow", 14 },
        { "roa", 0.1 },
        { "roe", 0.12 },
        { "roce", 0.15 },
        { "grossProfitMargin", 0.4 },
        { "operatingProfitMargin", 0.2 },
        { "netProfitMargin", 0.1 },
        { "dividendYield", 0.02 },
        { "earningsYield", 0.04 },
        { "fcfYield", 0.03 },
        { "currentRatio", 1.5 } });
    EXPECT_EQ(ratios.priceToBook, 4.0);
    EXPECT_EQ(ratios.priceToSales, 2.5);
    EXPECT_EQ(ratios.priceToCashFlow, 11.0);
    EXPECT_EQ(ratios.priceToFreeCashFlow, 13.0);
    EXPECT_EQ(ratios.pegRatio, 1.2);
    EXPECT_EQ(ratios.evToRevenue, 3.0);
    EXPECT_EQ(ratios.evToEBITDA, 9.0);
    EXPECT_EQ(ratios.evToEBIT, 10.0);
    EXPECT_EQ(ratios.evToFCF, 14.0);
    EXPECT_EQ(ratios.returnOnAssets, 0.1);
    EXPECT_EQ(ratios.returnOnEquity, 0.12);
    EXPECT_EQ(ratios.returnOnCapitalEmployed, 0.15);
    EXPECT_EQ(ratios.grossProfitMargin, 0.4);
    EXPECT_EQ(ratios.operatingProfitMargin, 0.2);
    EXPECT_EQ(ratios.netProfitMargin, 0.1);
    EXPECT_EQ(ratios.dividendYield, 0.02);
    EXPECT_EQ(ratios.earningsYield, 0.04);
    EXPECT_EQ(ratios.fcfYield, 0.03);
    EXPECT_FALSE(ratios.currentRatio) << "not an average figure";

    const auto metrics = FinancialMetrics::fromAverageData(
        { { "roa", 0.1 }, { "roe", 0.12 }, { "roic", 0.2 }, { "roce", 0.15 }, { "returnOnTangibleAssets", 0.11 } });
    EXPECT_EQ(metrics.returnOnAssets, 0.1);
    EXPECT_EQ(metrics.returnOnEquity, 0.12);
    EXPECT_EQ(metrics.returnOnInvestedCapital, 0.2);
    EXPECT_EQ(metrics.returnOnCapitalEmployed, 0.15);
    EXPECT_EQ(metrics.returnOnTangibleAssets, 0.11);
}

TEST(FinancialAverages, EmptyDataGivesTheAverageHeadOnly)
{
    const DateTime now = DateTime::local(2024, 2, 3, 4, 5, 6);
    PinnedClock clock(now);
    const auto ratios = FinancialRatios::fromAverageData(Json::object());
    // Empty data still yields a record with fixed ids and the pinned time for both timestamps.
    EXPECT_EQ(ratios.id, QStringLiteral("average-ratios"));
    EXPECT_EQ(ratios.financialStatementId, QStringLiteral("average"));
    EXPECT_EQ(ratios.createdAt, now);
    EXPECT_EQ(ratios.updatedAt, now);
    // Copying the FinancialRecord base into a default FinancialRatios and comparing the two checks
    // that every figure keeps its default.
    FinancialRatios expected;
    static_cast<FinancialRecord &>(expected) = ratios;
    EXPECT_EQ(ratios, expected) << "no figure set";

    const auto metrics = FinancialMetrics::fromAverageData(Json::object());
    EXPECT_EQ(metrics.id, QStringLiteral("average-metrics"));
    EXPECT_FALSE(metrics.date);
}

TEST(FinancialAverages, MalformedAveragesFail)
{
    // The "annual" value must be an object or null. A value inside an average object must be a
    // JSON number, so "15" and true throw, while the same text given directly only leaves the
    // figure absent.
    for (const Json &data : {
             Json { { "annual", Json::array() } },
             Json { { "annual", "2023" } },
             Json { { "pe", { { "average", "15" } } } },
             Json { { "pe", { { "averageIgnoringZeroes", true } } } },
         })
        EXPECT_THROW(FinancialRatios::fromAverageData(data), TypeError) << data.dump();
    // FinancialMetrics applies the same strict rule to values inside its average objects.
    EXPECT_THROW(FinancialMetrics::fromAverageData({ { "roe", { { "average", "0.1" } } } }), TypeError);
}
