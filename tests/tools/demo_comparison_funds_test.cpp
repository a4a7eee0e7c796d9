/*
 * Tests the demo price histories of the comparison funds. Their daily returns must correlate with
 * SPY inside a band for each ticker, and each history must start on the first history day and stay
 * above zero. Each default comparison instrument must also yield candles and AAPL correlation
 * matches from the demo server.
 */
#include "app/services/analysis/analysis_service.h"
#include "app/services/market/market_data_service.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/scoped_environment_variable.h"
#include "tools/demo_fixture.h"
#include "tools/market_data/price_history.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace
{
// Pearson correlation of two tickers' daily close-to-close returns over the whole history.
double returnCorrelation(const std::string &a, const std::string &b)
{
    // Both histories end on the same fixed day, so results do not depend on when the test runs,
    // and equal lengths let returns pair up by index.
    const int64_t lastDay = MarketData::daysFromCivil({ 2026, 3, 10 });
    const auto first = MarketData::dailyBars(a, lastDay), second = MarketData::dailyBars(b, lastDay);
    EXPECT_TRUE(first && second && first->size() == second->size());
    std::vector<double> x, y;
    for (size_t i = 1; i < first->size(); ++i) {
        // Log returns: a close going from 100 to 102 gives ln(1.02), about 0.0198, and n bars give
        // n-1 returns.
        x.push_back(std::log((*first)[i].close / (*first)[i - 1].close));
        y.push_back(std::log((*second)[i].close / (*second)[i - 1].close));
    }
    const double mx = std::accumulate(x.begin(), x.end(), 0.0) / double(x.size());
    const double my = std::accumulate(y.begin(), y.end(), 0.0) / double(y.size());
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    // Covariance over the product of the standard deviations; the 1/n factors cancel, so the raw
    // sums are enough, and the result lies between -1 and 1.
    return sxy / std::sqrt(sxx * syy);
}
} // namespace

// Bonds and volatility move against the market, gold hardly with it, oil and foreign shares with it.
TEST(DemoComparisonFunds, EachMovesWithTheMarketItsOwnWay)
{
    // The correlation must fall strictly inside each ticker's band; for example TLT must lie
    // between -0.6 and -0.15.
    struct Case {
        const char *ticker;
        double low, high;
    } cases[] = {
        { "TLT", -0.6, -0.15 },
        { "VIX", -0.95, -0.6 },
        { "GLD", -0.1, 0.25 },
        { "USO", 0.25, 0.6 },
        { "EEM", 0.55, 0.95 },
        { "EFA", 0.6, 0.95 },
    };
    for (const Case &c : cases) {
        const double correlation = returnCorrelation(c.ticker, "SPY");
        EXPECT_GT(correlation, c.low) << c.ticker;
        EXPECT_LT(correlation, c.high) << c.ticker;
        const auto bars = MarketData::dailyBars(c.ticker, MarketData::daysFromCivil({ 2026, 3, 10 }));
        // Each history must begin on the shared first history day, and no bar may have a low at or
        // below zero.
        EXPECT_EQ(bars->front().day, MarketData::historyStartDay()) << c.ticker;
        for (const MarketData::Bar &bar : *bars)
            ASSERT_GT(bar.low, 0.0) << c.ticker;
    }
}

// Every instrument a similar-chart search of AAPL compares with has candles and matches.
TEST(DemoComparisonFunds, AppleIsComparedWithEveryDefaultInstrument)
{
    DemoFixture demo;
    const ScopedEnvironmentVariable correlationUrl("ORVANTIS_CORRELATION_BASE_URL",
        "http://127.0.0.1:" + QByteArray::number(demo.server.serverPort()) + DemoServer::correlationPrefix);
    ConsoleCapture console;
    AnalysisService analysis;
    MarketDataService market;

    for (const char *ticker : { "TLT", "SPY", "QQQ", "IWM", "DIA", "USO", "GLD", "VIX", "EEM", "EFA" }) {
        const QString second = QString::fromLatin1(ticker);
        // There is no bar for 1 January 2019, so the first candle in the range is 2 January.
        const auto candles = awaitTask(market.getCandles(second, DateTime::utc(2019, 1, 1), DateTime::utc(2019, 3, 1)));
        ASSERT_FALSE(candles.empty()) << ticker;
        EXPECT_EQ(candles.front().date, DateTime::utc(2019, 1, 2)) << ticker;
        const auto matches
            = awaitTask(analysis.getCorrelationData(second, QStringLiteral("close_spearman"), QStringLiteral("AAPL")));
        ASSERT_FALSE(matches.empty()) << ticker;
        for (const Correlation &match : matches) {
            EXPECT_EQ(match.secondTicker, second);
            EXPECT_TRUE(match.startDate.isBefore(match.endDate)) << ticker;
        }
    }
}
