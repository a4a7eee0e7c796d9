/*
 * Tests AppRouter against the app's real route table, shell screen and sign-in redirect. It covers
 * which route and screen each location opens, how go, push, pop and back change the root and
 * branch stacks, what each screen receives as properties, named locations, and failing redirects.
 * The redirect reads the fixture's signedIn flag at every navigation, so a test flips it between
 * calls to act as signed in or out. Each test gets a new router and a fresh TestEnvironment.
 */
#include "app/core/errors.h"
#include "app/features/user/screens/user_profile_screen_arguments.h"
#include "app/main/app_routes.h"
#include "app/router/app_router.h"
#include "app/utils/user_preference_keys.h"
#include "support/await_task.h"
#include "support/test_environment.h"

#include <QJSEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
class AppRouterTest : public testing::Test
{
protected:
    QStringList screens(const NavigatorStack *stack) const
    {
        // Screen names run from bottom to top, so a list compares in stack order.
        QStringList names;
        for (const RoutePage &page : stack->pages())
            names.append(page.screen);
        return names;
    }
    QStringList rootScreens() const { return screens(router.rootNavigator()); }
    QStringList branchScreens(int branch) const { return screens(router.branchNavigator(branch)); }
    const RoutePage &top() const { return router.rootNavigator()->top(); }
    const RoutePage &branchTop(int branch) const { return router.branchNavigator(branch)->top(); }

    // Declared before router, so the environment is built first and outlives the router.
    TestEnvironment environment;
    bool signedIn = true;
    // The lambda captures this and reads signedIn each time it runs, so assigning signedIn changes
    // the redirect of the next navigation.
    AppRouter router { AppRoutes::table(), AppRoutes::shellScreen, [this](const RouteState &state) {
                          return AppRoutes::redirect(state.matchedLocation, signedIn);
                      } };
};

// branch is -1 for a page on the root stack; otherwise it is the index of the shell branch whose
// navigator holds the screen.
struct TableCase {
    const char *location;
    bool signedIn;
    const char *name;
    const char *screen;
    int branch;
    QVariantMap pathParameters;
};

TEST_F(AppRouterTest, EveryLocationOpensItsRouteAndScreen)
{
    // "/" sends a signed-out user to login and a signed-in one to home in branch 0, while
    // onboarding opens either way. "/profile" shows LoadingPage because the fresh environment has
    // no stored user id.
    const TableCase cases[] = {
        { "/", false, "login", "LoginScreen", -1, {} },
        { "/", true, "home", "HomeScreen", 0, {} },
        { "/login", false, "login", "LoginScreen", -1, {} },
        { "/login-verification", false, "loginVerification", "LoginVerificationScreen", -1, {} },
        { "/onboarding", false, "onboarding", "OnboardingScreen", -1, {} },
        { "/onboarding", true, "onboarding", "OnboardingScreen", -1, {} },
        { "/settings", true, "settings", "SettingsScreen", -1, {} },
        { "/find-users", true, "findUsers", "FindUsersScreen", -1, {} },
        { "/user/u-7", true, "userProfile", "UserProfileScreen", -1, { { "userId", "u-7" } } },
        { "/trade/t-1", true, "tradeDetails", "TradeDetailsScreen", -1, { { "tradeId", "t-1" } } },
        { "/shared-trade/s-1", true, "sharedTradeDetails", "TradeDetailsScreen", -1, { { "sharedTradeId", "s-1" } } },
        { "/trade-details", true, "tradeDetailsWithArgs", "TradeDetailsScreen", -1, {} },
        { "/trade-entry", true, "tradeEntry", "TradeEntryDetailsScreen", -1, {} },
        { "/companies", true, "companies", "CompaniesListScreen", -1, {} },
        { "/company/AAPL", true, "companyDetails", "CompanyDetailsScreen", -1, { { "ticker", "AAPL" } } },
        { "/strategies", true, "strategies", "StrategiesListScreenV2", -1, {} },
        { "/strategy/SHORT_PUT",
            true,
            "strategyDetails",
            "StrategyDetailsScreen",
            -1,
            { { "strategyId", "SHORT_PUT" } } },
        { "/strategy-filter-options", true, "strategyFilterOptions", "StrategyFilterOptionsScreen", -1, {} },
        { "/trades", true, "trades", "TradesListScreen", -1, {} },
        { "/correlation-results", true, "correlationResults", "CorrelationResultsScreen", -1, {} },
        { "/chat", true, "chat", "ChatScreen", -1, {} },
        { "/search-results", true, "searchResults", "SearchResultsListScreen", -1, {} },
        { "/trade-log", true, "tradeLog", "TradeLogScreen", -1, {} },
        { "/feed", true, "feed", "FeedScreen", -1, {} },
        { "/tools-list", true, "toolsList", "ToolsListScreen", -1, {} },
        { "/home", true, "home", "HomeScreen", 0, {} },
        { "/companies-tab", true, "companiesTab", "CompaniesListScreen", 1, {} },
        { "/options-tab", true, "optionsTab", "OptionsScreen", 2, {} },
        { "/profile", true, "profile", "LoadingPage", 3, {} },
    };
    for (const TableCase &c : cases) {
        SCOPED_TRACE(c.location);
        // Set before go() so that the redirect sees this case's sign-in state.
        signedIn = c.signedIn;
        router.go(QString::fromUtf8(c.location));
        EXPECT_EQ(router.state().name, c.name);
        EXPECT_EQ(router.state().branch, c.branch);
        EXPECT_EQ(router.state().pathParameters, c.pathParameters);
        // A branch route is checked on its branch's top page, since the root stack then holds only
        // the shell.
        const RoutePage &page = c.branch < 0 ? top() : branchTop(c.branch);
        EXPECT_EQ(page.screen, c.screen);
        EXPECT_EQ(page.state, router.state());
        // go() replaces the root stack, so after any case it holds one page: the screen itself, or
        // the shell for a branch route.
        EXPECT_EQ(router.rootNavigator()->count(), 1);
        EXPECT_EQ(top().isShell, c.branch >= 0);
    }
}

TEST_F(AppRouterTest, APathThatNoRouteMatchesOpensTheErrorPageButOnlyForSignedInUsers)
{
    // Signed in, an unknown path keeps its query in the error text, and the error screen gets that
    // same text as its error property.
    router.go(QStringLiteral("/nowhere/7?x=1"));
    EXPECT_EQ(top().screen, "RouteErrorScreen");
    EXPECT_EQ(router.state().error, "no routes for location: /nowhere/7?x=1");
    EXPECT_EQ(top().properties.value("error"), router.state().error);

    // Signed out, the redirect to /login applies, so there is no match failure and no error is
    // set.
    signedIn = false;
    router.go(QStringLiteral("/nowhere"));
    EXPECT_EQ(router.state().matchedLocation, "/login");
    EXPECT_TRUE(router.state().error.isEmpty());
}

TEST_F(AppRouterTest, GoReplacesTheStackWhilePushAndPopWorkOnItsTop)
{
    // The first argument of pagesChanged is read below as the number of pages kept by each change.
    QSignalSpy changes(router.rootNavigator(), &NavigatorStack::pagesChanged);
    router.go(QStringLiteral("/settings"));
    router.push(QStringLiteral("/feed"));
    EXPECT_EQ(rootScreens(), (QStringList { "SettingsScreen", "FeedScreen" }));
    EXPECT_TRUE(router.canPop());
    router.go(QStringLiteral("/find-users"));
    EXPECT_EQ(rootScreens(), QStringList { "FindUsersScreen" });
    EXPECT_FALSE(router.canPop());

    // A branch's location pushed without a shell below brings one.
    router.push(QStringLiteral("/options-tab"));
    // Chat lands on the root stack above the shell, not inside the branch.
    router.push(QStringLiteral("/chat"));
    EXPECT_EQ(rootScreens(), (QStringList { "FindUsersScreen", "ContainerScreen", "ChatScreen" }));
    EXPECT_EQ(branchScreens(2), QStringList { "OptionsScreen" });
    // Popping chat uncovers the shell, so the current state is the branch's route again.
    router.pop();
    EXPECT_EQ(router.state().matchedLocation, "/options-tab");
    // The branch has a single page, so this pop removes the shell itself and leaves branch 2
    // empty.
    router.pop();
    EXPECT_EQ(rootScreens(), QStringList { "FindUsersScreen" });
    EXPECT_TRUE(router.branchNavigator(2)->isEmpty());
    router.pop(); // nothing left to pop
    EXPECT_EQ(rootScreens(), QStringList { "FindUsersScreen" });

    // What a view needs to follow: how many of its pages stay each time.
    QList<int> kept;
    for (const QList<QVariant> &change : changes)
        kept.append(change.at(0).toInt());
    // go keeps 0 pages, each push keeps all below it, and each pop keeps what is left. The pop of
    // chat keeps 2, the pop of the shell keeps 1, and the final empty pop emits nothing.
    EXPECT_EQ(kept, (QList<int> { 0, 1, 0, 1, 2, 2, 1 }));
}

TEST_F(AppRouterTest, AShellThatStaysKeepsEachBranchWhereItWasLeft)
{
    router.go(QStringLiteral("/home"));
    // Both keys are compared later to tell a shell that stayed from a new one.
    const QString shellKey = top().state.pageKey;
    const QString homeKey = router.state().pageKey;

    router.go(QStringLiteral("/companies-tab"));
    EXPECT_EQ(top().state.pageKey, shellKey);
    EXPECT_EQ(router.currentBranch(), 1);
    // Pushing the branch's own location inside the branch stacks a second CompaniesListScreen that
    // carries the extra.
    router.push(QStringLiteral("/companies-tab"), QVariantMap { { "deeper", true } });
    EXPECT_EQ(branchScreens(1), (QStringList { "CompaniesListScreen", "CompaniesListScreen" }));
    EXPECT_TRUE(router.canPop());

    // Branch 0 shows the same home page, and canPop is false: that branch has one page and the
    // root holds only the shell.
    router.goBranch(0);
    EXPECT_EQ(router.state().pageKey, homeKey);
    EXPECT_FALSE(router.canPop());
    router.goBranch(1);
    // Returning to branch 1 shows its top page, the deeper one, together with its extra.
    EXPECT_EQ(router.state().extra, (QVariantMap { { "deeper", true } }));
    EXPECT_EQ(router.branchNavigator(1)->count(), 2);

    // A branch not shown before starts at its own route.
    router.goBranch(2);
    EXPECT_EQ(router.state().matchedLocation, "/options-tab");
    router.pop(); // the options branch has nothing to pop, nor has the root stack
    EXPECT_EQ(router.state().matchedLocation, "/options-tab");

    // Leaving the shell forgets the branches; a new shell starts afresh.
    router.go(QStringLiteral("/settings"));
    router.go(QStringLiteral("/home"));
    // Both keys differ, so the shell and the home page were made anew.
    EXPECT_NE(top().state.pageKey, shellKey);
    EXPECT_NE(router.state().pageKey, homeKey);
    EXPECT_TRUE(router.branchNavigator(1)->isEmpty());
}

TEST_F(AppRouterTest, SwitchingBranchesDropsPagesAboveTheShellAndAsksTheRedirect)
{
    router.go(QStringLiteral("/home"));
    router.push(QStringLiteral("/settings"));
    router.push(QStringLiteral("/feed"));
    // Settings and feed above the shell are dropped before the switch.
    router.goBranch(2);
    EXPECT_EQ(rootScreens(), QStringList { "ContainerScreen" });
    EXPECT_EQ(router.state().matchedLocation, "/options-tab");

    router.goBranch(7); // no such branch
    // An out-of-range branch is ignored and the current branch stays.
    EXPECT_EQ(router.currentBranch(), 2);

    signedIn = false;
    // The redirect is asked on a branch switch; signed out, it replaces everything with the login
    // screen.
    router.goBranch(0);
    EXPECT_EQ(rootScreens(), QStringList { "LoginScreen" });
    router.goBranch(1); // no shell: nothing to switch
    EXPECT_EQ(rootScreens(), QStringList { "LoginScreen" });
}

TEST_F(AppRouterTest, APushedPageEndsWithTheResultItIsPoppedWith)
{
    router.go(QStringLiteral("/home"));
    // The task is kept and checked only after pop(); while chat is on top, its extra is the
    // state's extra.
    QCoro::Task<QVariant> answered
        = router.pushForResult(QStringLiteral("/chat"), QVariantMap { { "firstQuestion", "Why?" } });
    EXPECT_EQ(router.state().extra, (QVariantMap { { "firstQuestion", "Why?" } }));
    router.pop(QStringLiteral("Because."));
    // The argument of pop becomes the task's result, and the home route is current again.
    EXPECT_EQ(awaitTask(std::move(answered)), QVariant(QStringLiteral("Because.")));
    EXPECT_EQ(router.state().matchedLocation, "/home");

    // Within a branch too; a page that goes by another navigation ends with null.
    QCoro::Task<QVariant> inBranch = router.pushForResult(QStringLiteral("/home"));
    QCoro::Task<QVariant> above = router.pushForResult(QStringLiteral("/trade-log"));
    // go() removes both pages without a pop, so both tasks end with an invalid QVariant.
    router.go(QStringLiteral("/settings"));
    EXPECT_FALSE(awaitTask(std::move(above)).isValid());
    EXPECT_FALSE(awaitTask(std::move(inBranch)).isValid());
}

// back() pops unless the top page holds a veto: then the page is asked, and leaves itself with pop().
TEST_F(AppRouterTest, APageWithAVetoIsAskedInsteadOfLeavingOnBack)
{
    QSignalSpy asked(&router, &AppRouter::leaveRequested);
    router.go(QStringLiteral("/options-tab"));
    router.push(QStringLiteral("/search-results"));
    const QString results = router.state().pageKey;
    // The veto is keyed by the page's key, not by its location.
    router.setLeaveVeto(results, true);

    // A page above the vetoing one leaves as usual.
    router.push(QStringLiteral("/trade-details"));
    // Back pops trade-details normally and emits no leaveRequested.
    router.back();
    EXPECT_EQ(router.state().pageKey, results);
    EXPECT_TRUE(asked.isEmpty());

    // With the vetoing page on top, back emits leaveRequested with its key and stays where it is.
    router.back();
    EXPECT_EQ(router.state().pageKey, results);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).at(0).toString(), results);

    // The page agrees by popping; the shell's branch is back on top.
    router.pop();
    EXPECT_EQ(router.state().matchedLocation, "/options-tab");

    // A lifted veto holds nothing.
    router.push(QStringLiteral("/search-results"));
    const QString again = router.state().pageKey;
    router.setLeaveVeto(again, true);
    // With the veto turned off again, back pops at once and sends no request.
    router.setLeaveVeto(again, false);
    router.back();
    EXPECT_EQ(router.state().matchedLocation, "/options-tab");
    router.go(QStringLiteral("/settings"));
    router.push(QStringLiteral("/feed"));
    // On the plain root stack back pops feed; with one page left it does nothing, and no second
    // request is ever sent.
    router.back();
    EXPECT_EQ(router.state().matchedLocation, "/settings");
    router.back(); // nothing to leave to
    EXPECT_EQ(router.state().matchedLocation, "/settings");
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(AppRouterTest, PageRoutesHandTheExtraToTheirScreenAndPlainRoutesDoNot)
{
    const QVariantMap correlation { { "isCorrelationMode", true } };
    // A page route gets the flags read from a map extra, plus the whole extra as pageArguments;
    // the flag that was not given defaults to false.
    router.push(QStringLiteral("/companies"), correlation);
    EXPECT_EQ(top().properties,
        (QVariantMap {
            { "isCorrelationMode", true }, { "isSearchSettingsMode", false }, { "pageArguments", correlation } }));
    EXPECT_EQ(router.state().path, "/companies");

    // Anything but a map leaves both flags false, and a flag must be a boolean.
    router.push(QStringLiteral("/companies"), QStringLiteral("isCorrelationMode"));
    EXPECT_EQ(top().properties.value("isCorrelationMode"), false);
    // The text "true" is not a boolean, so the flag stays false.
    router.push(QStringLiteral("/companies"), QVariantMap { { "isSearchSettingsMode", "true" } });
    EXPECT_EQ(top().properties.value("isSearchSettingsMode"), false);

    router.push(QStringLiteral("/trade-details"), QVariantMap { { "trade", 1 } });
    EXPECT_EQ(router.state().path, "/trade-details"); // the page's name is the pattern, not the route's name
    // Trade details gets its extra as pageArguments and the path parameters, empty here, as
    // routeParameters.
    EXPECT_EQ(top().properties,
        (QVariantMap { { "pageArguments", QVariantMap { { "trade", 1 } } }, { "routeParameters", QVariantMap() } }));
    // The page is made before the router publishes its state: its path parameters come with it.
    router.push(QStringLiteral("/shared-trade/s-1"));
    EXPECT_EQ(top().properties.value("routeParameters"), (QVariantMap { { "sharedTradeId", "s-1" } }));

    router.push(QStringLiteral("/trade-log"));
    // With no extra given, pageArguments is absent rather than empty.
    EXPECT_FALSE(top().properties.contains("pageArguments"));

    // A plain route's screen gets no extra; the router's current state still carries it.
    router.push(QStringLiteral("/settings"), QVariantMap { { "ignored", true } });
    EXPECT_TRUE(top().properties.isEmpty());
    EXPECT_EQ(router.state().extra, (QVariantMap { { "ignored", true } }));

    // Finding users takes the list it is opened for from a text "mode" of its extra, else searches.
    router.push(QStringLiteral("/find-users"), QVariantMap { { "mode", "followers" } });
    EXPECT_EQ(top().properties, (QVariantMap { { "mode", "followers" } }));
    // A number is not text, so mode becomes the empty string.
    router.push(QStringLiteral("/find-users"), QVariantMap { { "mode", 2 } });
    EXPECT_EQ(top().properties, (QVariantMap { { "mode", "" } }));

    // The query is split off: only the path part is matched, the screen gets just the ticker, and
    // the state keeps both forms of the location.
    router.push(QStringLiteral("/company/MSFT?tab=2"));
    EXPECT_EQ(top().properties, (QVariantMap { { "ticker", "MSFT" } }));
    EXPECT_EQ(router.state().queryParameters, (QVariantMap { { "tab", "2" } }));
    EXPECT_EQ(router.state().location, "/company/MSFT?tab=2");
    EXPECT_EQ(router.state().matchedLocation, "/company/MSFT");
}

TEST_F(AppRouterTest, AProfileOpensWithItsArgumentsOrItsPathParameter)
{
    // Without arguments the profile takes userId from the path and both flags are false; the
    // state's path is the route's pattern.
    router.push(QStringLiteral("/user/u-42"));
    EXPECT_EQ(top().properties.value("userId"), "u-42");
    EXPECT_EQ(top().properties.value("startInEditMode"), false);
    EXPECT_EQ(top().properties.value("openedAsTab"), false);
    EXPECT_EQ(router.state().path, "/user/:userId");

    UserProfileScreenArguments arguments;
    arguments.userId = QStringLiteral("u-9");
    arguments.startInEditMode = true;
    // With arguments, the screen's userId comes from them (u-9), while the state keeps the path's
    // u-42.
    router.pushNamed(QStringLiteral("userProfile"), { { "userId", "u-42" } }, QVariant::fromValue(arguments));
    EXPECT_EQ(router.state().pathParameters.value("userId"), "u-42");
    EXPECT_EQ(top().properties.value("userId"), "u-9");
    EXPECT_EQ(top().properties.value("startInEditMode"), true);
    EXPECT_EQ(top().properties.value("pageArguments").value<UserProfileScreenArguments>(), arguments);
}

TEST_F(AppRouterTest, TheProfileTabShowsTheStoredUserElseASpinner)
{
    // The fresh environment has no stored user id, so the profile branch shows a spinner.
    router.go(QStringLiteral("/profile"));
    EXPECT_EQ(branchTop(3).screen, "LoadingPage");

    environment.prefs().setString(UserPreferenceKeys::userId, QStringLiteral("u-1"));
    // Leaving the shell and coming back rebuilds branch 3, which now reads the stored id.
    router.go(QStringLiteral("/settings"));
    router.go(QStringLiteral("/profile"));
    EXPECT_EQ(branchTop(3).screen, "UserProfileScreen");
    EXPECT_EQ(branchTop(3).properties.value("userId"), "u-1");
    EXPECT_EQ(branchTop(3).properties.value("openedAsTab"), true);
    EXPECT_EQ(branchTop(3).properties.value("startInEditMode"), false);
}

TEST_F(AppRouterTest, NamedRoutesBuildTheirLocations)
{
    // Path parameters are percent-encoded, query parameters are appended, and an unknown name
    // makes namedLocation throw StateError.
    EXPECT_EQ(router.namedLocation(QStringLiteral("userProfile"), { { "userId", "a b" } }), "/user/a%20b");
    EXPECT_EQ(router.namedLocation(QStringLiteral("home"), {}, { { "tab", "1" } }), "/home?tab=1");
    EXPECT_THROW(router.namedLocation(QStringLiteral("nope")), StateError);

    router.goNamed(QStringLiteral("companyDetails"), { { "ticker", "TSLA" } });
    EXPECT_EQ(router.state().matchedLocation, "/company/TSLA");
    // pushNamed without the required ticker still pushes a page, the error screen, so the root
    // then holds two pages.
    router.pushNamed(QStringLiteral("companyDetails"));
    EXPECT_EQ(top().screen, "RouteErrorScreen");
    EXPECT_EQ(router.state().error, "missing param \"ticker\" for /company/:ticker");
    EXPECT_EQ(router.rootNavigator()->count(), 2);
    // goNamed with an unknown name replaces the stack with the error screen instead of throwing.
    router.goNamed(QStringLiteral("nope"));
    EXPECT_EQ(rootScreens(), QStringList { "RouteErrorScreen" });
    EXPECT_EQ(router.state().error, "unknown route name: nope");
}

TEST(AppRouterRedirects, LoopsAndEndlessChainsEndOnTheErrorPage)
{
    // A router of its own, whose redirect bounces between /feed and /chat and counts /user ids up
    // without end.
    AppRouter looping(
        AppRoutes::table(), AppRoutes::shellScreen, [](const RouteState &state) -> std::optional<QString> {
            if (state.matchedLocation == "/feed")
                return QStringLiteral("/chat");
            if (state.matchedLocation == "/chat")
                return QStringLiteral("/feed");
            if (state.matchedLocation.startsWith("/user/"))
                return QStringLiteral("/user/") + QString::number(state.pathParameters.value("userId").toInt() + 1);
            return std::nullopt;
        });
    looping.go(QStringLiteral("/feed"));
    // A location that comes up again is reported as a loop, with the chain that led back to it.
    EXPECT_EQ(looping.state().error, "redirect loop detected /feed => /chat => /feed");
    looping.go(QStringLiteral("/user/1"));
    // The endless chain stops after six redirects, so the message lists seven locations.
    EXPECT_EQ(looping.state().error,
        "too many redirects /user/1 => /user/2 => /user/3 => /user/4 => /user/5 => /user/6 => /user/7");
    looping.go(QStringLiteral("/settings"));
    // After both errors the same router still opens a plain route.
    EXPECT_EQ(looping.state().name, "settings");
}

TEST_F(AppRouterTest, AnExtraFromAScriptIsCopiedAsAValue)
{
    QJSEngine engine;
    QJSValue extra = engine.newObject();
    extra.setProperty(QStringLiteral("isCorrelationMode"), true);
    // The script object is read at push time; changing it afterwards alters neither the state's
    // extra nor the screen's property, and both hold a plain map.
    router.push(QStringLiteral("/companies"), QVariant::fromValue(extra));
    extra.setProperty(QStringLiteral("isCorrelationMode"), false);
    EXPECT_EQ(router.state().extra, (QVariantMap { { "isCorrelationMode", true } }));
    EXPECT_EQ(top().properties.value("isCorrelationMode"), true);
}
} // namespace
