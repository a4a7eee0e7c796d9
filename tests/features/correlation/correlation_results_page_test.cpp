/*
 * Checks the results page against the holder. It covers how the page reads its open arguments,
 * which part of the searched ticker's candles it charts with moving averages, and how it lays out
 * the strongest matches once a search ends. PageServer supplies 200 daily candles for the searched
 * ticker and a chosen number of TLT matches. Each test attaches the page to a holder with
 * setCubit, opens it and waits for the Content status before reading the page.
 */
#include "app/features/correlation/widgets/correlation_results_page.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/market_replies.h"
#include "support/scoped_environment_variable.h"
#include "support/tracked_events.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

using Reply = TestServer::Reply;

namespace
{
// The REST server with Apple's 200 daily candles and a few for every instrument, and the correlation
// service answering TLT with `matches` matches (growth by turns 2.5, -1.5, 0.5) and the others none.
struct PageServer {
    ApiTestContext api;
    TestServer correlation { QStringLiteral("/correlation") };
    ScopedEnvironmentVariable url { "ORVANTIS_CORRELATION_BASE_URL", correlation.baseUrl().toUtf8() };

    explicit PageServer(int matches)
    {
        api.server.on("GET",
            "/companies/search",
            Reply::data(Json::array({ { { "ticker", "AAPL" }, { "name", "Apple Inc." } } })));
        // Daily candles from a fixed first day; the n-th day's close is 100 + n, which the average
        // check below relies on.
        Json apple = Json::array();
        const QDate first(2025, 6, 1);
        for (int day = 0; day < 200; ++day)
            apple.push_back(candleJson("AAPL", first.addDays(day).toString(Qt::ISODate).toStdString(), 100 + day));
        api.server.on("GET", "/market/AAPL/candles", Reply::data(apple));
        api.server.on("GET", "/market/TLT/candles", Reply::data(Json::array({ candleJson("TLT", "2019-01-02") })));
        Json betas = Json::array();
        // Beta falls by 0.01 per match, so the holder's strongest-first order is m = 0, 1, 2 and
        // so on; growth by m mod 3 gives 8 bullish matches of 24.
        for (int m = 0; m < matches; ++m) {
            const double growth = m % 3 == 0 ? 2.5 : m % 3 == 1 ? -1.5 : 0.5;
            betas.push_back({ { "symbol", "AAPL" },
                { "second_ticker", "TLT" },
                { "start_date", std::to_string(1990 + m) + "-02-01" },
                // Later matches end earlier: the moves' order by target date is not the matches' order.
                { "end_date", std::to_string(1990 + m) + "-05-01" },
                { "target_date", std::to_string(2030 - m) + "-06-01" },
                { "beta", 0.99 - 0.01 * m },
                { "prediction_growth_percent", growth },
                { "prediction_bullish", growth > 1 },
                { "prediction_bearish", growth < -1 } });
        }
        // The first correlation request, for TLT, gets the matches; the nine after it get none.
        QList<Reply> replies { Reply::json({ { "betas", betas } }) };
        for (int k = 1; k < 10; ++k)
            replies.append(Reply::json({ { "betas", Json::array() } }));
        correlation.on("POST", "/get_correlation", replies);
    }
};

// Reads role Qt::UserRole + 1 of each row; the test compares these values with the matches' ids.
QStringList cellTitlesAndKeys(CorrelationResultsPage &page)
{
    QStringList keys;
    for (int row = 0; row < page.cells()->count(); ++row)
        keys.append(page.cells()->data(page.cells()->index(row), Qt::UserRole + 1).toString());
    return keys;
}
} // namespace

TEST(CorrelationResultsPage, WithoutATextTickerTheHolderSaysSoAndTheOpeningCountsOnce)
{
    // No arguments, a numeric ticker and a map without "ticker" all count as having no ticker.
    const QVariant cases[] = { QVariant(), QVariantMap { { "ticker", 42 } }, QVariantMap { { "other", "AAPL" } } };
    for (const QVariant &arguments : cases) {
        ApiTestContext api;
        TrackedEvents events;
        CorrelationResultsCubit cubit;
        CorrelationResultsPage page;
        page.setCubit(&cubit);
        // Until it is opened, the page reports Loading.
        EXPECT_EQ(page.status(), ScreenStatus::Loading);
        page.open(arguments);
        EXPECT_EQ(page.status(), ScreenStatus::Error);
        EXPECT_EQ(page.errorText(), "Error: Ticker cannot be empty");
        // The opening is tracked once even though the holder fails.
        EXPECT_EQ(events.named("Screen Open").size(), 1);
        EXPECT_EQ(events.named("Screen Open").value(0).value("screen"), "Correlation Results");
    }
}

TEST(CorrelationResultsPage, ReadsTheTickerOnceAndShowsTheLastCandlesWithTheirAverages)
{
    PageServer server(0);
    TrackedEvents events;
    CorrelationResultsCubit cubit;
    CorrelationResultsPage page;
    page.setCubit(&cubit);
    page.open(QVariantMap { { "ticker", "AAPL" } });
    // The second open, with another ticker, is ignored: the holder keeps the first.
    page.open(QVariantMap { { "ticker", "MSFT" } });
    awaitCondition([&] { return page.status() == ScreenStatus::Content; });
    EXPECT_EQ(cubit.state().ticker, "AAPL");
    EXPECT_EQ(events.named("Screen Open").size(), 1);
    EXPECT_EQ(page.introTitle(), "Historical correlation AAPL with other instruments");
    EXPECT_EQ(page.graphTitle(), "Current graph: AAPL");

    const CandleEntities &all = cubit.state().mainGraphData;
    ASSERT_EQ(all.size(), 200u);
    const auto shown = page.mainCandles().records();
    // The chart drops the oldest 30 of the 200 candles, so its first candle is index 30.
    ASSERT_EQ(shown.size(), 170u);
    EXPECT_EQ(shown.front().time, all[30].time);
    // Averages over the whole history: the first shown candle's 5-day mean is of closes 126 to 130.
    ASSERT_TRUE(shown.front().maValues);
    EXPECT_DOUBLE_EQ((*shown.front().maValues)[0], 128);
    // The highlight starts 70 candles before the end, at index 130 of 200.
    EXPECT_EQ(page.highlightFrom(), all[130].time);

    // A state of the same candles keeps the chart's list (and so its scroll).
    const auto before = page.mainCandles();
    page.chooseStrategy(QStringLiteral("close_default"));
    EXPECT_EQ(page.selectedStrategy(), "close_default");
    EXPECT_TRUE(page.mainCandles() == before);
    // An empty strategy is ignored and the previous choice stays.
    page.chooseStrategy(QString());
    EXPECT_EQ(page.selectedStrategy(), "close_default");
    // Strategies stay visible while no search has run.
    EXPECT_TRUE(page.showStrategies());
}

TEST(CorrelationResultsPage, TwentyStrongestCellsInTheHoldersOrder)
{
    PageServer server(24);
    CorrelationResultsCubit cubit;
    CorrelationResultsPage page;
    // Fatal mode aborts the test on any inconsistent model signal while the cells change.
    QAbstractItemModelTester tester(page.cells(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    page.setCubit(&cubit);
    page.open(QVariantMap { { "ticker", "AAPL" } });
    awaitCondition([&] { return page.status() == ScreenStatus::Content; });
    page.start();
    EXPECT_TRUE(page.showProgress());
    // Right after start, the line names TLT as the second of the eleven tickers.
    EXPECT_EQ(page.progressLine(), "Looking for correlations AAPL:TLT (2/11)...");
    awaitCondition([&] { return !cubit.state().isLoading; });

    EXPECT_TRUE(page.showResults());
    EXPECT_FALSE(page.showProgress());
    EXPECT_FALSE(page.showStrategies());
    EXPECT_EQ(page.moreLine(), "Showing top 20 correlations out of 24 total");
    EXPECT_EQ(page.allMoves().size(), 24);
    // 8 of the 24 matches grow 2.5 (m = 0, 3, …, 21), which is 33.33%; every bearish one falls
    // 1.5.
    EXPECT_EQ(page.bullishShare(), "8/24 (33.33%)");
    EXPECT_EQ(page.bearishAverage(), "Average decline: -1.50%");
    // The moves run by target date; the cells keep the holder's order (strongest first).
    EXPECT_EQ(page.allMoves().first().toMap().value("code"), "TLT_2013");
    const QList<Correlation> &matches = cubit.state().correlations;
    QStringList expected;
    for (const Correlation &match : matches.mid(0, 20))
        expected.append(match.id);
    EXPECT_EQ(cellTitlesAndKeys(page), expected);
    // The strongest match is m = 0, which started in 1990.
    EXPECT_EQ(matches.first().startDate.year(), 1990);

    // The page returns a new cell holder that the caller owns; an unknown id gives null.
    std::unique_ptr<CorrelationCellCubit> cell(page.cellCubit(expected.first()));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->state().isWaiting());
    EXPECT_EQ(page.cellCubit(QStringLiteral("unknown")), nullptr);
}
