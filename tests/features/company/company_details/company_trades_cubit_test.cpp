/*
 * Drives the trades cubit against a fake server that answers four ACME analysis endpoints, then
 * checks its states, row models and derived sections. TradesHolder fixes the time zone to New York
 * and the clock to noon on 15 July 2024, so dates and windows are repeatable, and clears crash
 * reports. The four loads start together and succeed or fail on their own. Tests override one
 * endpoint with a failure, a delay or a malformed record and check that only that dataset is
 * affected.
 */
#include "app/features/company/company_details/tabs/blocs/company_trades_cubit_v2.h"

#include "app/utils/crash_reporter.h"
#include "features/auth/blocs/state_recorder.h"
#include "features/company/company_details/trades_records.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/pinned_clock.h"
#include "support/poisoned_box.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;
using namespace TradesRecords;

namespace
{
// Request paths for ACME; the load test expects each to be sent with an empty query.
const QString insiderPath = QStringLiteral("/analysis/ACME/insider-trading");
const QString congressionalPath = QStringLiteral("/analysis/ACME/congressional-trading");
const QString institutionalPath = QStringLiteral("/analysis/ACME/institutional-holdings");
const QString shareholdersPath = QStringLiteral("/analysis/ACME/major-shareholders");

// Three trades in neither date nor type order. Sorted newest first they become i2, i3, i1, whose
// P, A and S types the rows show as BUY, GRANT and SELL. i3 passes null for its last field.
Json insiders()
{
    return Json::array({ insider("i1", "2024-05-01", "S", 500),
        insider("i2", "2024-07-01", "P", 900),
        insider("i3", "2024-06-01", "A", nullptr) });
}

// c1 uses the helper's default type, which the rows show as BUY. c2 is newer and sorts first.
Json congressionalTrades()
{
    return Json::array({ congressional("c1", "2024-06-01"), congressional("c2", "2024-07-10", "SELL") });
}

// Ownership of 1.5 and 8.25 sums to the 9.75% the load test expects. Big holds more shares and
// sorts first.
Json holdings()
{
    return Json::array({ holding("Small", "2024-06-30", 500, 1.5), holding("Big", "2024-06-30", 9000, 8.25) });
}

// Given in the reverse of their expected display order, so the cubit's sort shows in the rows.
Json shareholders()
{
    return Json::array({ shareholder("Second", 100, 1), shareholder("First", 200, 2) });
}

// QStringList::filter matches substrings, so this picks every captured error line.
QStringList tradesErrorLines(const ConsoleCapture &console)
{
    return console.lines().filter(QStringLiteral("[E] "));
}

// Finds the role id by its name, then reads that role from each row as text.
QStringList tradesColumn(ListModelBase *model, const char *role)
{
    const int roleId = model->roleNames().key(role);
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values.append(model->data(model->index(row), roleId).toString());
    return values;
}

// Members are built in order, so zone and clock are set before the cubit exists. Both
// congressional dates, 1 June and 10 July, lie within 90 days of the pinned date.
struct TradesHolder {
    TradesHolder() { CrashReporter::instance().clearReports(); }

    void serve(Reply insider, Reply congress, Reply institutional, Reply major)
    {
        api.server.on("GET", insiderPath, std::move(insider));
        api.server.on("GET", congressionalPath, std::move(congress));
        api.server.on("GET", institutionalPath, std::move(institutional));
        api.server.on("GET", shareholdersPath, std::move(major));
    }
    void serveAll()
    {
        serve(Reply::data(insiders()),
            Reply::data(congressionalTrades()),
            Reply::data(holdings()),
            Reply::data(shareholders()));
    }
    // Returns a reference to the live state once the cubit is idle; a later load changes what it
    // shows.
    const CompanyTradesState &load()
    {
        cubit.loadTradingData(QStringLiteral("ACME"));
        awaitIdle(cubit);
        return cubit.state();
    }

    ScopedTimeZone zone { "America/New_York" };
    PinnedClock clock { DateTime::local(2024, 7, 15, 12) };
    ApiTestContext api;
    CompanyTradesCubitV2 cubit;
    StateRecorder<CompanyTradesCubitV2> recorder { cubit };
};
} // namespace

// An empty ticker leaves everything untouched: no states, no requests and no flags. The derived
// values fall back to No Data and an invalid QVariant.
TEST(CompanyTradesCubit, AnEmptyTickerLoadsNothing)
{
    TradesHolder holder;
    holder.serveAll();
    holder.cubit.loadTradingData(QString());
    awaitIdle(holder.cubit);
    EXPECT_TRUE(holder.recorder.states().empty());
    EXPECT_TRUE(holder.api.server.requests().isEmpty());
    const CompanyTradesState &state = holder.cubit.state();
    EXPECT_FALSE(state.hasLoadedData || state.isLoadingInsiderTrading || state.isLoadingCongressionalTrading
        || state.isLoadingInstitutionalHoldings || state.isLoadingMajorShareholders);
    EXPECT_EQ(holder.cubit.getInsiderSentiment(), QStringLiteral("No Data"));
    EXPECT_FALSE(holder.cubit.getInstitutionalOwnershipChange().isValid());
}

TEST(CompanyTradesCubit, StartsTheFourLoadsTogetherAndSortsEachList)
{
    TradesHolder holder;
    holder.serveAll();
    // States are published synchronously as the loads start.
    holder.cubit.loadTradingData(QStringLiteral("ACME"));

    // Marked as loaded, then one more flag each before any answer.
    const auto &started = holder.recorder.states();
    ASSERT_EQ(started.size(), 5u);
    // Packs the four loading flags into a string such as "1100", so each start-up state compares
    // in one line.
    const auto flags = [](const CompanyTradesState &s) -> QString {
        return QString::number(s.isLoadingInsiderTrading) + QString::number(s.isLoadingCongressionalTrading)
            + QString::number(s.isLoadingInstitutionalHoldings) + QString::number(s.isLoadingMajorShareholders);
    };
    EXPECT_TRUE(started[0].hasLoadedData);
    // hasLoadedData comes first with no flags set. Then the insider, congressional, institutional
    // and major-shareholder flags turn on, one per state, in that order.
    const char *expected[] = { "0000", "1000", "1100", "1110", "1111" };
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(flags(started[i]), QLatin1String(expected[i])) << i;

    awaitIdle(holder.cubit);
    const CompanyTradesState &state = holder.cubit.state();
    EXPECT_EQ(flags(state), QStringLiteral("0000"));
    QStringList ids;
    for (const auto &trade : state.insiderTrading)
        ids.append(trade.id);
    EXPECT_EQ(ids, QStringList({ "i2", "i3", "i1" }));
    ASSERT_EQ(state.congressionalTrading.size(), 2);
    EXPECT_EQ(state.congressionalTrading[0].id, QStringLiteral("c2"));
    ASSERT_EQ(state.institutionalHoldings.size(), 2);
    EXPECT_EQ(state.institutionalHoldings[0].institutionName, QStringLiteral("Big"));
    ASSERT_EQ(state.majorShareholders.size(), 2);
    EXPECT_EQ(state.majorShareholders[0].shareholderName, QStringLiteral("First"));
    EXPECT_FALSE(state.insiderTradingError);

    // The rows follow the state.
    EXPECT_EQ(tradesColumn(holder.cubit.insiderRows(), "action"), QStringList({ "BUY", "GRANT", "SELL" }));
    EXPECT_EQ(tradesColumn(holder.cubit.congressionalRows(), "action"), QStringList({ "SELL", "BUY" }));
    EXPECT_EQ(tradesColumn(holder.cubit.institutionRows(), "shares"), QStringList({ "9,000", "500" }));
    EXPECT_EQ(tradesColumn(holder.cubit.shareholderRows(), "name"), QStringList({ "First", "Second" }));
    EXPECT_EQ(holder.cubit.summary().verdict, QStringLiteral("Neutral"));
    EXPECT_EQ(holder.cubit.institutionalHoldings().ownership, QStringLiteral("9.75%"));

    // None of the four requests carries query parameters.
    QStringList sent;
    for (const auto &request : holder.api.server.requests())
        sent.append(request.path + u'?' + request.query);
    sent.sort();
    EXPECT_EQ(sent,
        QStringList(
            { congressionalPath + u'?', insiderPath + u'?', institutionalPath + u'?', shareholdersPath + u'?' }));
}

TEST(CompanyTradesCubit, AFailedCongressionalLoadLeavesTheOthers)
{
    TradesHolder holder;
    ConsoleCapture console;
    // The failure is delayed 50ms, so it arrives after the other three succeed.
    holder.serve(Reply::data(insiders()),
        Reply::error(500, QStringLiteral("INTERNAL"), QStringLiteral("boom")).after(50ms),
        Reply::data(holdings()),
        Reply::data(shareholders()));
    const CompanyTradesState &state = holder.load();

    EXPECT_EQ(state.insiderTrading.size(), 3);
    EXPECT_TRUE(state.congressionalTrading.isEmpty());
    EXPECT_FALSE(state.isLoadingCongressionalTrading);
    EXPECT_FALSE(state.insiderTradingError);
    EXPECT_EQ(state.institutionalHoldings.size(), 2);
    // The failure is logged once with the exception text and reported once to the crash reporter;
    // its section shows the empty message.
    EXPECT_EQ(tradesErrorLines(console),
        QStringList(
            QStringLiteral("[E] Error loading congressional trading: ApiException: [INTERNAL] boom (HTTP 500)")));
    EXPECT_EQ(CrashReporter::instance().reports().size(), 1u);
    EXPECT_EQ(holder.cubit.congressionalActivity().message, QStringLiteral("No recent congressional trading activity"));
}

TEST(CompanyTradesCubit, AFailedInsiderLoadKeepsItsListAndStoresTheError)
{
    TradesHolder holder;
    holder.serveAll();
    holder.load();
    ASSERT_EQ(holder.cubit.state().insiderTrading.size(), 3);

    ConsoleCapture console;
    // A failed reload keeps the previous three trades, stores the error text and still clears the
    // loading flag.
    holder.api.server.on("GET", insiderPath, Reply::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("gone")));
    const CompanyTradesState &state = holder.load();
    EXPECT_EQ(state.insiderTrading.size(), 3);
    EXPECT_EQ(state.insiderTradingError, QStringLiteral("ApiException: [NOT_FOUND] gone (HTTP 404)"));
    EXPECT_FALSE(state.isLoadingInsiderTrading);
    EXPECT_EQ(tradesErrorLines(console).filter(QStringLiteral("Error loading insider trading: ")).size(), 1);
}

// One holding that cannot be read fails its whole list; the major shareholders' failure is its own.
TEST(CompanyTradesCubit, AnUnreadableRecordFailsItsDataset)
{
    TradesHolder holder;
    ConsoleCapture console;
    Json broken = holdings();
    // A string where a number is expected makes the whole institutional list fail, not just this
    // record.
    broken[1]["shares"] = "12.5";
    holder.serve(Reply::data(insiders()),
        Reply::data(congressionalTrades()),
        Reply::data(broken),
        Reply::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("none")));
    const CompanyTradesState &state = holder.load();
    EXPECT_TRUE(state.institutionalHoldings.isEmpty());
    EXPECT_TRUE(state.majorShareholders.isEmpty());
    EXPECT_FALSE(state.isLoadingInstitutionalHoldings || state.isLoadingMajorShareholders);
    EXPECT_EQ(tradesErrorLines(console).filter(QStringLiteral("Error loading institutional holdings: ")).size(), 1);
    EXPECT_EQ(tradesErrorLines(console).filter(QStringLiteral("Error loading major shareholders: ")).size(), 1);
    EXPECT_EQ(state.congressionalTrading.size(), 2);
    // With no holdings there is no ownership change value.
    EXPECT_FALSE(holder.cubit.getInstitutionalOwnershipChange().isValid());
}

TEST(CompanyTradesCubit, TheSheetKeepsWhatItShowedWhenOpened)
{
    TradesHolder holder;
    // Six sells dated 1 to 6 July 2024, one more than the five rows the activity section shows, so
    // hasMore is set.
    Json six = Json::array();
    for (int i = 1; i <= 6; ++i)
        six.push_back(insider("i" + std::to_string(i), "2024-07-0" + std::to_string(i), "S", 100 * i));
    holder.serve(
        Reply::data(six), Reply::data(congressionalTrades()), Reply::data(holdings()), Reply::data(shareholders()));
    holder.load();
    EXPECT_EQ(holder.cubit.insiderRows()->rowCount(), 5);
    EXPECT_TRUE(holder.cubit.insiderActivity().hasMore);

    holder.cubit.showAllInsiderTrades();
    EXPECT_EQ(holder.cubit.sheetTitle(), QStringLiteral("All Insider Trades"));
    EXPECT_EQ(holder.cubit.sheetRows()->rowCount(), 6);

    // After a reload with three trades, the rows follow the new list, but the open sheet keeps the
    // six it was opened with.
    holder.api.server.on("GET", insiderPath, Reply::data(insiders()));
    holder.load();
    EXPECT_EQ(holder.cubit.insiderRows()->rowCount(), 3);
    EXPECT_EQ(holder.cubit.sheetRows()->rowCount(), 6);

    // Every congressional trade of the last 90 days.
    holder.cubit.showAllCongressionalTrades();
    // Dates read like "Jul 10, 2024", newest first.
    EXPECT_EQ(holder.cubit.sheetTitle(), QStringLiteral("All Congressional Trades"));
    EXPECT_EQ(tradesColumn(holder.cubit.sheetRows(), "date"), QStringList({ "Jul 10, 2024", "Jun 01, 2024" }));
}

TEST(CompanyTradesCubit, PublishesNothingOnceClosed)
{
    TradesHolder holder;
    // All four replies are delayed 100ms, so close() lands while they are in flight.
    holder.serve(Reply::data(insiders()).after(100ms),
        Reply::data(congressionalTrades()).after(100ms),
        Reply::data(holdings()).after(100ms),
        Reply::data(shareholders()).after(100ms));
    holder.cubit.loadTradingData(QStringLiteral("ACME"));
    const size_t published = holder.recorder.states().size();
    holder.cubit.close();
    awaitIdle(holder.cubit);
    awaitRequestsEnded(); // nor does a request started by an answer
    // There are still four requests, so no answer started a further load after close. No state was
    // published either, so lists stay empty and flags stay set.
    EXPECT_EQ(holder.api.server.requests().size(), 4);
    EXPECT_EQ(holder.recorder.states().size(), published);
    EXPECT_TRUE(holder.cubit.state().insiderTrading.isEmpty());
    EXPECT_TRUE(holder.cubit.state().isLoadingMajorShareholders);
}

TEST(CompanyTradesCubitLifetime, DestroyedMidRequestPublishesNothingMore)
{
    ApiTestContext api;
    api.server.on("GET", insiderPath, Reply::data(insiders()).after(150ms));
    api.server.on("GET", congressionalPath, Reply::data(congressionalTrades()).after(150ms));
    api.server.on("GET", institutionalPath, Reply::data(holdings()).after(150ms));
    api.server.on("GET", shareholdersPath, Reply::data(shareholders()).after(150ms));
    // The box owns the cubit so it can be destroyed while all four replies are delayed. Five is
    // the count of synchronous start-up states, and the request count shows nothing new was sent.
    PoisonedBox<CompanyTradesCubitV2> box;
    CompanyTradesCubitV2 *cubit = box.make();
    int published = 0;
    QObject::connect(cubit, &StateHolder::stateChanged, [&] { ++published; });
    cubit->loadTradingData(QStringLiteral("ACME"));
    box.destroy();
    awaitRequestsEnded(); // the answers arrive with nobody to tell
    EXPECT_EQ(published, 5);
    EXPECT_EQ(api.server.requests().size(), 4);
}
