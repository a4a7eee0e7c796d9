/*
 * Tests StockTradeDialogCubit, which reads the dialog's quantity, price and commission as typed
 * text, builds the summary and checks each field. On addTrade it hands the entry to a
 * TradingCubit, which posts it to /trading/trade-log. A missing field emits refused, while a value
 * out of bounds instead sets a problem under its field; either way nothing is sent. The last test
 * covers AmountInput, which trims typed text and reads it as a number, and the pinned zone and
 * clock fix the times a record sends.
 */
#include "app/features/trading/blocs/stock_trade_dialog_cubit.h"
#include "app/features/trading/blocs/trading_cubit.h"
#include "app/features/trading/widgets/trade_log_row.h"
#include "app/widgets/inputs/amount_input.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/journal_replies.h"
#include "support/pinned_clock.h"
#include "support/scoped_time_zone.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <limits>

namespace
{
using JournalReplies::logJson;
using JournalReplies::nested;

class StockTradeDialogCubitTest : public testing::Test
{
protected:
    ScopedTimeZone zone { "America/New_York" };
    PinnedClock clock { DateTime::local(2024, 3, 20, 15, 30) };
    ApiTestContext api;
    TradingCubit trading;
    StockTradeDialogCubit cubit;

    // Records and returns the request's body.
    Json record(const QString &ticker, const QString &notes = {})
    {
        // The reply is registered again on each call, so every record gets the same answer.
        // Requests pile up across calls, which is why the body is taken with last().
        api.server.on("POST", "/trading/trade-log", nested(logJson("n1")));
        cubit.addTrade(&trading, ticker, notes);
        // Waits on the trading cubit rather than this one, since the trading cubit does the
        // sending.
        awaitIdle(trading);
        EXPECT_TRUE(trading.state().isEntryCreated());
        return api.server.requests("POST", "/trading/trade-log").last().json();
    }
};
} // namespace

TEST_F(StockTradeDialogCubitTest, TheSummaryFollowsTheFiguresAndTheAction)
{
    struct Case {
        const char *action, *quantity, *price, *commission;
        bool shows;
        const char *total, *commissionLine, *net;
    };
    // Net adds the commission to a buy and takes it from a sell: 50 + 1.5 = 51.50 and 50 - 1.5 =
    // 48.50. A zero commission leaves its line empty, and a zero quantity, an empty price or an
    // unreadable quantity hides the summary.
    const Case cases[] = {
        { "buy", "10", "5", "1.5", true, "$50.00", "-$1.50", "$51.50" },
        { "sell", "10", "5", "1.5", true, "$50.00", "-$1.50", "$48.50" },
        { "buy", "10", "5", "0", true, "$50.00", "", "$50.00" },
        { "buy", "0", "5", "1", false, "", "", "" },
        { "buy", "3", "", "1", false, "", "", "" },
        { "buy", "x", "5", "1", false, "", "", "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.quantity + " x " + c.price);
        cubit.updateAction(QString::fromUtf8(c.action));
        cubit.updateFigures(QString::fromUtf8(c.quantity), QString::fromUtf8(c.price), QString::fromUtf8(c.commission));
        const StockTradeDialogState &state = cubit.state();
        EXPECT_EQ(state.showsSummary(), c.shows);
        if (!c.shows)
            continue;
        EXPECT_EQ(state.totalValueText(), c.total);
        EXPECT_EQ(state.commissionText(), c.commissionLine);
        EXPECT_EQ(state.netValueText(), c.net);
    }
}

// The log row of a record (the request as the server keeps it) shows the net value of the dialog's summary.
TEST_F(StockTradeDialogCubitTest, TheLogRowShowsTheDialogsNetValue)
{
    // 5 × 400.50 = 2002.50, so net is 2004.00 with the 1.50 commission added for a buy and 2001.00
    // with it taken off for a sell.
    const std::pair<const char *, const char *> cases[] = { { "buy", "$2004.00" }, { "sell", "$2001.00" } };
    for (const auto &[action, net] : cases) {
        SCOPED_TRACE(action);
        cubit.updateAction(QString::fromUtf8(action));
        cubit.updateFigures(QStringLiteral("5"), QStringLiteral("400.50"), QStringLiteral("1.50"));
        EXPECT_EQ(cubit.state().netValueText(), net);

        Json stored = record(QStringLiteral("msft"));
        // These are the id and userId the server would add, so the body parses as a TradeLog.
        stored["id"] = "n1";
        stored["userId"] = "u1";
        EXPECT_EQ(TradeLogRow::of(TradeLog::fromJson(stored)).net, net);
    }
}

TEST_F(StockTradeDialogCubitTest, ARecordSendsTheTidiedFormAndTheMomentOfOpening)
{
    // The fixture's cubit was built at this moment, and executedAt is expected to be this time,
    // not the time of Add Trade 90 seconds later.
    const DateTime opened = clock.now();
    clock.set(opened.addMicroseconds(90'000'000)); // "Add Trade" a minute and a half later
    cubit.updateAction(QStringLiteral("sell"));
    cubit.updateFigures(QStringLiteral("10"), QStringLiteral("5.25"), QStringLiteral("0"));
    // The ticker goes out trimmed and in capitals, and the total is 10 × 5.25 = 52.5. A zero
    // commission and empty notes are left out of the body.
    const Json body = record(QStringLiteral(" aapl "));
    EXPECT_EQ(body["ticker"], "AAPL");
    EXPECT_EQ(body["action"], "sell");
    EXPECT_EQ(body["quantity"], 10);
    EXPECT_EQ(body["price"], 5.25);
    EXPECT_EQ(body["totalValue"], 52.5);
    EXPECT_FALSE(body.contains("commission"));
    EXPECT_FALSE(body.contains("notes"));
    EXPECT_EQ(body["executedAt"], opened.toIso8601String());

    // A picked day is its local midnight; notes go out as typed.
    cubit.updateDate(QStringLiteral("2024-03-14"));
    EXPECT_EQ(cubit.state().dateText(), "2024-03-14");
    cubit.updateFigures(QStringLiteral("2"), QStringLiteral("100"), QStringLiteral("1.5"));
    const Json second = record(QStringLiteral("MSFT"), QStringLiteral(" long term "));
    // The picked day's midnight is sent with no zone offset.
    EXPECT_EQ(second["executedAt"], "2024-03-14T00:00:00.000");
    EXPECT_EQ(second["commission"], 1.5);
    EXPECT_EQ(second["notes"], " long term ");
}

TEST_F(StockTradeDialogCubitTest, MissingRequiredFieldsAreRefusedAndNothingIsSent)
{
    QSignalSpy refused(&cubit, &StockTradeDialogCubit::refused);
    // A zero quantity, a blank ticker, an empty price and a zero price each count as missing.
    const struct {
        const char *ticker, *quantity, *price;
    } cases[] = { { "AAPL", "0", "5" }, { "  ", "10", "5" }, { "AAPL", "10", "" }, { "AAPL", "10", "0.00" } };
    for (const auto &c : cases) {
        cubit.updateFigures(QString::fromUtf8(c.quantity), QString::fromUtf8(c.price), QStringLiteral("0"));
        cubit.addTrade(&trading, QString::fromUtf8(c.ticker), QString());
    }
    // Each of the four attempts emits one refusal.
    EXPECT_EQ(refused.count(), 4);
    EXPECT_EQ(refused.first().first().toString(), "Please fill in all required fields");
    EXPECT_TRUE(trading.state().isInitial());
    EXPECT_TRUE(api.server.requests().isEmpty());
}

// A ticker outside the watchlist's rules, and a quantity or a price beyond any real order, are refused
// under their own field and nothing is sent; editing a field takes its problem away.
TEST_F(StockTradeDialogCubitTest, TickersAndFiguresNoOrderCanHaveAreRefusedUnderTheirField)
{
    QSignalSpy refused(&cubit, &StockTradeDialogCubit::refused);
    const QString onlyAllowed = QStringLiteral("A ticker holds only letters, digits, \".\", \"-\" and \"^\"");
    const QString tooMany = QStringLiteral("Quantity can be at most 1,000,000,000 shares");
    const QString tooDear = QStringLiteral("Price per share can be at most $10,000,000.00");
    // Ticker length is checked before its characters: the 16-character path gets the length
    // message and the 13-character one gets the characters message. Quantities past the cap, even
    // ones too long for any integer, get the at-most message rather than reading as empty. So do
    // prices up to and past what a double holds.
    const struct {
        const char *name;
        QString ticker, quantity, price;
        QString tickerProblem, quantityProblem, priceProblem;
    } cases[] = {
        { "100,000 characters", QString(100000, u'A'), "10", "5", "A ticker has at most 15 characters", "", "" },
        { "a path", "../../etc/passwd", "10", "5", "A ticker has at most 15 characters", "", "" },
        { "a shorter path", "../etc/passwd", "10", "5", onlyAllowed, "", "" },
        { "2^63-1 shares", "AAPL", "9223372036854775807", "5", "", tooMany, "" },
        { "more digits than a number holds", "AAPL", "99999999999999999999999", "5", "", tooMany, "" },
        { "1e308 dollars", "AAPL", "10", u'1' + QString(308, u'0'), "", "", tooDear },
        { "beyond any number", "AAPL", "10", u'1' + QString(400, u'0') + QStringLiteral(".99"), "", "", tooDear },
        { "all three", "AA PL", "1000000001", "10000000.01", onlyAllowed, tooMany, tooDear },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        cubit.updateFigures(c.quantity, c.price, QStringLiteral("0"));
        cubit.addTrade(&trading, c.ticker, QString());
        const StockTradeDialogState &state = cubit.state();
        EXPECT_EQ(state.tickerProblem, c.tickerProblem);
        EXPECT_EQ(state.quantityProblem, c.quantityProblem);
        EXPECT_EQ(state.priceProblem, c.priceProblem);
        // A ticker problem alone leaves the summary shown; a quantity or price problem hides it.
        EXPECT_EQ(state.showsSummary(), c.quantityProblem.isEmpty() && c.priceProblem.isEmpty());
        // Clears the ticker problem so no case inherits it; figure problems are recomputed by each
        // updateFigures.
        cubit.tickerEdited();
    }
    // Out-of-bounds values set field problems and do not emit refused.
    EXPECT_EQ(refused.count(), 0);
    EXPECT_TRUE(trading.state().isInitial());
    EXPECT_TRUE(api.server.requests().isEmpty());

    EXPECT_TRUE(cubit.state().tickerProblem.isEmpty());
    // Exactly 1,000,000,000 shares passes, so the cap is inclusive; the price is still a cent over
    // and keeps its problem.
    cubit.updateFigures(QStringLiteral("1000000000"), QStringLiteral("10000000.01"), QStringLiteral("0"));
    EXPECT_TRUE(cubit.state().quantityProblem.isEmpty());
    EXPECT_EQ(cubit.state().priceProblem, tooDear); // the price is as it was
    cubit.updateFigures(QStringLiteral("1000000000"), QStringLiteral("10000000"), QStringLiteral("0"));
    EXPECT_TRUE(cubit.state().priceProblem.isEmpty());
    // Both caps hold at equality, and "brk.a" goes out as BRK.A.
    const Json body = record(QStringLiteral("brk.a"));
    EXPECT_EQ(body["ticker"], "BRK.A");
    EXPECT_EQ(body["quantity"], 1'000'000'000);
    EXPECT_EQ(body["price"], 10'000'000.0);
}

// A commission beyond any order's is refused under its field like the other figures: no summary, nothing
// sent; an edit of the field takes the problem away, and the largest commission goes out.
TEST_F(StockTradeDialogCubitTest, ACommissionNoOrderCanHaveIsRefusedUnderItsField)
{
    QSignalSpy refused(&cubit, &StockTradeDialogCubit::refused);
    const QString tooCostly = QStringLiteral("Commission can be at most $10,000,000.00");
    // Three hundred nines, 1e10, 1e400 (beyond a double) and a cent over the cap are each too
    // costly. Each hides the summary before addTrade and leaves the price without a problem.
    for (const QString &commission : { QString(300, u'9'),
             QStringLiteral("10000000000"),
             QString(u'1' + QString(400, u'0')),
             QStringLiteral("10000000.01") }) {
        SCOPED_TRACE(commission.left(20).toStdString());
        cubit.updateFigures(QStringLiteral("10"), QStringLiteral("5"), commission);
        EXPECT_FALSE(cubit.state().showsSummary());
        cubit.addTrade(&trading, QStringLiteral("AAPL"), QString());
        EXPECT_EQ(cubit.state().commissionProblem, tooCostly);
        EXPECT_TRUE(cubit.state().priceProblem.isEmpty());
    }
    EXPECT_EQ(refused.count(), 0);
    EXPECT_TRUE(trading.state().isInitial());
    EXPECT_TRUE(api.server.requests().isEmpty());

    cubit.updateFigures(QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("10000000"));
    EXPECT_TRUE(cubit.state().commissionProblem.isEmpty());
    EXPECT_TRUE(cubit.state().showsSummary());
    // 10 × 5 + 10,000,000 = 10000050.00, and the net text has no thousands separators.
    EXPECT_EQ(cubit.state().netValueText(), "$10000050.00");
    EXPECT_EQ(record(QStringLiteral("AAPL"))["commission"], 10'000'000.0);
}

TEST(AmountInput, KeepsTheLeadingAmountOfWhatIsTyped)
{
    // Filtering keeps the longest leading run of digits with one point and at most two decimals,
    // so "12.345" keeps "12.34" and "1.2.3" keeps "1.2". A leading letter keeps nothing.
    const struct {
        const char *typed, *kept;
    } cases[]
        = { { "12.345", "12.34" }, { "a1", "" }, { "1.2.3", "1.2" }, { ".5", ".5" }, { "7", "7" }, { "3.x", "3." } };
    for (const auto &c : cases)
        EXPECT_EQ(AmountInput::filter(QString::fromUtf8(c.typed)), c.kept) << c.typed;
    EXPECT_EQ(AmountInput::read(QStringLiteral("3.")), 3.0);
    // An unreadable or empty text reads as 0 rather than NaN.
    EXPECT_EQ(AmountInput::read(QStringLiteral("NaN")), 0.0);
    EXPECT_EQ(AmountInput::read(QString()), 0.0);
    // Too many digits for a number is too large, not nothing.
    EXPECT_EQ(AmountInput::read(u'1' + QString(400, u'0')), std::numeric_limits<double>::infinity());
}
