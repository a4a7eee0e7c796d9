/*
 * Drives the options-trade close form against a test server, covering estimates built from the
 * trade's legs, the preset price and commission, the exit-day picker and its bounds, validation
 * that blocks a close, and the POST body sent to /trades/<id>/close. Each test opens a trade
 * through the fixture, which starts the cubit on a parsed Trade and the shared TradingCubit. Edits
 * update cubit.state(), closeTrade() hands the request to the TradingCubit, and awaitIdle(trading)
 * waits for the answer. The clock is pinned to 15:30 New York time on 2024-03-20, so every "today"
 * and day bound below follows from it.
 */
#include "app/features/trading/blocs/close_options_trade_cubit.h"
#include "app/features/trading/blocs/trading_cubit.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/journal_replies.h"
#include "support/pinned_clock.h"
#include "support/scoped_time_zone.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using Reply = TestServer::Reply;
using CloseOptionsTradeKind = CloseOptionsTradeState::Kind;

namespace
{
using JournalReplies::nested;
using JournalReplies::tradeJson;

struct Leg {
    const char *action;
    double premium;
    int quantity = 1;
};

// Builds trade t1 from the shared JSON helper and appends call legs with ids l1, l2, and so on, in
// the order given. entryCommission is written only when supplied, so leaving it out exercises the
// form's own preset commission.
Json tradeWithLegs(std::initializer_list<Leg> legs, std::optional<double> entryCommission = std::nullopt)
{
    Json json = tradeJson("t1");
    int n = 0;
    for (const Leg &leg : legs) {
        json["legs"].push_back({ { "id", "l" + std::to_string(++n) },
            { "action", leg.action },
            { "quantity", leg.quantity },
            { "optionType", "CALL" },
            { "premium", leg.premium } });
    }
    if (entryCommission)
        json["entryCommission"] = *entryCommission;
    return json;
}

class CloseOptionsTradeCubitTest : public testing::Test
{
protected:
    // Pinning the zone with the clock makes day boundaries New York ones; 15:30 there on
    // 2024-03-20 is 19:30Z, still the same day in UTC.
    ScopedTimeZone zone { "America/New_York" };
    PinnedClock clock { DateTime::local(2024, 3, 20, 15, 30) };
    ApiTestContext api;
    TradingCubit trading;
    CloseOptionsTradeCubit cubit;

    // Each call restarts the form on a new trade, so loops can reopen between cases without a
    // fresh fixture.
    void open(const Json &trade) { cubit.start(Trade::fromJson(trade), &trading); }
};
} // namespace

TEST_F(CloseOptionsTradeCubitTest, EstimatesCountEachLegAndASpreadByItsNetPrice)
{
    struct Case {
        const char *name;
        Json trade;
        const char *exit;
        const char *commission;
        const char *gross, *totalCommission, *net;
    };
    // Gross is (exit minus the legs' net entry) x 100 per contract, with the sign flipped for a
    // net credit, and the percent divides net by that entry cost. The debit spread enters at 3.10
    // - 1.05 = 2.05, so (5.00 - 2.05) x 100 = 295 and 295 / 205 = 143.90%. The losing call has two
    // contracts: (1.00 - 2.00) x 100 x 2 = -200, and net -201 over 400 is -50.25%.
    const Case cases[] = {
        { "long call",
            tradeWithLegs({ { "BUY", 2.0 } }, 0.5),
            "3.00",
            "0.50",
            "+$100.00",
            "-$1.00",
            "+$99.00 (+49.50%)" },
        { "short put", tradeWithLegs({ { "SELL", 2.0 } }), "0.50", "0", "+$150.00", "-$0.00", "+$150.00 (+75.00%)" },
        { "debit spread",
            tradeWithLegs({ { "BUY", 3.10 }, { "SELL", 1.05 } }),
            "5.00",
            "0",
            "+$295.00",
            "-$0.00",
            "+$295.00 (+143.90%)" },
        // A credit of 2.05 bought back for a net 1.00.
        { "credit spread",
            tradeWithLegs({ { "SELL", 3.10 }, { "BUY", 1.05 } }),
            "1.00",
            "0",
            "+$105.00",
            "-$0.00",
            "+$105.00 (+51.22%)" },
        { "losing long call",
            tradeWithLegs({ { "BUY", 2.0, 2 } }),
            "1.00",
            "1",
            "$-200.00",
            "-$1.00",
            "$-201.00 (-50.25%)" },
    };
    // The total commission adds the trade's entry commission, when it has one, to the typed exit
    // commission: 0.5 + 0.50 gives the long call's $1.00, while trades without one count only the
    // typed figure. Gains read "+$" and losses "$-".
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.trade);
        cubit.updateExitPrice(QString::fromUtf8(c.exit));
        cubit.updateCommission(QString::fromUtf8(c.commission));
        const CloseOptionsTradeState &state = cubit.state();
        EXPECT_TRUE(state.showsEstimate());
        EXPECT_EQ(state.grossText(), c.gross);
        EXPECT_EQ(state.totalCommissionText(), c.totalCommission);
        EXPECT_EQ(state.netText(), c.net);
    }
}

TEST_F(CloseOptionsTradeCubitTest, TheFormStartsAtTheEntryPriceWithItsEstimate)
{
    // A spread starts at its net entry price, where the gross is 0; the commission is preset.
    open(tradeWithLegs({ { "BUY", 3.10 }, { "SELL", 1.05 } }));
    // Opening alone leaves the form Updated with every field preset, before any edit.
    EXPECT_EQ(cubit.state().kind, CloseOptionsTradeKind::Updated);
    EXPECT_EQ(cubit.state().exitPriceText(), "2.05");
    // This trade has no entryCommission, so 0.65 is the preset.
    EXPECT_EQ(cubit.state().commissionText(), "0.65");
    EXPECT_EQ(cubit.state().closeReason, TradeCloseReason::MANUAL);
    EXPECT_EQ(cubit.state().grossText(), "$0.00");
    // Only the preset commission is lost at the entry price: -0.65 / 205 = -0.32%.
    EXPECT_EQ(cubit.state().netText(), "$-0.65 (-0.32%)");
    EXPECT_EQ(cubit.title(), "Close AAPL Trade");
    EXPECT_EQ(cubit.entryPriceText(), "$1.50");

    // The trade's own entry commission is the preset; a trade without legs has no price and no estimate.
    open(tradeWithLegs({ { "BUY", 2.0 } }, 1.25));
    EXPECT_EQ(cubit.state().exitPriceText(), "2.00");
    EXPECT_EQ(cubit.state().commissionText(), "1.25");
    // With no legs there is no entry price, so the price field starts empty and no estimate shows.
    open(tradeWithLegs({}));
    EXPECT_EQ(cubit.state().exitPriceText(), "");
    EXPECT_FALSE(cubit.state().showsEstimate());
    // Unparsable price text does not bring an estimate either.
    cubit.updateExitPrice(QStringLiteral("abc"));
    EXPECT_FALSE(cubit.state().showsEstimate());
}

TEST_F(CloseOptionsTradeCubitTest, TheExitDatePickerStartsAtTheEarlierOfEntryAndToday)
{
    Json future = tradeWithLegs({ { "BUY", 2.0 } });
    future["entryDate"] = "2024-04-02T14:00:00.000Z";
    open(future);
    // Entry lies after today, so the picker collapses to today alone instead of an empty range.
    EXPECT_EQ(cubit.firstExitDay(), "2024-03-20");
    EXPECT_EQ(cubit.lastExitDay(), "2024-03-20");
    open(tradeWithLegs({ { "BUY", 2.0 } }));
    // The default trade was entered 2024-03-01, earlier than today, so the range opens there.
    EXPECT_EQ(cubit.firstExitDay(), "2024-03-01");
    cubit.updateExitDate(QStringLiteral("2024-03-11"));
    EXPECT_EQ(cubit.state().exitDate, DateTime::local(2024, 3, 11));
    EXPECT_EQ(cubit.state().exitDay(), "2024-03-11");
}

TEST_F(CloseOptionsTradeCubitTest, NoValidExitPriceSendsNothing)
{
    open(tradeWithLegs({ { "BUY", 2.0 } }));
    cubit.updateExitPrice(QString());
    // Validation fails locally with an Error state before anything is sent, so the server log
    // stays empty.
    cubit.closeTrade();
    EXPECT_EQ(cubit.state().kind, CloseOptionsTradeKind::Error);
    EXPECT_EQ(cubit.state().message, "Please enter a valid exit price");
    EXPECT_TRUE(api.server.requests().isEmpty());
}

TEST_F(CloseOptionsTradeCubitTest, ARefusedCloseIsAnErrorThatKeepsTheFormAndASecondTryCloses)
{
    Json closed = tradeWithLegs({ { "BUY", 2.0 } });
    closed["status"] = "CLOSED";
    closed["exitDate"] = "2024-03-20T19:30:00.000Z";
    // The first POST is refused and the second answers with the closed trade, so one form sees
    // both outcomes in turn.
    api.server.on("POST",
        "/trades/t1/close",
        { Reply::error(400, "VALIDATION_ERROR", "Only an open trade can be closed"), nested(closed) });
    open(tradeWithLegs({ { "BUY", 2.0 } }));
    QSignalSpy closedSpy(&cubit, &CloseOptionsTradeCubit::tradeClosed);
    cubit.updateExitPrice(QStringLiteral("3.00"));
    // Reason index 2 goes out as PROFIT_TARGET, as the body check below shows.
    cubit.updateCloseReason(2);
    cubit.updateNotes(QStringLiteral("target hit"));

    cubit.closeTrade();
    // Loading is set at once; the answer arrives only after awaitIdle.
    EXPECT_EQ(cubit.state().kind, CloseOptionsTradeKind::Loading);
    awaitIdle(trading);
    EXPECT_EQ(cubit.state().kind, CloseOptionsTradeKind::Error);
    EXPECT_EQ(cubit.state().message, "ApiException: [VALIDATION_ERROR] Only an open trade can be closed (HTTP 400)");
    // The error keeps the typed price, so the retry needs no re-entry.
    EXPECT_EQ(cubit.state().exitPriceText(), "3.00");
    EXPECT_EQ(closedSpy.count(), 0);

    cubit.closeTrade();
    awaitIdle(trading);
    EXPECT_EQ(cubit.state().kind, CloseOptionsTradeKind::Success);
    ASSERT_EQ(closedSpy.count(), 1);
    const Json body = api.server.requests("POST", "/trades/t1/close").last().json();
    EXPECT_EQ(body["exitPrice"], 3.0);
    // No commission was typed, so the 0.65 preset goes out as exitCommission.
    EXPECT_EQ(body["exitCommission"], 0.65);
    EXPECT_EQ(body["closeReason"], "PROFIT_TARGET");
    EXPECT_EQ(body["exitNotes"], "target hit");
    // The form's day is today: the server closes the trade now, so no exit date goes out.
    EXPECT_FALSE(body.contains("exitDate"));
}

// Entered 2024-03-01 at 07:00 New York time, closed on 2024-03-20: an earlier day goes out as its start,
// the entry's own day as the entry, today as nothing.
TEST_F(CloseOptionsTradeCubitTest, TheCloseNamesAnExitDateOnlyForAnotherDay)
{
    api.server.on("POST", "/trades/t1/close", nested(tradeJson("t1", "CLOSED")));
    struct Case {
        const char *picked;
        std::optional<std::string> sent;
    };
    // An earlier day goes out as its local midnight in UTC, 04:00Z on 2024-03-11, after the change
    // to daylight time. The entry's own day goes out as the entry instant, 07:00 EST = 12:00Z,
    // rather than that day's midnight, which would fall before the entry.
    const Case cases[] = {
        { "2024-03-11", DateTime::local(2024, 3, 11).toUtc().toIso8601String() },
        { "2024-03-01", "2024-03-01T12:00:00.000Z" },
        { "2024-03-20", std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picked);
        open(tradeWithLegs({ { "BUY", 2.0 } }));
        cubit.updateExitPrice(QStringLiteral("2.50"));
        // Picking another day first makes each case a real change, including the pick back to
        // today, which must clear the date rather than keep 03-05.
        cubit.updateExitDate(QStringLiteral("2024-03-05"));
        cubit.updateExitDate(QString::fromLatin1(c.picked));
        EXPECT_EQ(cubit.state().exitDay(), c.picked);
        cubit.closeTrade();
        awaitIdle(trading);
        ASSERT_EQ(cubit.state().kind, CloseOptionsTradeKind::Success);
        const Json body = api.server.requests("POST", "/trades/t1/close").last().json();
        if (c.sent)
            EXPECT_EQ(body.value("exitDate", ""), *c.sent);
        else
            EXPECT_FALSE(body.contains("exitDate"));
    }
}

// A day before the entry's or after today is refused with a message; the form keeps its day, and the close
// that follows sends that one.
TEST_F(CloseOptionsTradeCubitTest, AnExitDayOutsideTheTradesLifeIsRefused)
{
    api.server.on("POST", "/trades/t1/close", nested(tradeJson("t1", "CLOSED")));
    // Tries one day outside each end of the range and both extremes of the date range.
    for (const char *day : { "2024-02-29", "2024-03-21", "0001-01-01", "9999-12-31" }) {
        SCOPED_TRACE(day);
        open(tradeWithLegs({ { "BUY", 2.0 } }));
        // The valid day set here is what each refusal must leave in place.
        cubit.updateExitDate(QStringLiteral("2024-03-11"));
        cubit.updateExitDate(QString::fromLatin1(day));
        EXPECT_EQ(cubit.state().kind, CloseOptionsTradeKind::Error);
        EXPECT_EQ(
            cubit.state().message, "The exit date must be between the entry date and today (2024-03-01 to 2024-03-20)");
        EXPECT_EQ(cubit.state().exitDay(), "2024-03-11");
        cubit.closeTrade();
        awaitIdle(trading);
        // The close still goes out with the kept day, so a refused pick only raises the message.
        EXPECT_EQ(api.server.requests("POST", "/trades/t1/close").last().json()["exitDate"],
            DateTime::local(2024, 3, 11).toUtc().toIso8601String());
    }

    // A trade entered after today (a clock ahead of this one) closes today only, without an exit date.
    Json future = tradeWithLegs({ { "BUY", 2.0 } });
    future["entryDate"] = "2024-04-02T14:00:00.000Z";
    open(future);
    // With entry after today the bounds are today to today, so yesterday is refused too.
    cubit.updateExitDate(QStringLiteral("2024-03-19"));
    EXPECT_EQ(
        cubit.state().message, "The exit date must be between the entry date and today (2024-03-20 to 2024-03-20)");
    cubit.closeTrade();
    awaitIdle(trading);
    EXPECT_FALSE(api.server.requests("POST", "/trades/t1/close").last().json().contains("exitDate"));
}

TEST_F(CloseOptionsTradeCubitTest, AnotherTradesCloseIsNotThisOnesSuccess)
{
    Json other = tradeJson("t2", "CLOSED");
    api.server.on("POST", "/trades/t2/close", nested(other));
    bool released = false;
    // The t1 reply waits on released, so t2's close, sent straight through the shared
    // TradingCubit, finishes first and puts t2 in the trading state.
    api.server.on("POST", "/trades/t1/close", nested(tradeJson("t1", "CLOSED")).once([&] { return released; }));
    open(tradeWithLegs({ { "BUY", 2.0 } }));
    cubit.closeTrade();
    trading.closeTrade(QStringLiteral("t2"), 1.0, 0.0, std::nullopt, TradeCloseReason::MANUAL);
    awaitCondition([&] { return trading.state().trade && trading.state().trade->id == "t2"; });
    // The form waits for its own trade's close: t2 being closed does not end t1's Loading.
    EXPECT_EQ(cubit.state().kind, CloseOptionsTradeKind::Loading);
    released = true;
    awaitIdle(trading);
    EXPECT_EQ(cubit.state().kind, CloseOptionsTradeKind::Success);
}

namespace
{
// 300 nines parse as a finite double near 1e300, far beyond the limit.
const QString closeNines = QString(300, u'9');

// Formatted infinity or NaN contains one of these substrings, and the check ignores case, so
// "inf", "Infinity" and "NaN" are all caught.
bool readsAsANumber(const QString &text)
{
    return !text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)
        && !text.contains(QStringLiteral("nan"), Qt::CaseInsensitive);
}
} // namespace

// An exit price or commission beyond any real order's is refused under its field as soon as it is typed:
// no estimate, and "Close Trade" sends nothing and raises no error. Put right, the close goes out.
TEST_F(CloseOptionsTradeCubitTest, FiguresNoOrderCanHaveAreRefusedUnderTheirFieldAndNotSent)
{
    api.server.on("POST", "/trades/t1/close", nested(tradeJson("t1", "CLOSED")));
    // Each field is capped at 10,000,000.00, so 10000000.01 is one cent over. 1 followed by 400
    // zeros overflows to infinity yet gets the same message.
    const QString tooDear = QStringLiteral("Exit price can be at most $10,000,000.00");
    const QString tooCostly = QStringLiteral("Commission can be at most $10,000,000.00");
    const struct {
        const char *name;
        QString exitPrice, commission;
        QString exitPriceProblem, commissionProblem;
    } cases[] = {
        { "an exit price of 300 nines", closeNines, "0.65", tooDear, "" },
        { "a ten-billion exit price", "10000000000", "0.65", tooDear, "" },
        { "an exit price beyond any number", u'1' + QString(400, u'0'), "0.65", tooDear, "" },
        { "a cent beyond", "10000000.01", "0.65", tooDear, "" },
        { "a commission of 300 nines", "3.00", closeNines, "", tooCostly },
        { "a ten-billion commission", "3.00", "10000000000", "", tooCostly },
        { "a commission beyond any number", "3.00", u'1' + QString(400, u'0'), "", tooCostly },
        { "both", closeNines, closeNines, tooDear, tooCostly },
    };
    // Every case starts from a freshly opened form.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open(tradeWithLegs({ { "BUY", 2.0 } }, 0.5));
        cubit.updateExitPrice(c.exitPrice);
        cubit.updateCommission(c.commission);
        const CloseOptionsTradeState &state = cubit.state();
        EXPECT_EQ(state.exitPriceProblem, c.exitPriceProblem);
        EXPECT_EQ(state.commissionProblem, c.commissionProblem);
        EXPECT_FALSE(state.showsEstimate());
        for (const QString &text : { state.grossText(), state.totalCommissionText(), state.netText() })
            EXPECT_TRUE(readsAsANumber(text)) << text.left(40).toStdString();

        cubit.closeTrade();
        // A close blocked by a field problem leaves the kind Updated and dispatches nothing, so
        // the TradingCubit is still initial.
        EXPECT_EQ(cubit.state().kind, CloseOptionsTradeKind::Updated);
        EXPECT_TRUE(trading.state().isInitial());
    }
    EXPECT_TRUE(api.server.requests().isEmpty());

    // The largest figures a close may have: the problems go as the fields are edited, and the close goes out.
    cubit.updateExitPrice(QStringLiteral("10000000"));
    EXPECT_TRUE(cubit.state().exitPriceProblem.isEmpty());
    EXPECT_FALSE(cubit.state().commissionProblem.isEmpty());
    EXPECT_FALSE(cubit.state().showsEstimate());
    cubit.updateCommission(QStringLiteral("10000000.00"));
    EXPECT_TRUE(cubit.state().commissionProblem.isEmpty());
    EXPECT_TRUE(cubit.state().showsEstimate());
    // Gross is (10,000,000 - 2.00) x 100 = 999,999,800. Less commissions of 0.5 at entry and
    // 10,000,000 at exit, that leaves 989,999,799.50, which over the 200 entry cost is
    // 494,999,899.75%.
    EXPECT_EQ(cubit.state().netText(), "+$989999799.50 (+494999899.75%)");
    cubit.closeTrade();
    awaitIdle(trading);
    EXPECT_EQ(cubit.state().kind, CloseOptionsTradeKind::Success);
    const Json body = api.server.requests("POST", "/trades/t1/close").last().json();
    EXPECT_EQ(body["exitPrice"], 10'000'000.0);
    EXPECT_EQ(body["exitCommission"], 10'000'000.0);
}

// Whatever the trade holds (its figures come from the server), the estimate reads as numbers or does not
// show: the largest exit price over a large position or a tiny entry cost, and figures no number holds.
TEST_F(CloseOptionsTradeCubitTest, TheEstimateNeverReadsInfinityOrNaN)
{
    // A million contracts puts the gross near 1e15, and the int-max spread nets one point per
    // contract on about 2.1e9 contracts. An entry of 1e-7 gives a huge but finite percent, while
    // 1e-300 pushes the percent past the largest double, so that estimate hides. A 1e308 premium
    // over ten contracts overflows the entry cost itself.
    const struct {
        const char *name;
        Json trade;
        const char *exitPrice;
        bool shows;
    } cases[] = {
        { "a million contracts at the largest exit price",
            tradeWithLegs({ { "BUY", 2.0, 1'000'000 } }),
            "10000000",
            true },
        { "the most contracts a count holds",
            tradeWithLegs(
                { { "SELL", 2.0, std::numeric_limits<int>::max() }, { "BUY", 1.0, std::numeric_limits<int>::max() } }),
            "10000000",
            true },
        { "an entry cost of a thousandth of a cent", tradeWithLegs({ { "BUY", 1e-7 } }), "10000000", true },
        { "an entry cost no percent can divide", tradeWithLegs({ { "BUY", 1e-300 } }), "10000000", false },
        { "an entry commission of 1e300", tradeWithLegs({ { "BUY", 2.0 } }, 1e300), "3.00", true },
        { "a premium of 1e308", tradeWithLegs({ { "BUY", 1e308, 10 } }), "3.00", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.trade);
        cubit.updateCommission(QStringLiteral("0.65"));
        cubit.updateExitPrice(QString::fromLatin1(c.exitPrice));
        const CloseOptionsTradeState &state = cubit.state();
        EXPECT_EQ(state.showsEstimate(), c.shows);
        for (const QString &text : { state.grossText(), state.totalCommissionText(), state.netText() })
            EXPECT_TRUE(readsAsANumber(text)) << text.toStdString();
    }
}
