/*
 * Checks the texts the journal shows for a trade: JournalTradeTexts for the strategy title, status
 * and detail rows, JournalTradeRow for the log card, and TradeCellRow for the trades list. Each
 * test builds a Trade by laying a few JSON fields over a base trade, then compares whole strings,
 * so any change to wording, row order or number format shows up here. The fixture pins the time
 * zone to New York and the clock to 2024-03-20 15:30 local, which keeps day counts such as "21
 * days left" and "3 weeks" stable.
 */
#include "app/features/trading/blocs/journal_trade_texts.h"
#include "app/features/trading/widgets/journal_trade_row.h"
#include "app/features/trading/widgets/trade_cell_row.h"

#include "support/journal_replies.h"
#include "support/pinned_clock.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

namespace
{
using JournalReplies::tradeJson;

// Starts from the base trade JSON and overwrites each top-level key given, so a case names only
// what it tests. A key such as "legs" is replaced whole, not merged, and every key left out keeps
// its base value.
Trade trade(Json fields)
{
    Json json = tradeJson("t1");
    for (auto it = fields.begin(); it != fields.end(); ++it)
        json[it.key()] = it.value();
    return Trade::fromJson(json);
}

// "title=value" of each row, with " (subtitle)" when there is one.
QStringList texts(const QList<DetailRow> &rows)
{
    QStringList result;
    // A row with no subtitle adds nothing after its value, so an expected text without parentheses
    // also checks that the subtitle is absent.
    for (const DetailRow &row : rows)
        result << row.title + u'=' + row.value
                + (row.subtitle ? QStringLiteral(" (") + *row.subtitle + u')' : QString());
    return result;
}

// A one-contract short iron condor: bought 480 put and 540 call, sold 490 put and 530 call. Its
// net credit is 2.45 + 2.2 - 1.1 - 0.75 = 2.80, which is the entry price the open-trade test gives
// it.
Json condorLegs()
{
    const auto leg = [](const char *action, const char *type, double strike, double premium) {
        return Json { { "id", std::string("l") + std::to_string(int(strike)) },
            { "action", action },
            { "quantity", 1 },
            { "optionType", type },
            { "strike", strike },
            { "premium", premium },
            { "expiration", "2024-04-10T20:00:00.000Z" } };
    };
    return Json::array({ leg("BUY", "PUT", 480, 1.1),
        leg("SELL", "PUT", 490, 2.45),
        leg("SELL", "CALL", 530, 2.2),
        leg("BUY", "CALL", 540, 0.75) });
}

// Members are built in declaration order, so the New York zone is already in force when
// DateTime::local reads the pinned moment.
class JournalTradeTextsTest : public testing::Test
{
protected:
    ScopedTimeZone zone { "America/New_York" };
    PinnedClock clock { DateTime::local(2024, 3, 20, 15, 30) };
};
} // namespace

TEST_F(JournalTradeTextsTest, TheTitleIsTheKindsReadableName)
{
    struct Case {
        Json fields;
        const char *title;
    };
    // A known kind gives its own name even over a different strategyName, so SHORT_PUT reads
    // "Short Naked Put". An unknown kind yields to strategyName, then to the raw kind, and with
    // neither the title falls back to "Unknown Strategy".
    const Case cases[] = {
        { { { "strategyType", "SHORT_IRON_CONDOR" } }, "Short Iron Condor" },
        { { { "strategyType", "SHORT_PUT" }, { "strategyName", "Short Put" } }, "Short Naked Put" },
        { { { "strategyType", "MY_SPREAD" }, { "strategyName", "My Spread" } }, "My Spread" },
        { { { "strategyType", "MY_SPREAD" } }, "MY_SPREAD" },
        { { { "strategyName", "Long Stock" } }, "Long Stock" },
        { Json::object(), "Unknown Strategy" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(JournalTradeTexts::strategyTitle(trade(c.fields)), c.title) << c.fields.dump();
}

// A credit as the kind is opened; a debit spread sells a leg too.
TEST_F(JournalTradeTextsTest, CreditOrDebitAsTheKindIsOpened)
{
    const auto leg = [](const char *action, double strike) {
        return Json { { "id", std::string("l") + std::to_string(int(strike)) },
            { "action", action },
            { "quantity", 1 },
            { "optionType", "CALL" },
            { "strike", strike },
            { "premium", 1.0 },
            { "expiration", "2024-04-10T20:00:00.000Z" } };
    };
    const Json spread = Json::array({ leg("BUY", 67), leg("SELL", 77) });
    struct Case {
        const char *strategyType;
        Json legs;
        const char *price;
    };
    // Known kinds decide by their name, even though both spreads sell a leg; only the unknown kind
    // falls back to whether any leg is sold.
    const Case cases[] = {
        { "DEBIT_CALL_SPREAD", spread, "Debit" },
        { "CREDIT_CALL_SPREAD", Json::array({ leg("SELL", 67), leg("BUY", 77) }), "Credit" },
        { "SHORT_IRON_CONDOR", condorLegs(), "Credit" },
        { "MY_SPREAD", spread, "Credit" }, // unknown kind: it sells a leg
        { "MY_SPREAD", Json::array({ leg("BUY", 67) }), "Debit" },
    };
    for (const Case &c : cases) {
        const Trade made = trade({ { "strategyType", c.strategyType }, { "legs", c.legs }, { "entryPrice", 4.2 } });
        EXPECT_EQ(JournalTradeRow::of(made).priceTitle, c.price) << c.strategyType;
        // Index 2 is the Entry Price row, third after Status and Entry Date, so this check depends
        // on the row order.
        EXPECT_EQ(JournalTradeTexts::tradeData(made)[2].subtitle, QString(c.price) + QStringLiteral(" per share"))
            << c.strategyType;
    }
}

TEST_F(JournalTradeTextsTest, AnOpenTradesDataAndItsLogCard)
{
    const Trade condor = trade({ { "ticker", "SPY" },
        { "type", "MULTI_LEG" },
        { "strategyType", "SHORT_IRON_CONDOR" },
        { "entryPrice", 2.8 },
        { "entryCommission", 2.6 },
        { "entryFees", 0.04 },
        { "legs", condorLegs() },
        { "maxProfit", 2.8 },
        { "maxLoss", 7.2 },
        { "breakEvenPrices", { 487.2, 532.8 } },
        { "probabilityOfProfit", 63.9 },
        { "unrealizedPnl", -35.0 },
        { "unrealizedPnlPercent", -12.5 } });
    // Per-share figures are shown times 100 for the one contract: max profit 2.8 becomes $280.00
    // and max loss 7.2 becomes $720.00. No status is given, so the trade reads Open. The fees
    // appear as the commission row's subtitle, and 2024-04-10 is 21 days after the pinned
    // 2024-03-20.
    EXPECT_EQ(texts(JournalTradeTexts::tradeData(condor)),
        QStringList({ "Status=Open",
            "Entry Date=2024-03-01",
            "Entry Price=$2.80 (Credit per share)",
            "Contracts=1",
            "Entry Commission=$2.60 (Fees $0.04)",
            "Expiration=2024-04-10 (21 days left)",
            "Max Profit=$280.00",
            "Max Loss=$720.00",
            "Breakeven=$487.20, $532.80",
            "Probability of Profit=63.9%",
            "Unrealized P&L=-$35.00 (-12.50%)" }));
    EXPECT_EQ(JournalTradeTexts::tradeData(condor).last().tone, RowTone::Loss);

    const JournalTradeRow card = JournalTradeRow::of(condor);
    EXPECT_EQ(card.title, "Short Iron Condor");
    EXPECT_EQ(card.status, "OPEN");
    EXPECT_TRUE(card.isOpen);
    EXPECT_EQ(card.priceTitle, "Credit");
    EXPECT_EQ(card.price, "$280.00"); // what the position brought, beside the price per share
    EXPECT_EQ(card.priceDetail, "Credit $2.80 per share · 1 contract");
    EXPECT_EQ(card.endTitle, "Expires");
    EXPECT_EQ(card.endDay, "2024-04-10");
    EXPECT_EQ(card.pnlTitle, "Unrealized P&L");
    EXPECT_EQ(card.pnl, "-$35.00");
    EXPECT_EQ(card.pnlTone, "loss");
    // The trades list says when an open trade expires.
    EXPECT_EQ(TradeCellRow::of(condor).expiration, "3 weeks");
}

TEST_F(JournalTradeTextsTest, AFinishedTradeShowsItsExitAndRealisedResult)
{
    const Trade closed = trade({ { "status", "CLOSED" },
        { "strategyType", "SHORT_CALL" },
        { "entryPrice", 2.1 },
        { "legs",
            Json::array({ { { "id", "l1" },
                { "action", "SELL" },
                { "quantity", 1 },
                { "optionType", "CALL" },
                { "strike", 200.0 },
                { "premium", 2.1 },
                { "expiration", "2024-03-15T20:00:00.000Z" } } }) },
        { "exitDate", "2024-03-12T15:00:00.000Z" },
        { "exitPrice", 0.55 },
        { "exitCommission", 0.65 },
        { "closeReason", "PROFIT_TARGET" },
        { "realizedPnl", 153.7 },
        { "realizedPnlPercent", 73.2 },
        { "daysInTrade", 11 },
        { "exitNotes", "Bought back early." },
        { "unrealizedPnl", 12.0 } });
    // Once closed, the expiration loses its days left and the Unrealized row is gone, even though
    // the trade carries an unrealized 12.0. The exit price has a plain "Per share" subtitle,
    // PROFIT_TARGET reads "Profit Target", and a gain gets a plus sign.
    EXPECT_EQ(texts(JournalTradeTexts::tradeData(closed)),
        QStringList({ "Status=Closed",
            "Entry Date=2024-03-01",
            "Entry Price=$2.10 (Credit per share)",
            "Contracts=1",
            "Expiration=2024-03-15",
            "Breakeven=$202.10", // not carried: the sold call's strike and premium give it exactly
            "Exit Date=2024-03-12",
            "Exit Price=$0.55 (Per share)",
            "Exit Commission=$0.65",
            "Close Reason=Profit Target",
            "Days in Trade=11",
            "Exit Notes=Bought back early.",
            "Realized P&L=+$153.70 (+73.20%)" }));

    const JournalTradeRow card = JournalTradeRow::of(closed);
    EXPECT_EQ(card.status, "CLOSED");
    EXPECT_FALSE(card.isOpen);
    EXPECT_EQ(card.endTitle, "Closed");
    EXPECT_EQ(card.endDay, "2024-03-12");
    EXPECT_EQ(card.pnlTitle, "Realized P&L");
    EXPECT_EQ(card.pnl, "+$153.70");
    EXPECT_EQ(card.pnlTone, "gain");
    // In the trades list a finished trade shows its state and result where an open one shows its
    // time to expiry.
    EXPECT_EQ(TradeCellRow::of(closed).expiration, "Closed · +$153.70");

    // An expired trade without a figure, and an open one that has an exit.
    const JournalTradeRow expired = JournalTradeRow::of(trade({ { "status", "EXPIRED" } }));
    EXPECT_EQ(expired.status, "EXPIRED");
    EXPECT_EQ(expired.pnl, "-");
    EXPECT_EQ(expired.endDay, "-");
    // An exit date alone, with no status given, is enough for the status to read Closed.
    EXPECT_EQ(JournalTradeTexts::statusText(trade({ { "exitDate", "2024-03-12T15:00:00.000Z" } })), "Closed");
}

TEST_F(JournalTradeTextsTest, SharesAreCountedAndPricedPerShare)
{
    const Trade shares = trade({ { "type", "STOCK" },
        { "strategyName", "Long Stock" },
        { "entryPrice", 59.8 },
        { "quantity", 100 },
        { "legs", Json::array({ { { "id", "l1" }, { "action", "BUY" }, { "quantity", 100 }, { "premium", 59.8 } } }) },
        { "unrealizedPnl", 0.0 } });
    // A stock trade counts Shares rather than Contracts and has no expiration or breakeven row.
    // Its zero P&L shows as $0.00 with no sign, and with no percent given it has no subtitle.
    EXPECT_EQ(texts(JournalTradeTexts::tradeData(shares)),
        QStringList({ "Status=Open",
            "Entry Date=2024-03-01",
            "Entry Price=$59.80 (Per share)",
            "Shares=100",
            "Unrealized P&L=$0.00" }));
    const JournalTradeRow card = JournalTradeRow::of(shares);
    EXPECT_EQ(card.priceTitle, "Price");
    // Unlike the condor card's $280.00, this price is not multiplied out: $59.80 is the per-share
    // entry price, not the worth of 100 shares.
    EXPECT_EQ(card.price, "$59.80");
    EXPECT_EQ(card.priceDetail, "Price $59.80 per share · 100 shares");
    // A P&L of exactly zero takes neither the gain nor the loss tone.
    EXPECT_EQ(card.pnlTone, "");
    EXPECT_EQ(card.endDay, "-");
}
