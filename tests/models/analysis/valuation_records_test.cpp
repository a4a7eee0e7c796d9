/*
 * Covers the JSON readers and writers of DCFAnalysis, AnalystCoverage and AnalystEstimate. A
 * fixture builder returns a full object for each. Tests read it, check typed fields, compare the
 * written key order with jsonKeys and require that a read of the output writes the same JSON
 * again. Other tests replace one key at a time with a wrong kind and expect TypeError, which shows
 * which fields are strict and which are lenient.
 */
#include "app/core/errors.h"
#include "app/models/analysis/analyst_coverage.h"
#include "app/models/analysis/analyst_estimate.h"
#include "app/models/analysis/dcf_analysis.h"
#include "support/json_keys.h"

#include <gtest/gtest.h>

namespace
{
Json dcfJson()
{
    // Mixes JSON numbers with numeric texts, sets discountRate to null and nests an assumptions
    // object that must pass through unchanged.
    return Json::parse(R"({"id": "d1", "createdAt": "2024-03-01T00:00:00.000Z", "updatedAt": "2024-03-01T00:00:00.000Z",
        "companyId": "c1", "ticker": "AAPL", "date": "2024-03-01T00:00:00.000Z", "dcfValue": 201.5, "stockPrice": 180,
        "upside": 21.5, "upsidePercent": 11.9, "recommendation": "BUY", "enterpriseValue": "2900000000000",
        "equityValue": 2850000000000, "sharesOutstanding": "15500000000", "freeCashFlow": 99584000000,
        "wacc": 0.085, "terminalValue": "3100000000000.5", "growthRate": 0.03, "discountRate": null,
        "assumptions": {"years": 5, "terminalGrowth": 0.025}})");
}

Json coverageJson()
{
    // Uses the keys publishDate, analystFirm and rationale, which differ from the keys the writer
    // emits, and has no createdAt or updatedAt.
    return Json::parse(R"({"id": "a1", "companyId": "c1", "ticker": "AAPL", "publishDate": "2024-03-04T00:00:00.000Z",
        "analystName": "Erik Woodring", "analystFirm": "Morgan Stanley", "rating": "buy", "previousRating": "hold",
        "priceTarget": 220, "previousPriceTarget": 210.5, "currency": "USD", "rationale": "Services growth"})");
}

Json estimateJson()
{
    // Includes numeric texts, an unreadable "n/a", a null analyst count and an integer surprise
    // percent, to exercise each lenient path.
    return Json::parse(R"({"id": "e1", "ticker": "AAPL", "reportDate": "2024-05-02T00:00:00.000Z",
        "fiscalPeriod": "Q2", "fiscalYear": 2024, "revenueEstimated": "90350000000", "revenueActual": 90753000000,
        "revenueAnalystCount": 24, "revenueHigh": 92000000000, "revenueLow": 88000000000, "epsEstimated": 1.5,
        "epsActual": 1.53, "epsAnalystCount": 26, "epsHigh": "1.61", "epsLow": 1.42, "ebitdaEstimated": "n/a",
        "netIncomeEstimated": 23100000000, "netIncomeAnalystCount": null, "revenueSurprisePercent": 0.45,
        "epsSurprisePercent": 2})");
}
} // namespace

TEST(DCFAnalysis, ReadsAndWritesEveryKeyInOrder)
{
    const DCFAnalysis dcf = DCFAnalysis::fromJson(dcfJson());
    // The integer 180 is held as the double 180.0, and the text "2900000000000" is parsed as
    // 2.9e12.
    EXPECT_EQ(dcf.stockPrice, 180.0);
    EXPECT_EQ(dcf.enterpriseValue, 2.9e12);
    EXPECT_EQ(dcf.terminalValue, 3100000000000.5);
    EXPECT_FALSE(dcf.discountRate);
    // Assumptions are kept as raw JSON, so nested keys are read directly.
    EXPECT_EQ(dcf.assumptions["years"], 5);

    const Json json = dcf.toJson();
    EXPECT_EQ(jsonKeys(json),
        (std::vector<std::string> { "id",
            "createdAt",
            "updatedAt",
            "companyId",
            "ticker",
            "date",
            "dcfValue",
            "stockPrice",
            "upside",
            "upsidePercent",
            "recommendation",
            "enterpriseValue",
            "equityValue",
            "sharesOutstanding",
            "freeCashFlow",
            "wacc",
            "terminalValue",
            "growthRate",
            "discountRate",
            "assumptions" }));
    // stockPrice goes out as a float number even though it came in as an integer.
    EXPECT_EQ(json["stockPrice"], 180.0);
    EXPECT_TRUE(json["stockPrice"].is_number_float());
    // The large values are written as decimal text with a ".0" for whole numbers, while wacc stays
    // a plain JSON number.
    EXPECT_EQ(json["enterpriseValue"], "2900000000000.0");
    EXPECT_EQ(json["terminalValue"], "3100000000000.5");
    EXPECT_EQ(json["wacc"], 0.085);
    EXPECT_EQ(json["assumptions"], dcfJson()["assumptions"]);
    EXPECT_EQ(DCFAnalysis::fromJson(json).toJson(), json);
}

TEST(DCFAnalysis, MissingFiguresAreZeroButRequiredTextsAreRequired)
{
    // Missing or null dcfValue and stockPrice become 0.0, not absent, and missing assumptions are
    // written as null.
    Json json = dcfJson();
    json.erase("dcfValue");
    json["stockPrice"] = nullptr;
    json.erase("assumptions");
    const DCFAnalysis dcf = DCFAnalysis::fromJson(json);
    EXPECT_EQ(dcf.dcfValue, 0.0);
    EXPECT_EQ(dcf.stockPrice, 0.0);
    EXPECT_TRUE(dcf.toJson()["assumptions"].is_null());

    // Required texts fail on null or on a number. dcfValue and wacc must be JSON numbers even
    // though enterpriseValue accepts text, and assumptions must be an object.
    for (const auto &[key, value] : std::vector<std::pair<std::string, Json>> { { "recommendation", nullptr },
             { "id", 1 },
             { "ticker", nullptr },
             { "dcfValue", "201.5" },
             { "wacc", "0.08" },
             { "assumptions", Json::array() } }) {
        Json bad = dcfJson();
        bad[key] = value;
        EXPECT_THROW(DCFAnalysis::fromJson(bad), TypeError) << key;
    }
    // A missing recommendation fails just like a null one.
    Json withoutRecommendation = dcfJson();
    withoutRecommendation.erase("recommendation");
    EXPECT_THROW(DCFAnalysis::fromJson(withoutRecommendation), TypeError);
}

TEST(AnalystCoverage, ReadsAndWritesEveryKeyInOrder)
{
    const AnalystCoverage coverage = AnalystCoverage::fromJson(coverageJson());
    EXPECT_EQ(coverage.analystFirm, "Morgan Stanley");
    EXPECT_EQ(coverage.rating, AnalystRating::buy);
    EXPECT_EQ(coverage.previousRating, AnalystRating::hold);
    EXPECT_EQ(coverage.previousPriceTarget, 210.5);
    EXPECT_EQ(coverage.rationale, "Services growth");
    // A Z-suffixed publishDate is read as UTC midnight.
    EXPECT_EQ(coverage.publishDate, DateTime::utc(2024, 3, 4));

    const Json json = coverage.toJson();
    // The writer renames publishDate, analystFirm and rationale to date, analystCompany and notes.
    // So the round trip at 362 depends on the reader also accepting those second spellings.
    EXPECT_EQ(jsonKeys(json),
        (std::vector<std::string> { "id",
            "createdAt",
            "updatedAt",
            "companyId",
            "ticker",
            "date",
            "analystName",
            "analystCompany",
            "rating",
            "previousRating",
            "priceTarget",
            "previousPriceTarget",
            "currency",
            "notes" }));
    EXPECT_EQ(json["date"], "2024-03-04T00:00:00.000Z");
    EXPECT_EQ(json["analystCompany"], "Morgan Stanley");
    EXPECT_EQ(json["notes"], "Services growth");
    EXPECT_EQ(AnalystCoverage::fromJson(json).toJson(), json);
}

TEST(AnalystCoverage, SecondSpellingsFillTheFieldsWhenTheFirstAreMissing)
{
    // Only second spellings are present here. The number 42 in notes becomes "42", previousTarget
    // fills previousPriceTarget, STRONG_BUY maps to strongBuy, and a missing analystName becomes
    // "Unknown".
    const AnalystCoverage coverage = AnalystCoverage::fromJson(Json::parse(R"({"date": "2024-01-02T00:00:00Z",
        "analystCompany": "Wedbush", "previousTarget": 250, "notes": 42, "rating": "STRONG_BUY"})"));
    EXPECT_EQ(coverage.publishDate, DateTime::utc(2024, 1, 2));
    EXPECT_EQ(coverage.analystFirm, "Wedbush");
    EXPECT_EQ(coverage.previousPriceTarget, 250.0);
    EXPECT_EQ(coverage.rationale, "42");
    EXPECT_EQ(coverage.rating, AnalystRating::strongBuy);
    EXPECT_EQ(coverage.analystName, "Unknown");
    EXPECT_FALSE(coverage.previousRating);

    // The first spelling wins when both are present.
    Json both = coverageJson();
    both["analystCompany"] = "Other";
    both["notes"] = "other";
    EXPECT_EQ(AnalystCoverage::fromJson(both).analystFirm, "Morgan Stanley");
    EXPECT_EQ(AnalystCoverage::fromJson(both).rationale, "Services growth");

    // An empty object still reads: the firm defaults to "Unknown", rating defaults to hold, and
    // rationale stays absent.
    const AnalystCoverage bare = AnalystCoverage::fromJson(Json::object());
    EXPECT_EQ(bare.analystFirm, "Unknown");
    EXPECT_EQ(bare.rating, AnalystRating::hold);
    EXPECT_FALSE(bare.rationale);
}

TEST(AnalystCoverage, WrongKindsFailTheRead)
{
    // Ratings must be text, and price targets must be JSON numbers, so numeric texts such as "220"
    // throw here.
    for (const auto &[key, value] : std::vector<std::pair<std::string, Json>> { { "rating", 5 },
             { "previousRating", true },
             { "priceTarget", "220" },
             { "previousPriceTarget", "210" },
             { "currency", 840 } }) {
        Json json = coverageJson();
        json[key] = value;
        EXPECT_THROW(AnalystCoverage::fromJson(json), TypeError) << key;
    }
}

TEST(AnalystEstimate, ReadsAndWritesEveryKeyInOrder)
{
    // fiscalYear is an integer, numeric texts such as the revenue estimate and "1.61" are parsed,
    // "n/a" and null leave fields absent, and the integer 2 becomes 2.0.
    const AnalystEstimate estimate = AnalystEstimate::fromJson(estimateJson());
    EXPECT_EQ(estimate.fiscalYear, 2024);
    EXPECT_EQ(estimate.revenueEstimated, 90350000000.0);
    EXPECT_EQ(estimate.revenueAnalystCount, 24);
    EXPECT_EQ(estimate.epsHigh, 1.61);
    EXPECT_FALSE(estimate.ebitdaEstimated);
    EXPECT_FALSE(estimate.netIncomeAnalystCount);
    EXPECT_EQ(estimate.epsSurprisePercent, 2.0);

    const Json json = estimate.toJson();
    std::vector<std::string> expected {
        "id", "createdAt", "updatedAt", "ticker", "reportDate", "fiscalPeriod", "fiscalYear"
    };
    // Each of the four measures writes five fields in the order Estimated, Actual, AnalystCount,
    // High, Low. With seven leading keys and the two surprise percents, that makes 29 keys.
    for (const char *measure : { "revenue", "eps", "ebitda", "netIncome" })
        for (const char *value : { "Estimated", "Actual", "AnalystCount", "High", "Low" })
            expected.push_back(std::string(measure) + value);
    expected.push_back("revenueSurprisePercent");
    expected.push_back("epsSurprisePercent");
    EXPECT_EQ(jsonKeys(json), expected);
    // Unlike DCFAnalysis, estimates are written as JSON numbers, not text.
    EXPECT_EQ(json["revenueEstimated"], 90350000000.0);
    EXPECT_EQ(json["epsAnalystCount"], 26);
    EXPECT_TRUE(json["ebitdaEstimated"].is_null());
    EXPECT_EQ(AnalystEstimate::fromJson(json).toJson(), json);
}

TEST(AnalystEstimate, WrongKindsFailTheRead)
{
    // fiscalYear is required and must be an integer, so null, text and 2024.5 all throw. Analyst
    // counts must be integers too: 26.0 and "24" throw, although the fixture shows null is
    // allowed.
    for (const auto &[key, value] : std::vector<std::pair<std::string, Json>> { { "fiscalYear", nullptr },
             { "fiscalYear", "2024" },
             { "fiscalYear", 2024.5 },
             { "fiscalPeriod", 2 },
             { "epsAnalystCount", 26.0 },
             { "revenueAnalystCount", "24" } }) {
        Json json = estimateJson();
        json[key] = value;
        EXPECT_THROW(AnalystEstimate::fromJson(json), TypeError) << key << " " << value.dump();
    }
}
