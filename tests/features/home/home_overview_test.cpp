/*
 * Tests the HomeOverview helpers behind the chart and the returns table. selectedCandles picks a
 * fund's candles, keeping the latest per day, oldest first. fundReturns turns one fund's candles
 * and a given "now" into day, week and month cells of text and colour. returns gathers all three
 * funds' cells only once each has candles. candle and tradingDays build inputs with chosen dates,
 * closes and day changes, and dash is the cell expected when a figure cannot be computed.
 */
#include "app/features/home/blocs/home_overview.h"
#include "app/features/home/blocs/home_state.h"
#include "app/widgets/charts/core/chart_colors.h"

#include <gtest/gtest.h>

namespace
{
using HomeOverview::ReturnCell;

// Every candle is tagged SPY whatever list it goes into, so the helpers are shown to pick by state
// field, not by ticker.
Candle candle(const DateTime &date, double close, std::optional<double> changePercent = std::nullopt)
{
    Candle result;
    result.ticker = QStringLiteral("SPY");
    result.date = date;
    result.close = close;
    result.changePercent = changePercent;
    return result;
}

// Weekdays only, 16:00 UTC, closing at 100 + the day's number in the month's run.
QList<Candle> tradingDays(const DateTime &from, const DateTime &to)
{
    QList<Candle> result;
    double close = 100;
    for (DateTime day = from; !day.isAfter(to); day = day.addDays(1)) {
        // Weekday numbers above 5 are skipped, and each kept day has a 0.5 day change.
        if (day.fields().weekday <= 5)
            result.append(candle(day, close++, 0.5));
    }
    return result;
}

const ReturnCell dash { QStringLiteral("—"), ChartColors::grey };

TEST(HomeOverview, SelectedCandlesKeepTheLatestOfEachDayOldestFirst)
{
    HomeStateV2 state;
    state.candlesSPY = { candle(DateTime::utc(2026, 3, 4, 20), 3),
        candle(DateTime::utc(2026, 3, 2, 16), 1),
        candle(DateTime::utc(2026, 3, 4, 15), 2),
        candle(DateTime::utc(2026, 3, 3, 16), 4),
        candle(DateTime::utc(2026, 3, 3, 16), 5) };
    state.candlesQQQ = { candle(DateTime::utc(2026, 3, 2, 16), 9) };

    QList<double> closes;
    for (const Candle &c : HomeOverview::selectedCandles(state, QStringLiteral("SPY")))
        closes.append(c.close);
    // 4 March keeps its 20:00 candle; of two equal 3 March candles the first stays.
    EXPECT_EQ(closes, (QList<double> { 1, 4, 3 }));

    EXPECT_EQ(HomeOverview::selectedCandles(state, QStringLiteral("QQQ")).size(), 1);
    EXPECT_TRUE(HomeOverview::selectedCandles(state, QStringLiteral("IWM")).isEmpty());
    EXPECT_EQ(HomeOverview::selectedCandles(state, QStringLiteral("DIA")).size(), 3) << "anything else is SPY";
}

TEST(HomeOverview, ReturnsReferToTheLastCandleAtOrBeforeTheTarget)
{
    // Now is Monday 16 March 2026 18:00; 7 days back is Monday 9 March 18:00, after that day's 16:00
    // candle; 30 days back is Saturday 14 February, so Friday 13 February is the reference.
    const DateTime now = DateTime::utc(2026, 3, 16, 18);
    QList<Candle> candles = tradingDays(DateTime::utc(2026, 2, 2, 16), DateTime::utc(2026, 3, 16, 16));
    // The newest candle's change becomes the day cell, and a negative change is red.
    candles.last().changePercent = -0.25;
    const auto closeOn = [&](int month, int day) {
        for (const Candle &c : candles) {
            if (c.date.month() == month && c.date.day() == day)
                return c.close;
        }
        ADD_FAILURE() << "no candle on " << month << "/" << day;
        return 0.0;
    };
    const double current = candles.last().close;
    // Expected text is the change from the reference close in percent with two decimals: from 100
    // to 110 gives 10.00%.
    const auto percent = [&](double reference) -> QString {
        return QString::number((current - reference) / reference * 100, 'f', 2) + QLatin1Char('%');
    };

    // Newest first or not, the same answer.
    std::reverse(candles.begin(), candles.end());
    const auto returns = HomeOverview::fundReturns(QStringLiteral("SPY"), candles, now);
    EXPECT_EQ(returns.day, (ReturnCell { QStringLiteral("-0.25%"), ChartColors::red }));
    EXPECT_EQ(returns.week, (ReturnCell { percent(closeOn(3, 9)), ChartColors::green }));
    EXPECT_EQ(returns.month, (ReturnCell { percent(closeOn(2, 13)), ChartColors::green }));
}

TEST(HomeOverview, MissingFiguresReadAsADashNotAsZero)
{
    const DateTime now = DateTime::utc(2026, 3, 16, 18);
    // All within the last 7 days, the newest without changePercent.
    const QList<Candle> recent
        = { candle(DateTime::utc(2026, 3, 12, 16), 100, 1.0), candle(DateTime::utc(2026, 3, 13, 16), 101) };
    const auto returns = HomeOverview::fundReturns(QStringLiteral("QQQ"), recent, now);
    // The newest candle lacks changePercent, so the day is a dash. No candle lies at or before 7
    // or 30 days back, so week and month are dashes too.
    EXPECT_EQ(returns.day, dash);
    EXPECT_EQ(returns.week, dash);
    EXPECT_EQ(returns.month, dash);

    // A reference close of 0 gives no return either; a flat month is 0.00% in red.
    const QList<Candle> flat = { candle(DateTime::utc(2026, 2, 1, 16), 0),
        candle(DateTime::utc(2026, 3, 8, 16), 50),
        candle(DateTime::utc(2026, 3, 16, 16), 50, 0.0) };
    // Week compares the 50 close with the current 50, while the month reference closes at 0 and
    // cannot be divided by.
    const auto flatReturns = HomeOverview::fundReturns(QStringLiteral("IWM"), flat, now);
    EXPECT_EQ(flatReturns.day, (ReturnCell { QStringLiteral("0.00%"), ChartColors::red }));
    EXPECT_EQ(flatReturns.week, (ReturnCell { QStringLiteral("0.00%"), ChartColors::red }));
    EXPECT_EQ(flatReturns.month, dash);
}

TEST(HomeOverview, ReturnsWaitForAllThreeFunds)
{
    const DateTime now = DateTime::utc(2026, 3, 16, 18);
    HomeStateV2 state;
    state.candlesSPY = { candle(DateTime::utc(2026, 3, 13, 16), 100, 1.0) };
    state.candlesIWM = state.candlesSPY;
    // SPY and IWM alone are not enough, so no returns come back.
    EXPECT_FALSE(HomeOverview::returns(state, now).has_value());

    state.candlesQQQ = state.candlesSPY;
    const auto returns = HomeOverview::returns(state, now);
    ASSERT_TRUE(returns.has_value());
    ASSERT_EQ(returns->size(), 3);
    // Cells come out in SPY, QQQ, IWM order, whatever order the lists were filled.
    EXPECT_EQ((*returns)[0].fund, "SPY");
    EXPECT_EQ((*returns)[1].fund, "QQQ");
    EXPECT_EQ((*returns)[2].fund, "IWM");
}
} // namespace
