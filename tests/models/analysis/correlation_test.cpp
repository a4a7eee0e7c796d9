/*
 * Checks Correlation::fromJson and toJson. Reading takes the ticker from "symbol", not "ticker",
 * and the strategy from "correlation_strategy". Writing uses "ticker" and "strategy", keeps a
 * fixed key order and adds updated_at. PinnedClock fixes the current time, so values that default
 * to now, such as updatedAt and missing dates, can be compared. Values of the wrong JSON kind
 * raise TypeError, and unparseable dates raise FormatError.
 */
#include "app/core/errors.h"
#include "app/models/analysis/correlation.h"
#include "support/json_keys.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

namespace
{
Json correlationJson()
{
    // "ticker" differs from "symbol" here to show which key the reader prefers.
    return Json::parse(R"({"id": "AAPL_MSFT_2021-06-01", "symbol": "AAPL", "ticker": "IGNORED", "second_ticker": "MSFT",
        "target_date": "2021-06-01", "start_date": "2021-01-04", "end_date": "2021-04-30",
        "correlation_strategy": "close_default", "index": 812, "length": 70, "trend_real": 1, "predictions_beta": -1,
        "bull_trend": 3, "bear_trend": 1, "bear_last_close_higher": 0, "bull_last_close_higher": 2, "points_bull": 5,
        "points_bear": 2, "beta": -0.91, "ohlc_beta": 0.8, "ta_beta": 1, "abs_beta": 0.91, "abs_ohlc_beta": 0.8,
        "abs_ta_beta": 1, "trend_predicted": 0.4, "prediction_growth_percent": 6.25,
        "prediction_top_downside_percent": -2.5, "prediction_top_upside_percent": 8, "pred_trix": 0.01,
        "prediction_bullish": true, "prediction_bearish": false, "prediction_bottom_in": false,
        "prediction_top_in": true, "new_trend_bull": true, "new_trend_bear": false,
        "created_at": "2024-03-01T10:00:00Z"})");
}
} // namespace

TEST(Correlation, ReadsAndWritesEveryKeyInOrder)
{
    // The pinned clock must exist before fromJson runs, so that updatedAt, which the input lacks,
    // equals clock.now().
    const PinnedClock clock(DateTime::local(2024, 5, 1, 9));
    const Correlation c = Correlation::fromJson(correlationJson());
    EXPECT_EQ(c.id, "AAPL_MSFT_2021-06-01");
    EXPECT_EQ(c.ticker, "AAPL");
    EXPECT_EQ(c.secondTicker, "MSFT");
    // A date without a time is read as local midnight.
    EXPECT_EQ(c.targetDate, DateTime::local(2021, 6, 1));
    EXPECT_EQ(c.strategy, "close_default");
    EXPECT_EQ(c.index, 812);
    EXPECT_EQ(c.predictionsBeta, -1);
    EXPECT_EQ(c.beta, -0.91);
    EXPECT_EQ(c.taBeta, 1.0);
    EXPECT_EQ(c.predictionGrowthPercent, 6.25);
    EXPECT_TRUE(c.predictionBullish);
    EXPECT_TRUE(c.predictionTopIn);
    // The trailing Z makes created_at a UTC time.
    EXPECT_EQ(c.createdAt, DateTime::utc(2024, 3, 1, 10));
    EXPECT_EQ(c.updatedAt, clock.now());

    const Json json = c.toJson();
    EXPECT_EQ(jsonKeys(json),
        (std::vector<std::string> { "id",
            "ticker",
            "second_ticker",
            "target_date",
            "start_date",
            "end_date",
            "strategy",
            "index",
            "length",
            "trend_real",
            "predictions_beta",
            "bull_trend",
            "bear_trend",
            "bear_last_close_higher",
            "bull_last_close_higher",
            "points_bull",
            "points_bear",
            "beta",
            "ohlc_beta",
            "ta_beta",
            "abs_beta",
            "abs_ohlc_beta",
            "abs_ta_beta",
            "trend_predicted",
            "prediction_growth_percent",
            "prediction_top_downside_percent",
            "prediction_top_upside_percent",
            "pred_trix",
            "prediction_bullish",
            "prediction_bearish",
            "prediction_bottom_in",
            "prediction_top_in",
            "new_trend_bull",
            "new_trend_bear",
            "created_at",
            "updated_at" }));
    EXPECT_EQ(json["ticker"], "AAPL");
    // Dates are written with milliseconds and without a zone suffix.
    EXPECT_EQ(json["target_date"], "2021-06-01T00:00:00.000");
    EXPECT_EQ(json["strategy"], "close_default");
    // The integer given for ta_beta is still written as a floating-point number, while index stays
    // an integer.
    EXPECT_TRUE(json["ta_beta"].is_number_float());
    EXPECT_TRUE(json["index"].is_number_integer());
    // Reading the written JSON and writing it again gives the same JSON.
    EXPECT_EQ(Correlation::fromJson(json).toJson(), json);
}

TEST(Correlation, MissingValuesTakeTheirDefaults)
{
    const PinnedClock clock(DateTime::local(2024, 5, 1, 9));
    const Correlation c = Correlation::fromJson(Json::parse(R"({"ticker": "AAPL", "strategy": null})"));
    EXPECT_EQ(c.ticker, "AAPL");
    EXPECT_EQ(c.secondTicker, "");
    // A null strategy takes the default close_spearman, and that default is then written out.
    EXPECT_EQ(c.strategy, "close_spearman");
    // Missing dates default to the pinned current time.
    EXPECT_EQ(c.targetDate, clock.now());
    EXPECT_EQ(c.endDate, clock.now());
    EXPECT_EQ(c.length, 0);
    EXPECT_EQ(c.beta, 0.0);
    EXPECT_FALSE(c.newTrendBear);
    EXPECT_EQ(c.toJson()["strategy"], "close_spearman");
}

TEST(Correlation, IdIsComposedFromTheValuesAsReceived)
{
    Json json = correlationJson();
    // Without "id", the id is built from the ticker, the second ticker and the target date, joined
    // by underscores.
    json.erase("id");
    EXPECT_EQ(Correlation::fromJson(json).id, "AAPL_MSFT_2021-06-01");
    json.erase("symbol");
    json.erase("second_ticker");
    // Once "symbol" is gone, the "ticker" value is used. A missing second ticker or date is
    // spelled null, so an empty object gives null_null_null.
    EXPECT_EQ(Correlation::fromJson(json).id, "IGNORED_null_2021-06-01");
    EXPECT_EQ(Correlation::fromJson(Json::object()).id, "null_null_null");
}

TEST(Correlation, WrongKindsFailTheRead)
{
    // Every key given the wrong JSON kind must fail. 812.0 fails for index even though it is
    // whole, and numeric strings are not accepted for numbers.
    for (const auto &[key, value] : std::vector<std::pair<std::string, Json>> { { "id", 5 },
             { "symbol", 5 },
             { "correlation_strategy", false },
             { "target_date", 20210601 },
             { "index", 812.0 },
             { "length", "70" },
             { "beta", "0.5" },
             { "prediction_bullish", 1 } }) {
        Json json = correlationJson();
        json[key] = value;
        EXPECT_THROW(Correlation::fromJson(json), TypeError) << key;
    }
    Json json = correlationJson();
    // A string that is the right kind but not a date fails as a format error, not a type error.
    json["start_date"] = "last spring";
    EXPECT_THROW(Correlation::fromJson(json), FormatError);
}
