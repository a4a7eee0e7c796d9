/*
 * Checks how TradeLogRow turns one trade log entry into display texts: the action label, the money
 * figures with commission and notes, and the local day of execution with whether it is today. Each
 * test pins the time zone and the clock first, so day and today are judged against a fixed local
 * moment rather than the machine's own.
 */
#include "app/features/trading/widgets/trade_log_row.h"

#include "support/pinned_clock.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

namespace
{
// Builds a buy of 10 at 5.00 worth 50.00, and the given fields override any of its keys, so each
// case states only what it changes.
TradeLog tradeLogRowEntry(Json fields)
{
    Json json = { { "id", "e1" },
        { "userId", "u1" },
        { "ticker", "AAPL" },
        { "action", "buy" },
        { "quantity", 10 },
        { "price", 5.0 },
        { "totalValue", 50.0 },
        { "executedAt", "2024-03-20T14:00:00.000Z" } };
    for (auto it = fields.begin(); it != fields.end(); ++it)
        json[it.key()] = it.value();
    return TradeLog::fromJson(json);
}
} // namespace

TEST(TradeLogRow, ShowsTheActionTheFiguresAndTheirAbsence)
{
    ScopedTimeZone zone("America/New_York");
    PinnedClock clock(DateTime::local(2024, 3, 20, 21, 0));

    const TradeLogRow buy = TradeLogRow::of(tradeLogRowEntry({ { "action", "BUY" } }));
    EXPECT_EQ(buy.action, "Buy");
    EXPECT_TRUE(buy.isBuy);
    EXPECT_EQ(buy.commission, "");
    EXPECT_EQ(buy.notes, "");
    EXPECT_EQ(buy.total, "$50.00");
    EXPECT_EQ(buy.net, "$50.00");
    // A buy's net adds the commission, 50.00 + 1.50 = 51.50, while the sell below takes it off,
    // 50.00 - 1.50 = 48.50.
    EXPECT_EQ(TradeLogRow::of(tradeLogRowEntry({ { "action", "buy" }, { "commission", 1.5 } })).net, "$51.50");

    const TradeLogRow sell = TradeLogRow::of(
        tradeLogRowEntry({ { "action", "sell_to_close" }, { "commission", 1.5 }, { "notes", "trim" } }));
    EXPECT_EQ(sell.action, "Sell to Close");
    EXPECT_FALSE(sell.isBuy);
    EXPECT_EQ(sell.commission, "$1.50");
    EXPECT_EQ(sell.net, "$48.50");
    EXPECT_EQ(sell.notes, "trim");
}

TEST(TradeLogRow, TheDayAndTodayAreLocal)
{
    ScopedTimeZone zone("America/New_York");
    PinnedClock clock(DateTime::local(2024, 3, 20, 21, 0));
    struct Case {
        const char *executedAt, *day;
        bool today;
    } const cases[] = {
        { "2024-03-20T14:00:00.000Z", "2024-03-20", true },
        // 22:30 local on the 20th is already the 21st in UTC.
        { "2024-03-21T02:30:00.000Z", "2024-03-20", true },
        // The same clock time yesterday.
        { "2024-03-20T01:00:00.000Z", "2024-03-19", false },
    };
    for (const Case &c : cases) {
        const TradeLogRow row = TradeLogRow::of(tradeLogRowEntry({ { "executedAt", c.executedAt } }));
        EXPECT_EQ(row.executedOn, c.day) << c.executedAt;
        EXPECT_EQ(row.isToday, c.today) << c.executedAt;
    }
}
