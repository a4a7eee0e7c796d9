/*
 * Tests OptionsCubit. initialize publishes Loading, reads the user profile and, unless the user is
 * exempt, asks for the market status before publishing Loaded; a profile it cannot read ends in
 * Error. The screen-open event is tracked once, after a successful load. refreshUserData re-reads
 * only the profile, and only from the loaded state; a failed refresh publishes nothing. The
 * fixture serves a profile with two watchlist tickers and two strategy filters (one enabled), and
 * an open market. A cubit destroyed mid-request publishes no more states and sends no further
 * requests.
 */
#include "app/features/options/blocs/options_cubit.h"

#include "features/auth/blocs/state_recorder.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/poisoned_box.h"
#include "support/scoped_environment_variable.h"
#include "support/tracked_events.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;
using OptionsKind = OptionsState::Kind;

namespace
{
// A profile with the given watchlist and strategy filters for user "u1".
Json profile(const Json &watchlist, const Json &strategyFilters)
{
    return { { "id", "u1" }, { "watchlist", watchlist }, { "strategyFilters", strategyFilters } };
}

struct OptionsCubitTest : testing::Test {
    ApiTestContext api;
    TrackedEvents events;

    OptionsCubitTest()
    {
        // Default replies. Tests swap a route's reply by registering the route again, and the new
        // reply is the one served from then on.
        api.server.on("GET",
            "/users/profile",
            Reply::data(profile({ "AAPL", "MSFT" },
                { { "SHORT_PUT", { { "enabled", true } } }, { "LONG_CALL", { { "enabled", false } } } })));
        api.server.on("GET", "/market/status", Reply::data({ { "isOpen", true } }));
    }

    // The server keeps every request for the test's lifetime, so these counts accumulate across
    // cases.
    int statusRequests() const { return int(api.server.requests("GET", "/market/status").size()); }
    int profileRequests() const { return int(api.server.requests("GET", "/users/profile").size()); }
};

std::vector<OptionsKind> kinds(const std::vector<OptionsState> &states)
{
    std::vector<OptionsKind> found;
    for (const OptionsState &state : states)
        found.push_back(state.kind);
    return found;
}
} // namespace

TEST_F(OptionsCubitTest, LoadsTheUserAndTheMarketStatusOnce)
{
    OptionsCubit cubit;
    StateRecorder recorder(cubit);
    cubit.initialize();
    awaitIdle(cubit);
    EXPECT_EQ(kinds(recorder.states()), (std::vector { OptionsKind::Loading, OptionsKind::Loaded }));
    const OptionsState &state = cubit.state();
    EXPECT_TRUE(state.isMarketOpen);
    EXPECT_EQ(state.companiesCount(), 2);
    // Only the enabled filter counts, so one strategy out of two.
    EXPECT_EQ(state.strategiesCount(), 1);
    ASSERT_EQ(events.named("Screen Open").size(), 1);
    const QVariantMap opened = events.named("Screen Open").first();
    EXPECT_EQ(opened.value("screen"), "Options");
    EXPECT_EQ(opened.value("matomoName"), "Options");
    EXPECT_EQ(opened.value("matomoAction"), "");

    // After an edit screen closes, the user is read anew; the market is not asked again.
    api.server.on("GET", "/users/profile", Reply::data(profile(Json::array(), Json::object())));
    api.server.on("GET", "/market/status", Reply::data({ { "isOpen", false } }));
    cubit.refreshUserData();
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state().companiesCount(), 0);
    EXPECT_EQ(cubit.state().strategiesCount(), 0);
    EXPECT_TRUE(cubit.state().isMarketOpen);
    EXPECT_EQ(statusRequests(), 1);
    // The refresh does not repeat the screen-open event.
    EXPECT_EQ(events.named("Screen Open").size(), 1);
}

// Anything but a status that says open counts as closed, and no error is shown; an exempt user is open
// without asking.
TEST_F(OptionsCubitTest, TheMarketStatusGatesTheSearch)
{
    struct Case {
        const char *name;
        Reply status;
        QByteArray exemptIds;
        bool open;
        int statusRequests;
    };
    // The exempt list is comma-separated, with spaces trimmed and empty entries ignored: " x1
    // ,u1," contains "u1", so the user counts as open without any status request, while "u2" does
    // not match.
    const Case cases[] = {
        { "open", Reply::data({ { "isOpen", true } }), "", true, 1 },
        { "closed", Reply::data({ { "isOpen", false } }), "", false, 1 },
        { "no flag", Reply::data(Json::object()), "", false, 1 },
        { "failed", Reply::error(404, "NOT_FOUND", "No status"), "", false, 1 },
        { "exempt", Reply::data({ { "isOpen", false } }), " x1 ,u1,", true, 0 },
        { "another user exempt", Reply::data({ { "isOpen", false } }), "u2", false, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share the fixture's server, so status requests are counted from the total before
        // the case.
        const int before = statusRequests();
        api.server.on("GET", "/market/status", c.status);
        ScopedEnvironmentVariable exempt("ORVANTIS_MARKET_HOURS_EXEMPT_USER_IDS", c.exemptIds);
        OptionsCubit cubit;
        cubit.initialize();
        awaitIdle(cubit);
        ASSERT_TRUE(cubit.state().isLoaded());
        EXPECT_EQ(cubit.state().isMarketOpen, c.open);
        EXPECT_EQ(statusRequests() - before, c.statusRequests);
    }
}

TEST_F(OptionsCubitTest, AProfileThatCannotBeReadEndsInTheErrorState)
{
    struct Case {
        const char *name;
        Reply reply;
        QString message;
    };
    // The error message is the server's message prefixed with "Exception: ".
    const Case cases[] = {
        { "server's message",
            Reply::error(500, "INTERNAL", "Database unavailable"),
            "Exception: Database unavailable" },
        { "not found",
            Reply::error(404, "NOT_FOUND", "Could not get user data"),
            "Exception: Could not get user data" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        api.server.on("GET", "/users/profile", c.reply);
        OptionsCubit cubit;
        StateRecorder recorder(cubit);
        cubit.initialize();
        awaitIdle(cubit);
        EXPECT_EQ(kinds(recorder.states()), (std::vector { OptionsKind::Loading, OptionsKind::Error }));
        EXPECT_EQ(cubit.state().message, c.message);
        // The profile is read first, so a failed profile means the status is never asked for.
        EXPECT_EQ(statusRequests(), 0);

        // There is nothing to refresh from the error state.
        const int asked = profileRequests();
        // From the error state a refresh sends no profile request.
        cubit.refreshUserData();
        awaitIdle(cubit);
        EXPECT_EQ(profileRequests(), asked);
    }
    EXPECT_TRUE(events.named("Screen Open").isEmpty());
}

TEST_F(OptionsCubitTest, AFailedRefreshKeepsTheLoadedState)
{
    OptionsCubit cubit;
    cubit.initialize();
    awaitIdle(cubit);
    const OptionsState loaded = cubit.state();
    api.server.on("GET", "/users/profile", Reply::error(401, "UNAUTHORIZED", "Token expired"));
    // The recorder is attached after the load, so it sees only what the failed refresh publishes,
    // which must be nothing.
    StateRecorder recorder(cubit);
    cubit.refreshUserData();
    awaitIdle(cubit);
    EXPECT_TRUE(recorder.states().empty());
    EXPECT_EQ(cubit.state(), loaded);
}

TEST(OptionsCubitLifetime, DestroyedMidRequestPublishesNothingMore)
{
    ApiTestContext api;
    // The profile reply is delayed by 200ms, so the cubit can be destroyed while it is pending.
    api.server.on("GET", "/users/profile", Reply::data(profile({ "AAPL" }, Json::object())).after(200ms));
    api.server.on("GET", "/market/status", Reply::data({ { "isOpen", true } }));
    TrackedEvents events;
    PoisonedBox<OptionsCubit> box;
    // The cubit lives in the box, so the test can destroy it through the box while its request is
    // open.
    OptionsCubit *cubit = box.make();
    int published = 0;
    QObject::connect(cubit, &StateHolder::stateChanged, [&] { ++published; });
    cubit->initialize();
    box.destroy();
    awaitRequestsEnded(); // the answers arrive with nobody to tell
    // Only Loading was published before destruction. The answer that came later produced no state,
    // no screen-open event and no status request.
    EXPECT_EQ(published, 1); // Loading only
    EXPECT_TRUE(events.named("Screen Open").isEmpty());
    EXPECT_TRUE(api.server.requests("GET", "/market/status").isEmpty());
}
