/*
 * Exercises the results service's static helpers and its lookups. The helpers cover histogram
 * binning of prediction moves, statistics, colours and candle conversion; the lookups cover
 * per-ticker candle loading with caching and the fallbacks when the market, company and
 * correlation endpoints fail. The static helpers are called directly with hand-built inputs. The
 * lookups run against fake REST and correlation servers, with the clock pinned where a date range
 * depends on today.
 */
#include "app/features/correlation/services/correlation_results_service.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/market_replies.h"
#include "support/pinned_clock.h"
#include "support/scoped_environment_variable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Reply = TestServer::Reply;
using Trevasca::KLineEntity;

namespace
{
// Builds a match for the searched ticker whose end lies 70 days after its start; the parse results
// are dereferenced, so both date strings must parse.
Correlation correlationResultsMatch(
    const QString &second, const char *start, const char *target, double growth, bool bull, bool bear)
{
    Correlation c;
    c.ticker = QStringLiteral("AAPL");
    c.secondTicker = second;
    c.startDate = *DateTime::tryParse(start);
    c.endDate = c.startDate.addDays(70);
    c.targetDate = *DateTime::tryParse(target);
    c.predictionGrowthPercent = growth;
    c.predictionBullish = bull;
    c.predictionBearish = bear;
    return c;
}

QStringList labels(const QList<HistogramBin> &bins)
{
    QStringList all;
    for (const HistogramBin &bin : bins)
        all.append(bin.lbl);
    return all;
}

// `count` values from `from`, each `by` larger: steps(-45, 5, 18) runs from -45 to 40.
QList<double> steps(double from, double by, int count)
{
    QList<double> moves;
    for (int i = 0; i < count; ++i)
        moves.append(from + by * i);
    return moves;
}
} // namespace

TEST(CorrelationHistogram, BinWidthsBoundsAndLabels)
{
    // Each case names the spread of the moves, and `width` is the expected span of the first bin.
    struct Case {
        const char *name;
        QList<double> moves;
        QStringList labels;
        double width;
    } cases[] = {
        { "one move", { 1.0 }, { "1.0%" }, 0.1 },
        { "nearly equal", { 2.0, 2.05 }, { "2.0%" }, 0.15 },
        { "range 1.8", { -1.3, 0.5 }, { "-1.4% to -1.2%", "0.4% to 0.6%" }, 0.2 },
        { "range exactly 2", { 0, 2 }, { "0.0% to 0.5%", "2.0% to 2.5%" }, 0.5 },
        { "range 15", { -12, -5, 1, 3 }, { "< -10%", "-6% to -4%", "0% to 2%", "> 2%" }, 2 },
        { "a bound on a bin's start", { -1, 0, 0.4 }, { "-1.0% to -0.8%", "0.0% to 0.2%", "0.4% to 0.6%" }, 0.2 },
    };
    // Only bins holding moves appear: with width 0.2, -1.3 and 0.5 give two bins and the empty
    // ones between are left out. A move on a bin's start, such as 0, belongs to that bin, and for
    // a spread of 15 the outer bins are open-ended.
    for (const Case &c : cases) {
        // The second argument is the total the percentages divide by.
        const auto bins = CorrelationResultsService::calculateHistogramData(c.moves, int(c.moves.size()));
        EXPECT_EQ(labels(bins), c.labels) << c.name;
        ASSERT_FALSE(bins.isEmpty()) << c.name;
        EXPECT_NEAR(bins[0].binEnd - bins[0].binStart, c.width, 1e-9) << c.name;
        // Every move lands in exactly one bin.
        int counted = 0;
        for (const HistogramBin &bin : bins)
            counted += bin.count;
        EXPECT_EQ(counted, c.moves.size()) << c.name;
    }

    // Two nearly equal moves share one bin from 1.95 to 2.1, which holds 100% of them.
    const auto single = CorrelationResultsService::calculateHistogramData({ 2.0, 2.05 }, 2);
    EXPECT_DOUBLE_EQ(single[0].binStart, 1.95);
    EXPECT_DOUBLE_EQ(single[0].binEnd, 2.1);
    EXPECT_EQ(single[0].count, 2);
    EXPECT_EQ(single[0].percentage, 100.0);
    EXPECT_EQ(single[0].move, 2.0);
    // With a total of 8 instead of 4, the single move of 3 in the top bin is 12.5%.
    const auto wide = CorrelationResultsService::calculateHistogramData({ -12, -5, 1, 3 }, 8);
    EXPECT_EQ(wide[3], (HistogramBin { 2, 4, 1, 12.5, 3, "> 2%" }));
}

TEST(CorrelationHistogram, BeyondFifteenBinsTheFullestTenStayAndTheRestFoldBySign)
{
    // 18 bins of 5 points from -45; the ten from -25 to 20 hold two moves each.
    QList<double> moves = steps(-45, 5, 18) + steps(-25, 5, 10);
    auto bins = CorrelationResultsService::calculateHistogramData(moves, int(moves.size()));
    // Twelve bins: the ten doubled ones plus one fold on each side.
    ASSERT_EQ(bins.size(), 12);
    // -45 to -25 covers four bins holding one move each, folded into one bin with 4 of the 28
    // moves.
    EXPECT_EQ(bins.front(), (HistogramBin { -45, -25, 4, 4 / 28.0 * 100, -35, "Other negative" }));
    EXPECT_EQ(bins.back(), (HistogramBin { 25, 45, 4, 4 / 28.0 * 100, 35, "Other positive" }));
    for (qsizetype i = 1; i < bins.size(); ++i)
        EXPECT_LT(bins[i - 1].move, bins[i].move);

    // Sixteen bins of one move each: among equal counts the larger moves stay.
    bins = CorrelationResultsService::calculateHistogramData(steps(-30, 5, 16), 16);
    // Ten bins from 0 to 45 stay, and the six below 0 fold into one with 6 moves. Nothing positive
    // is folded, so there are 11 bins.
    ASSERT_EQ(bins.size(), 11);
    EXPECT_EQ(bins.front().lbl, "Other negative");
    EXPECT_EQ(bins.front().count, 6);
    EXPECT_EQ(bins[1].binStart, 0);
    // The kept top bin is open-ended.
    EXPECT_EQ(bins.back().lbl, "> 45%");
}

TEST(CorrelationHistogram, MovesThatAreNotFiniteOrFarOffStayBounded)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Non-finite moves are dropped before binning; with none left, the result is empty.
    EXPECT_EQ(labels(CorrelationResultsService::calculateHistogramData({ nan, 1 }, 2)), QStringList { "1.0%" });
    EXPECT_TRUE(CorrelationResultsService::calculateHistogramData({ nan, std::numeric_limits<double>::infinity() }, 2)
                    .isEmpty());
    EXPECT_EQ(
        labels(CorrelationResultsService::calculateHistogramData({ 0, 1e6 }, 2)).join(" | "), "< 5% | > 1000000%");

    // A thousand ordinary moves and one outlier: the outlier adds one bin, not the empty ones between.
    QList<double> moves = steps(-5, 0.01, 1000);
    moves.append(1e6);
    const auto bins = CorrelationResultsService::calculateHistogramData(moves, int(moves.size()));
    // The ordinary moves from -5 to 4.99 fill two 5-point bins, and the outlier gets its own
    // open-ended bin.
    EXPECT_EQ(labels(bins).join(" | "), "< 0% | 0% to 5% | > 1000000%");
    EXPECT_EQ(bins[0].count + bins[1].count, 1000);
}

TEST(CorrelationResultsService, StatisticsColoursAndCandles)
{
    // The prediction candle sits at the target date, opens at 100 and closes at 100 + growth: 103
    // for 3%, with 3.0 and 0.03 in its last two fields.
    const KLineEntity up = CorrelationResultsService::predictionCandle(
        correlationResultsMatch("MSFT", "2019-01-02", "2019-05-01", 3, true, false));
    EXPECT_EQ(up,
        KLineEntity::fromCustom(
            DateTime::utc(2019, 5, 1).millisecondsSinceEpoch(), 100, 103, 100, 103, 0, 0.0, 3.0, 0.03));
    const KLineEntity down = CorrelationResultsService::predictionCandle(
        correlationResultsMatch("MSFT", "2019-01-02", "2019-05-01", -2, false, true));
    EXPECT_EQ(down.low, 98);
    EXPECT_EQ(down.high, 98);

    // Two bullish and one bearish candle with a given total of 4; the average moves are 3 and -2.
    const auto stats
        = CorrelationResultsService::calculateCorrelationStats(CandleEntities({ up, up }), CandleEntities({ down }), 4);
    EXPECT_EQ(stats, (CorrelationStats { 2, 1, 4, 3, -2 }));
    // With both lists empty, the counts and moves are zero and the total stays as given.
    EXPECT_EQ(CorrelationResultsService::calculateCorrelationStats({}, {}, 1), (CorrelationStats { 0, 0, 1, 0, 0 }));

    const auto colors = CorrelationResultsService::generateCorrelationColors(4);
    ASSERT_EQ(colors.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // Hues are spread evenly around the wheel: 360 / 4 = 90 degrees apart.
        EXPECT_EQ(colors[i].hsvHue(), i * 90) << i;
        EXPECT_NEAR(colors[i].hsvSaturationF(), 0.7, 0.01);
        EXPECT_NEAR(colors[i].valueF(), 0.9, 0.01);
        EXPECT_EQ(colors[i].alpha(), 255);
    }
    EXPECT_TRUE(CorrelationResultsService::generateCorrelationColors(0).isEmpty());

    Candle candle;
    candle.date = DateTime::utc(2024, 3, 5);
    candle.open = 10;
    candle.high = 12;
    candle.low = 9;
    candle.close = 11;
    candle.volume = 1200;
    // The amount 13200 is close 11 × volume 1200; the last two fields stay zero.
    EXPECT_EQ(CorrelationResultsService::candleEntity(candle),
        KLineEntity::fromCustom(candle.date.millisecondsSinceEpoch(), 10, 12, 9, 11, 1200, 13200.0, 0.0, 0.0));
}

// One request per second ticker, over its earliest start to its latest target with 30 days either side;
// a failed one leaves the ticker out; asking again reuses the candles.
TEST(CorrelationResultsService, ProcessingAsksOncePerTickerAndRange)
{
    ApiTestContext api;
    api.server.on("GET", "/market/MSFT/candles", Reply::data(Json::array({ candleJson("MSFT", "2015-03-02") })));
    api.server.on("GET", "/market/GLD/candles", Reply::error(500, "SERVER_ERROR", "Down"));
    const QList<Correlation> matches {
        correlationResultsMatch("MSFT", "2019-02-01", "2019-06-01", 4, true, false),
        correlationResultsMatch("GLD", "2020-01-02", "2020-05-01", -1, false, true),
        correlationResultsMatch("MSFT", "2015-03-01", "2015-07-01", 0.5, false, false),
    };
    CorrelationResultsService service;

    const ProcessedCorrelations processed = awaitTask(service.processCorrelationsData(matches));
    const auto requests = api.server.requests("GET", "/market/MSFT/candles");
    ASSERT_EQ(requests.size(), 1);
    // MSFT's earliest start, 2015-03-01, minus 30 days is 2015-01-30; its latest target,
    // 2019-06-01, plus 30 is 2019-07-01; one request covers both matches.
    EXPECT_EQ(requests[0].query, "startDate=2015-01-30&endDate=2019-07-01");
    // GLD's failed request leaves it out of the candles, but its move and prediction candle
    // remain.
    EXPECT_EQ(processed.correlationCandles.keys(), QStringList { "MSFT" });
    EXPECT_EQ(processed.correlationCandles["MSFT"].size(), 1u);
    EXPECT_EQ(processed.moves, (QList<double> { 4, -1, 0.5 }));
    ASSERT_EQ(processed.futureCandles.size(), 3u);
    EXPECT_EQ(processed.futureCandles[2].change, 0.5);
    EXPECT_EQ(processed.bullishFutureCandles.size(), 1u);
    EXPECT_EQ(processed.bearishFutureCandles.size(), 1u);

    awaitTask(service.processCorrelationsData(matches));
    EXPECT_EQ(api.server.requests("GET", "/market/MSFT/candles").size(), 1);
}

TEST(CorrelationResultsService, LookupsNeverFail)
{
    ApiTestContext api;
    // Pinning the clock fixes the chart's date range.
    PinnedClock clock(*DateTime::tryParse("2026-01-13T19:00:00Z"));
    TestServer correlation { QStringLiteral("/correlation") };
    ScopedEnvironmentVariable correlationUrl { "ORVANTIS_CORRELATION_BASE_URL", correlation.baseUrl().toUtf8() };
    correlation.on("POST", "/get_correlation", Reply::json({ { "detail", "Down" } }, 500));
    api.server.on("GET", "/market/AAPL/candles", Reply::data(Json::array({ candleJson("AAPL", "2026-01-12") })));
    api.server.on("GET", "/market/ZZZ/candles", Reply::error(500, "SERVER_ERROR", "Down"));
    api.server.on("GET", "/companies/search", Reply::data(Json::array()));
    api.server.on("GET", "/companies/MSFT", Reply::data({ { "ticker", "MSFT" }, { "name", "Microsoft" } }));
    api.server.on("GET", "/companies/ZZZ", Reply::error(404, "NOT_FOUND", "No company"));
    CorrelationResultsService service;

    EXPECT_EQ(awaitTask(service.getMainGraphData(QStringLiteral("AAPL"))).size(), 1u);
    // The range runs from 180 days before the pinned day up to that day.
    EXPECT_EQ(api.server.requests("GET", "/market/AAPL/candles")[0].query, "startDate=2025-07-17&endDate=2026-01-13");
    // A failed candle request gives an empty chart rather than an error.
    EXPECT_TRUE(awaitTask(service.getMainGraphData(QStringLiteral("ZZZ"))).empty());

    EXPECT_EQ(awaitTask(service.updateCompanyData(QStringLiteral("MSFT")))->name, "Microsoft");
    // A 404 yields a minimal company named after its ticker and created at the pinned time.
    const CompanyRef minimal = awaitTask(service.updateCompanyData(QStringLiteral("ZZZ")));
    EXPECT_EQ(minimal->name, "ZZZ");
    EXPECT_EQ(minimal->ticker, "ZZZ");
    EXPECT_EQ(minimal->createdAt, clock.now());

    // A 500 from the correlation service gives an empty list.
    EXPECT_TRUE(awaitTask(
        service.getCorrelationData(QStringLiteral("TLT"), QStringLiteral("close_spearman"), QStringLiteral("AAPL")))
                    .empty());
    EXPECT_EQ(CorrelationResultsService::getDefaultCorrelationTickers(),
        (QStringList { "TLT", "SPY", "QQQ", "IWM", "DIA", "USO", "GLD", "VIX", "EEM", "EFA" }));
}
