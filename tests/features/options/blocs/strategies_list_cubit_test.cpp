/*
 * Exercises StrategiesListCubit against the test server. The fixture registers default replies for
 * reading and saving the profile strategies and for /trades, then attaches a MyUserCubit. Each
 * test opens the cubit with route arguments and waits for it to go idle. It then checks the state,
 * the recorded requests, the tracked events and the navigation signals. Timed pauses the cubit
 * asks for are recorded by ManualWaits and end only when a test calls release().
 */
#include "app/features/options/blocs/strategies_list_cubit.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/journal_replies.h"
#include "support/manual_waits.h"
#include "support/tracked_events.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
// Keeps the items' order, so whole lists can be compared as one QStringList.
QStringList strategiesListIdsOf(const QList<StrategyItem> &items)
{
    QStringList ids;
    for (const StrategyItem &item : items)
        ids << item.id();
    return ids;
}

// Overwrites only strategyType on a journal trade. t3 in the fixture keeps whatever tradeJson
// gives it, so it matches no enabled kind.
Json tradeOfKind(const char *id, const char *kind)
{
    Json trade = JournalReplies::tradeJson(id);
    trade["strategyType"] = kind;
    return trade;
}

// Members are built in declaration order, so the server, event tracker and waits exist before the
// cubit that takes waits.sleeper(). They are destroyed in reverse order, so the cubit goes first.
struct StrategiesListCubitTest : testing::Test {
    ApiTestContext api;
    TrackedEvents events;
    ManualWaits waits;
    MyUserCubit myUser;
    StrategiesListCubit cubit { waits.sleeper() };

    StrategiesListCubitTest()
    {
        // The default GET names only SHORT_PUT. The PUT reply is always an empty list, so a test
        // that later sees other ids on the user shows those ids come from the sent selection, not
        // from this reply.
        api.server.on("GET", "/users/profile/strategies", Reply::data({ { "strategies", { "SHORT_PUT" } } }));
        api.server.on("PUT", "/users/profile/strategies", Reply::data({ { "strategies", Json::array() } }));
        // One trade of an enabled kind (t1), one of the kind signIn disables (t2) and one with no
        // overridden kind (t3).
        api.server.on("GET",
            "/trades",
            JournalReplies::nested(Json::array(
                { tradeOfKind("t1", "SHORT_PUT"), tradeOfKind("t2", "LONG_CALL"), JournalReplies::tradeJson("t3") })));
        // With a user holder attached, the cubit takes the selection from the user's filters, and
        // the first test shows it then skips the GET of profile strategies.
        cubit.setMyUser(&myUser);
    }

    // A signed-in user whose saved filters enable the ids (and disable LONG_CALL).
    void signIn(const QStringList &enabled)
    {
        // LONG_CALL is always present as disabled, so tests can check that disabled entries are
        // neither ticked nor used for trades. Listing LONG_CALL in enabled overwrites it with
        // true.
        Json filters = { { "LONG_CALL", { { "enabled", false } } } };
        for (const QString &id : enabled)
            filters[id.toStdString()] = { { "enabled", true } };
        User user(QStringLiteral("u1"), DateTime(), DateTime());
        user.strategyFilters = filters;
        myUser.publish(user);
    }

    // An ASSERT failing inside this void helper only returns from the helper, so the calling test
    // keeps running after it.
    void open(const QVariantMap &extra)
    {
        cubit.open(extra);
        awaitIdle(cubit);
        ASSERT_TRUE(cubit.state().isLoaded());
    }

    // All PUT bodies in the order they were sent, so tests can count saves and read the last one.
    QList<Json> putBodies() const
    {
        QList<Json> bodies;
        for (const TestServer::Request &request : api.server.requests("PUT", "/users/profile/strategies"))
            bodies.append(request.json());
        return bodies;
    }
};
} // namespace

// 16 is the size of the full searchable list shown when no strategies argument is given. The
// trades request is checked for limit=100 and status=all.
TEST_F(StrategiesListCubitTest, TheSignedInUsersStrategiesAreTickedWithoutAskingTheServer)
{
    signIn({ "SHORT_PUT", "CREDIT_PUT_SPREAD" });
    open({ { "isSearchSettingsMode", true }, { "isFilterOptions", false } });

    EXPECT_EQ(cubit.state().currentSelectedStrategies, QStringList({ "SHORT_PUT", "CREDIT_PUT_SPREAD" }));
    EXPECT_TRUE(api.server.requests("GET", "/users/profile/strategies").isEmpty());
    EXPECT_TRUE(cubit.state().isSearchSettingsMode);
    EXPECT_EQ(cubit.state().filteredStrategies.size(), 16);
    EXPECT_EQ(cubit.state().title(), "Strategies List");
    // The trades of the enabled kinds only.
    ASSERT_EQ(cubit.state().tradeList().size(), 1);
    EXPECT_EQ(cubit.state().tradeList()[0].id, "t1");
    // Parses the query of the first /trades request only.
    const QUrlQuery query(api.server.requests("GET", "/trades").at(0).query);
    EXPECT_EQ(query.queryItemValue("limit"), "100");
    EXPECT_EQ(query.queryItemValue("status"), "all");
    ASSERT_EQ(events.named("Screen Open").size(), 1);
    EXPECT_EQ(events.named("Screen Open")[0].value("screen"), "Strategies List");
}

// The unknown id IRON_SOMETHING is dropped and the order of the rest is kept.
TEST_F(StrategiesListCubitTest, WithoutAUserTheServersKnownIdsAreTickedAndFailuresLeaveAnEmptyList)
{
    api.server.on("GET",
        "/users/profile/strategies",
        Reply::data({ { "strategies", { "LONG_PUT", "COVERED_CALL", "IRON_SOMETHING", "SHORT_STRADDLE" } } }));
    open({});
    EXPECT_EQ(cubit.state().currentSelectedStrategies, QStringList({ "LONG_PUT", "COVERED_CALL", "SHORT_STRADDLE" }));

    // Neither the ids nor the trades can be read: the list still shows, nothing ticked or counted.
    api.server.on("GET", "/users/profile/strategies", Reply::error(500, "INTERNAL", "down"));
    api.server.on("GET", "/trades", Reply::error(500, "INTERNAL", "down"));
    // This cubit never gets setMyUser, so it has to ask the server for ids.
    StrategiesListCubit failing { waits.sleeper() };
    // A non-map argument is treated like no arguments: the test then sees isSearchSettingsMode
    // false.
    failing.open(QVariant(QStringLiteral("not a map")));
    awaitIdle(failing);
    ASSERT_TRUE(failing.state().isLoaded());
    EXPECT_TRUE(failing.state().currentSelectedStrategies.isEmpty());
    EXPECT_TRUE(failing.state().tradeList().isEmpty());
    EXPECT_FALSE(failing.state().isSearchSettingsMode);
}

TEST_F(StrategiesListCubitTest, UntickingTheLastStrategySavesAnEmptyListAndEmptiesTheUsersFilters)
{
    signIn({ "SHORT_PUT" });
    open({ { "isSearchSettingsMode", true } });
    // The toggle is applied at once: isSaving and the empty selection are visible before the save
    // finishes.
    cubit.toggleStrategySelectionWithAutoSave(StrategyItem::withId("SHORT_PUT"));
    EXPECT_TRUE(cubit.state().isSaving);
    EXPECT_TRUE(cubit.state().currentSelectedStrategies.isEmpty());
    awaitIdle(cubit);

    // The user's filters end as an empty object, so the disabled LONG_CALL entry is gone as well;
    // the filters are rebuilt from the selection alone.
    EXPECT_EQ(putBodies(), QList<Json>({ Json({ { "strategies", Json::array() } }) }));
    EXPECT_FALSE(cubit.state().isSaving);
    ASSERT_TRUE(myUser.user());
    EXPECT_EQ(myUser.user()->strategyFilters, Json::object());

    // A tick appends and the user holder gets exactly the selection.
    cubit.toggleStrategySelectionWithAutoSave(StrategyItem::withId("LONG_PUT"));
    awaitIdle(cubit);
    EXPECT_EQ(putBodies().last(), Json({ { "strategies", { "LONG_PUT" } } }));
    EXPECT_EQ(myUser.user()->strategyFilters, Json({ { "LONG_PUT", { { "enabled", true } } } }));
}

// The 300 ms delay keeps the first save running while the next two toggles arrive.
TEST_F(StrategiesListCubitTest, ATickDuringASaveEndsInASecondSaveOfTheFinalList)
{
    signIn({ "SHORT_PUT" });
    open({ { "isSearchSettingsMode", true } });
    api.server.on("PUT", "/users/profile/strategies", Reply::data({ { "strategies", Json::array() } }).after(300ms));
    // The first tick starts a save of [SHORT_PUT, LONG_CALL]. The untick and tick that follow only
    // change the local list until that save ends.
    cubit.toggleStrategySelectionWithAutoSave(StrategyItem::withId("LONG_CALL"));
    cubit.toggleStrategySelectionWithAutoSave(StrategyItem::withId("SHORT_PUT"));
    cubit.toggleStrategySelectionWithAutoSave(StrategyItem::withId("LONG_PUT"));
    EXPECT_EQ(cubit.state().currentSelectedStrategies, QStringList({ "LONG_CALL", "LONG_PUT" }));
    awaitIdle(cubit);

    // Exactly two PUTs: the in-between state [LONG_CALL] is never sent; only the final list goes
    // out in the second save.
    ASSERT_EQ(putBodies().size(), 2);
    EXPECT_EQ(putBodies()[0], Json({ { "strategies", { "SHORT_PUT", "LONG_CALL" } } }));
    EXPECT_EQ(putBodies()[1], Json({ { "strategies", { "LONG_CALL", "LONG_PUT" } } }));
    EXPECT_EQ(myUser.user()->strategies(), QStringList({ "LONG_CALL", "LONG_PUT" }));
    EXPECT_FALSE(cubit.state().isSaving);

    // Ticking and unticking during a save leaves nothing to send again.
    cubit.toggleStrategySelectionWithAutoSave(StrategyItem::withId("SHORT_CALL"));
    cubit.toggleStrategySelectionWithAutoSave(StrategyItem::withId("LONG_STRANGLE"));
    cubit.toggleStrategySelectionWithAutoSave(StrategyItem::withId("LONG_STRANGLE"));
    awaitIdle(cubit);
    EXPECT_EQ(putBodies().size(), 3);
}

// The failure message is built as "Failed to save strategies: " followed by the server's text, and
// one pause of 2000 ms is asked for.
TEST_F(StrategiesListCubitTest, AFailedSaveShowsItsErrorForTwoSecondsAndKeepsTheTick)
{
    signIn({ "SHORT_PUT" });
    open({ { "isSearchSettingsMode", true } });
    api.server.on("PUT", "/users/profile/strategies", Reply::error(500, "INTERNAL", "Database unavailable"));
    cubit.toggleStrategySelectionWithAutoSave(StrategyItem::withId("LONG_PUT"));
    awaitCondition([&] { return cubit.state().isError(); });

    EXPECT_TRUE(cubit.state().message.startsWith("Failed to save strategies: "));
    EXPECT_TRUE(cubit.state().message.contains("Database unavailable"));
    EXPECT_EQ(waits.requested(), std::vector<std::chrono::milliseconds>({ 2000ms }));
    // A tick while the error shows does nothing; the server and the user keep the old selection.
    cubit.toggleStrategySelectionWithAutoSave(StrategyItem::withId("LONG_CALL"));
    EXPECT_EQ(myUser.user()->strategies(), QStringList({ "SHORT_PUT" }));

    waits.release();
    awaitCondition([&] { return cubit.state().isLoaded(); });
    // After the pause the failed LONG_PUT tick is still shown locally while LONG_CALL never got
    // in, and only one PUT was made.
    EXPECT_EQ(cubit.state().currentSelectedStrategies, QStringList({ "SHORT_PUT", "LONG_PUT" }));
    EXPECT_FALSE(cubit.state().isSaving);
    EXPECT_EQ(putBodies().size(), 1);
}

// Matching is by readable name, case-insensitive. The two butterflies match "iRoN" although their
// ids do not contain it.
TEST_F(StrategiesListCubitTest, SearchMatchesReadableNamesInAnyCaseOverAllStrategies)
{
    // Opened with a list of its own, the search still runs over every searchable strategy.
    open({ { "strategies", StrategyItem::toVariants({ StrategyItem::withId("LONG_CALL") }) } });
    EXPECT_EQ(strategiesListIdsOf(cubit.state().filteredStrategies), QStringList({ "LONG_CALL" }));

    cubit.searchStrategies("iRoN");
    EXPECT_EQ(strategiesListIdsOf(cubit.state().filteredStrategies),
        QStringList({ "SHORT_IRON_CONDOR", "LONG_IRON_CONDOR", "SHORT_BUTTERFLY", "LONG_BUTTERFLY" }));
    EXPECT_EQ(cubit.state().searchText(), "iRoN");
    cubit.searchStrategies("no such strategy");
    EXPECT_TRUE(cubit.state().filteredStrategies.isEmpty());
    // An empty search gives all 16 again, not the single strategy passed on opening.
    cubit.searchStrategies("");
    EXPECT_EQ(cubit.state().filteredStrategies.size(), 16);
}

// The company's ticker goes into the title as "$<ticker> strategies". Given trades are used as
// they are and /trades is never fetched.
TEST_F(StrategiesListCubitTest, RouteArgumentsGiveTheTitleTheListAndWhereTapsGo)
{
    const QVariantList trades { QVariant::fromValue(Trade::fromJson(tradeOfKind("a", "SHORT_PUT"))),
        QVariant::fromValue(Trade::fromJson(tradeOfKind("b", "LONG_CALL"))) };
    open({ { "company", QVariantMap { { "ticker", "AAPL" }, { "name", "Apple Inc." } } },
        { "allowShowAll", true },
        { "strategies", QVariantList() },
        { "trades", trades } });
    EXPECT_EQ(cubit.state().title(), "$AAPL strategies");
    EXPECT_EQ(cubit.state().filteredStrategies.size(), 16); // an empty list shows all
    EXPECT_EQ(cubit.state().tradeList().size(), 2); // given: nothing fetched
    EXPECT_TRUE(api.server.requests("GET", "/trades").isEmpty());

    QSignalSpy navigation(&cubit, &StrategiesListCubit::navigationRequested);
    // A tap emits "/trades" with a map holding the strategy, the company as CompanyRef, and only
    // the given trades of that kind (here just "a").
    cubit.onStrategyTapped(StrategyItem::withId("SHORT_PUT"));
    // Emits the whole given trade list (both trades); its route string is not checked here.
    cubit.onShowAllTradesForCompany();
    ASSERT_EQ(navigation.size(), 2);
    EXPECT_EQ(navigation[0][0], "/trades");
    const QVariantMap one = navigation[0][1].toMap();
    ASSERT_EQ(TradeVariants::fromVariants(one.value("trades").toList()).size(), 1);
    EXPECT_EQ(TradeVariants::fromVariants(one.value("trades").toList())[0].id, "a");
    EXPECT_EQ(StrategyItem::fromVariant(one.value("strategy")).id(), "SHORT_PUT");
    EXPECT_EQ(one.value("company").value<CompanyRef>()->ticker, "AAPL");
    EXPECT_EQ(TradeVariants::fromVariants(navigation[1][1].toMap().value("trades").toList()).size(), 2);

    // In filter-options mode a tap goes to "/strategy-filter-options", and the argument is the
    // strategy variant itself rather than a map.
    StrategiesListCubit filters { waits.sleeper() };
    filters.open(QVariantMap { { "isFilterOptions", true } });
    awaitIdle(filters);
    QSignalSpy filterNavigation(&filters, &StrategiesListCubit::navigationRequested);
    filters.onStrategyTapped(StrategyItem::withId("LONG_PUT"));
    ASSERT_EQ(filterNavigation.size(), 1);
    EXPECT_EQ(filterNavigation[0][0], "/strategy-filter-options");
    EXPECT_EQ(StrategyItem::fromVariant(filterNavigation[0][1]).id(), "LONG_PUT");
}

// The saved LONG_CALL tick survives the reload. Trades are read once more, while the profile
// strategies are still not asked for because a user is attached.
TEST_F(StrategiesListCubitTest, RefreshLoadsAgainWithTheSelectionShown)
{
    signIn({ "SHORT_PUT" });
    open({ { "isSearchSettingsMode", true } });
    cubit.toggleStrategySelectionWithAutoSave(StrategyItem::withId("LONG_CALL"));
    awaitIdle(cubit);
    const qsizetype tradeReads = api.server.requests("GET", "/trades").size();

    // The state turns to loading synchronously, before any reply.
    cubit.refresh();
    EXPECT_TRUE(cubit.state().isLoading());
    awaitIdle(cubit);
    ASSERT_TRUE(cubit.state().isLoaded());
    EXPECT_EQ(cubit.state().currentSelectedStrategies, QStringList({ "SHORT_PUT", "LONG_CALL" }));
    EXPECT_TRUE(cubit.state().isSearchSettingsMode);
    EXPECT_EQ(api.server.requests("GET", "/trades").size(), tradeReads + 1);
    EXPECT_TRUE(api.server.requests("GET", "/users/profile/strategies").isEmpty());
}

// The PUT is delayed 200 ms so the cubit is destroyed while the save is pending.
TEST_F(StrategiesListCubitTest, DestroyedWhileASaveRuns)
{
    signIn({ "SHORT_PUT" });
    api.server.on("PUT", "/users/profile/strategies", Reply::data({ { "strategies", Json::array() } }).after(200ms));
    auto doomed = std::make_unique<StrategiesListCubit>(waits.sleeper());
    doomed->setMyUser(&myUser);
    doomed->open(QVariantMap { { "isSearchSettingsMode", true } });
    awaitIdle(*doomed);
    doomed->toggleStrategySelectionWithAutoSave(StrategyItem::withId("LONG_PUT"));
    doomed.reset();
    awaitRequestsEnded(); // the save's answer arrives with nobody to tell
    // The reply that arrives after destruction does not reach the user holder, so the old
    // selection stays.
    EXPECT_EQ(myUser.user()->strategies(), QStringList({ "SHORT_PUT" }));
}
