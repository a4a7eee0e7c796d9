/*
 * Checks how TradeLog reads and writes its JSON record, which fields it reads leniently or
 * strictly, how it formats amounts and actions, and its today test against a pinned clock. Each
 * test starts from its own copy of the full record in logJson, changes one part, then checks what
 * fromJson, toJson and the display methods give. PinnedClock fixes "now" for as long as it lives,
 * so the tests that depend on the time create it before calling fromJson.
 */
#include "app/core/errors.h"
#include "app/models/trading/journal/trade_log.h"
#include "support/json_keys.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

namespace
{
// Built fresh on each call, so every test can edit its own copy; it holds every key toJson writes.
Json logJson()
{
    return Json::parse(R"({"id": "log1", "createdAt": "2024-03-01T12:00:00.000Z",
        "updatedAt": "2024-03-01T12:00:00.000Z", "userId": "u1", "ticker": "AAPL", "action": "buy",
        "quantity": 10, "price": 182.5, "totalValue": 1825, "commission": 1.5, "notes": "starter",
        "executedAt": "2024-03-01T14:30:00.000Z"})");
}
} // namespace

TEST(TradeLog, ReadsAndWritesEveryKey)
{
    const TradeLog log = TradeLog::fromJson(logJson());
    EXPECT_EQ(log.id, "log1");
    EXPECT_EQ(log.quantity, 10);
    EXPECT_EQ(log.totalValue, 1825.0);
    EXPECT_EQ(log.executedAt, DateTime::utc(2024, 3, 1, 14, 30));
    // The written record is expected to match the input except that totalValue comes back as the
    // floating value 1825.0.
    Json expected = logJson();
    expected["totalValue"] = 1825.0;
    EXPECT_EQ(log.toJson(), expected);
    // Besides the values, the written keys must match the input's keys as jsonKeys lists them.
    EXPECT_EQ(jsonKeys(log.toJson()), jsonKeys(logJson()));
}

TEST(TradeLog, AmountsAndTimesReadLeniently)
{
    // Pinned before fromJson, so the missing executedAt and the numeric createdAt below both
    // become this instant.
    const DateTime now = DateTime::local(2024, 3, 1, 9, 15);
    const PinnedClock clock(now);
    Json json = logJson();
    // A price in numeric text reads as 12.5; a total that is not a number reads as 0; a commission
    // that is not a number leaves the optional empty.
    json["price"] = "12.5";
    json["totalValue"] = "n/a";
    json["commission"] = "none";
    json.erase("notes");
    json.erase("executedAt");
    // createdAt given as a number rather than text is expected to fall back to now, like the
    // missing executedAt.
    json["createdAt"] = 1709294400000;
    const TradeLog log = TradeLog::fromJson(json);
    EXPECT_EQ(log.price, 12.5);
    EXPECT_EQ(log.totalValue, 0.0);
    EXPECT_FALSE(log.commission);
    EXPECT_FALSE(log.notes);
    EXPECT_EQ(log.executedAt, now);
    EXPECT_EQ(log.createdAt, now);
    EXPECT_TRUE(log.isExecutedToday());
    const Json written = log.toJson();
    // Empty optionals are written as null rather than left out, so the key list stays that of the
    // full record.
    EXPECT_TRUE(written["commission"].is_null());
    EXPECT_TRUE(written["notes"].is_null());
    EXPECT_EQ(jsonKeys(written), jsonKeys(logJson()));

    // With no price key at all, the price reads as 0 and formats as $0.00.
    json.erase("price");
    EXPECT_EQ(TradeLog::fromJson(json).formattedPrice(), "$0.00");
}

TEST(TradeLog, RequiredFieldsFailTheRead)
{
    // quantity must be an integer, so 10.0, "10" and null fail; notes may be missing but fails
    // when it is a number.
    const std::pair<const char *, Json> cases[] = {
        { "quantity", 10.0 },
        { "quantity", "10" },
        { "quantity", nullptr },
        { "id", 1 },
        { "userId", nullptr },
        { "ticker", Json::array() },
        { "action", nullptr },
        { "notes", 5 },
    };
    for (const auto &[key, value] : cases) {
        Json json = logJson();
        json[key] = value;
        EXPECT_THROW(TradeLog::fromJson(json), TypeError) << key << " = " << value.dump();
    }
    // A root that is not an object also fails.
    EXPECT_THROW(TradeLog::fromJson(Json::array()), TypeError);
}

TEST(TradeLog, DisplayTexts)
{
    TradeLog log = TradeLog::fromJson(logJson());
    // Two decimals are expected; 12.345 is shown as $12.35.
    log.price = 12.345;
    log.totalValue = 100;
    EXPECT_EQ(log.formattedPrice(), "$12.35");
    EXPECT_EQ(log.formattedTotalValue(), "$100.00");
    EXPECT_EQ(log.formattedCommission(), "$1.50");
    log.commission.reset();
    EXPECT_EQ(log.formattedCommission(), std::nullopt);
    // With no commission the net value is the total alone.
    EXPECT_EQ(log.formattedNetValue(), "$100.00");
    log.totalValue = -40;
    // A negative amount keeps its sign after the dollar sign: $-40.00.
    EXPECT_EQ(log.formattedNetValue(), "$-40.00");

    // A purchase costs the total plus the commission, a sale brings the total less it.
    struct Case {
        const char *action, *display;
        bool isBuy;
        const char *net;
    };
    // Only "buy" in any letter case counts as isBuy. The *_to_* actions are shown as spaced words
    // with the later ones in lower case, and unknown actions are shown unchanged. The net value
    // follows the leading word: buy_to_* gives 100 + 1.5 = $101.50, and sell, *_to_* sells and
    // "transfer" give 100 - 1.5 = $98.50.
    const Case cases[] = {
        { "BUY", "Buy", true, "$101.50" },
        { "buy", "Buy", true, "$101.50" },
        { "Sell", "Sell", false, "$98.50" },
        { "Buy_To_Open", "Buy to Open", false, "$101.50" },
        { "buy_to_close", "Buy to Close", false, "$101.50" },
        { "SELL_TO_OPEN", "Sell to Open", false, "$98.50" },
        { "sell_to_close", "Sell to Close", false, "$98.50" },
        { "transfer", "transfer", false, "$98.50" },
        { "Transfer", "Transfer", false, "$98.50" },
    };
    log.totalValue = 100;
    log.commission = 1.5;
    for (const Case &c : cases) {
        log.action = c.action;
        EXPECT_EQ(log.actionDisplay(), c.display) << c.action;
        EXPECT_EQ(log.isBuy(), c.isBuy) << c.action;
        EXPECT_EQ(log.formattedNetValue(), c.net) << c.action;
    }
}

TEST(TradeLog, ExecutedTodayComparesTheEntrysOwnCalendarDate)
{
    // Late evening on March 1, so a date one day off would show up.
    const PinnedClock clock(DateTime::local(2024, 3, 1, 23, 30));
    TradeLog log = TradeLog::fromJson(logJson());
    // Just after local midnight on the same date still counts as today.
    log.executedAt = DateTime::local(2024, 3, 1, 0, 5);
    EXPECT_TRUE(log.isExecutedToday());
    log.executedAt = DateTime::local(2024, 2, 29, 23, 59);
    EXPECT_FALSE(log.isExecutedToday());
    // A UTC time on March 1 counts; its date is taken in the entry's own zone, as the test name
    // says.
    log.executedAt = DateTime::utc(2024, 3, 1, 2);
    EXPECT_TRUE(log.isExecutedToday());
    // Same month and day in another year does not count.
    log.executedAt = DateTime::utc(2023, 3, 1, 2);
    EXPECT_FALSE(log.isExecutedToday());
}
