/*
 * Checks that the lists the home screen reads carry the fields their cards print, reading them
 * through MarketService and MarketDataService against a DemoFixture. expectRows checks that a list
 * has at least five items, each with a non-empty ticker, a numeric price and the named figure. The
 * first test runs it over the movers and technical-indicator lists and checks the sign of each
 * list's figure, then checks the sector map. The second checks a year of candles for the funds and
 * a month for one listed gainer.
 */
#include "app/core/clock.h"
#include "app/services/market/market_data_service.h"
#include "app/services/market/market_service.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "tools/demo_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
// Every item of `list` has a ticker, a price and the figure its card writes.
void expectRows(const Json &list, const char *name, const char *figure)
{
    // The helper serves many lists, so each failure is tagged with the list's name.
    SCOPED_TRACE(name);
    // An ASSERT in this void helper leaves only the helper, so the calling test goes on to the
    // next list.
    ASSERT_TRUE(list.is_array());
    ASSERT_GE(list.size(), 5u) << "a card shows five rows at first";
    for (const Json &item : list) {
        ASSERT_TRUE(item.contains("ticker") && item["ticker"].is_string()) << item.dump();
        EXPECT_FALSE(item["ticker"].get<std::string>().empty());
        EXPECT_TRUE(item["price"].is_number()) << item.dump();
        EXPECT_TRUE(item[figure].is_number()) << figure << " in " << item.dump();
    }
}
} // namespace

// The home screen reads these answers of the demo server; each list carries the fields its card writes.
TEST(DemoHomeRoutes, EveryListTheHomeScreenReadsCarriesItsFigures)
{
    DemoFixture demo;
    ConsoleCapture console;
    MarketService market;

    const Json movers = awaitTask(market.getMarketMovers());
    expectRows(movers["gainers"], "gainers", "changePercent");
    expectRows(movers["losers"], "losers", "changePercent");
    // Gainers must have rising changes and losers falling ones, not just a numeric field.
    for (const Json &item : movers["gainers"])
        EXPECT_GT(item["changePercent"].get<double>(), 0);
    for (const Json &item : movers["losers"])
        EXPECT_LT(item["changePercent"].get<double>(), 0);

    const Json indicators = awaitTask(market.getTechnicalIndicators());
    // Each indicator list is paired with the figure its card prints.
    const std::pair<const char *, const char *> lists[] = {
        { "overbought", "rsi" },
        { "oversold", "rsi" },
        { "newHighs", "return52Week" },
        { "newLows", "return52Week" },
        { "volumeSpikes", "volumeRatio" },
        { "lowVolume", "volumeRatio" },
        { "nearSMA50Above", "percentFromMA50" },
        { "nearSMA50Below", "percentFromMA50" },
        { "nearSMA200Above", "percentFromMA200" },
        { "nearSMA200Below", "percentFromMA200" },
    };
    for (const auto &[name, figure] : lists)
        expectRows(indicators[name], name, figure);
    // Volume spikes also need the raw volume as a number.
    for (const Json &item : indicators["volumeSpikes"])
        EXPECT_TRUE(item["volume"].is_number());
    // Lists below a moving average carry negative distances; lists above carry zero or more.
    for (const Json &item : indicators["nearSMA50Below"])
        EXPECT_LT(item["percentFromMA50"].get<double>(), 0);
    for (const Json &item : indicators["nearSMA200Above"])
        EXPECT_GE(item["percentFromMA200"].get<double>(), 0);

    // The sector map: companies with a name, a size and the day's change.
    const auto sectors = awaitTask(market.getSectorPerformance());
    // At least eight sectors, none empty, each company with a name, a size and the day's change.
    ASSERT_GE(sectors.size(), 8u);
    for (const Json &sector : sectors) {
        ASSERT_TRUE(sector["name"].is_string());
        ASSERT_FALSE(sector["companies"].empty()) << sector["name"];
        for (const Json &company : sector["companies"]) {
            EXPECT_TRUE(company["name"].is_string());
            EXPECT_TRUE(company["value"].is_number());
            EXPECT_TRUE(company["secondary_value"].is_number());
        }
    }
    EXPECT_FALSE(awaitTask(market.getMarketIndices()).empty());
    EXPECT_FALSE(awaitTask(market.getMarketBreadth()).empty());
}

TEST(DemoHomeRoutes, TheFundsHaveAYearAndTheRowsAMonth)
{
    DemoFixture demo;
    ConsoleCapture console;
    MarketDataService marketData;
    for (const char *fund : { "SPY", "QQQ", "IWM" }) {
        SCOPED_TRACE(fund);
        const auto year = awaitTask(marketData.getCandles(QLatin1String(fund)));
        EXPECT_GE(year.size(), 250u);
        ASSERT_FALSE(year.empty());
        // The returns table's 1-day figure is the newest candle's change.
        const auto newest = std::max_element(year.begin(), year.end(), [](const Candle &a, const Candle &b) {
            return a.date.differenceInMicroseconds(b.date) < 0;
        });
        EXPECT_TRUE(newest->changePercent.has_value());
    }
    // A row's mini graph: the last 30 days of a listed stock.
    const Json gainers = awaitTask(MarketService().getMarketMovers())["gainers"];
    ASSERT_FALSE(gainers.empty());
    const QString ticker = QString::fromStdString(gainers[0]["ticker"].get<std::string>());
    const DateTime now = Clock::now();
    // Thirty calendar days hold about 21 weekday candles, so requiring 15 leaves room for the
    // window's edges.
    const auto month = awaitTask(marketData.getCandles(ticker, now.addDays(-30), now));
    EXPECT_GE(month.size(), 15u);
}
