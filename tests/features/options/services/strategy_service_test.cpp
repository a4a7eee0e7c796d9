/*
 * Tests StrategyService's filter sets, which it fetches from the server and keeps per signed-in
 * user in preferences. A list copy and single-kind copies count as fresh for a day, and a stale
 * one answers only when the server fails. A corrupt copy is removed, and an update clears the list
 * copy. The fixture signs in u-1 through preferences and pins a clock at a fixed local time, which
 * `at` re-pins a number of hours later. Counting GET requests on the list path tells a cached
 * answer from a fetch.
 */
#include "app/features/options/services/strategy_service.h"

#include "app/services/api/api_exception.h"
#include "app/utils/user_preference_keys.h"
#include "support/api_test_context.h"
#include "support/await_api_exception.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
// The preference key holding the list copy; tests write to it to corrupt the copy and check
// whether it is present.
const QString allKey = QStringLiteral("strategy_filter_options_v2_all");
const QString listPath = QStringLiteral("/trading/strategy-filters");

Json strategyServerSet(const std::string &kind, double minDelta)
{
    // One set in the server's shape; its strategyType becomes the map key and strategyId.
    return { { "id", "f-" + kind },
        { "userId", "u-1" },
        { "strategyType", kind },
        { "enabled", true },
        { "minDelta", minDelta } };
}

// The service over a scripted server, the signed-in user "u-1" and a clock that tests move.
struct StrategyServiceTest : testing::Test {
    ApiTestContext api;
    ConsoleCapture console;
    DateTime start = DateTime::local(2026, 3, 2, 10, 0);
    // It is optional so that `at` can destroy the current pin before making the new one.
    std::optional<PinnedClock> clock { std::in_place, start };

    void SetUp() override { signInAs("u-1"); }
    void signInAs(const QString &user) { api.environment.prefs().setString(UserPreferenceKeys::userId, user); }
    void at(std::chrono::hours later)
    {
        // The old PinnedClock is destroyed before the new one exists, so two pins never overlap.
        clock.reset();
        // Each hour adds 3,600,000,000 microseconds to the start; for example, at(23h) pins the
        // clock 82,800,000,000 microseconds later.
        clock.emplace(
            DateTime::fromMicroseconds(start.microsecondsSinceEpoch() + later.count() * 3'600'000'000, false));
    }
    int listRequests() const { return int(api.server.requests("GET", listPath).size()); }
    double minDeltaOf(const StrategyFilterMap &sets, const char *kind)
    {
        return sets.at(QString::fromLatin1(kind)).minDelta;
    }
    // Caches the list answer (SHORT_PUT at minDelta) at the current time.
    void cacheList(double minDelta)
    {
        api.server.on("GET", listPath, Reply::data(Json::array({ strategyServerSet("SHORT_PUT", minDelta) })));
        // Each call builds a new StrategyService, so the cache the tests observe lives in the
        // preferences rather than in the object.
        awaitTask(StrategyService().getAll());
    }
};
} // namespace

TEST_F(StrategyServiceTest, AFreshCopyAnswersAndAStaleOneStandsInWhenTheServerFails)
{
    cacheList(0.3);
    ASSERT_EQ(listRequests(), 1);

    // Twenty-three hours on, the copy still counts as fresh, so the newer 0.4 on the server is not
    // fetched.
    at(23h);
    api.server.on("GET", listPath, Reply::data(Json::array({ strategyServerSet("SHORT_PUT", 0.4) })));
    EXPECT_EQ(minDeltaOf(awaitTask(StrategyService().getAll()), "SHORT_PUT"), 0.3);
    EXPECT_EQ(listRequests(), 1);

    // After a day the copy is stale; the failing server is tried four times (requests 2 to 5)
    // before the stale 0.3 is returned and one error is logged.
    at(25h);
    api.server.on("GET", listPath, Reply::error(500, "SERVER_ERROR", "down"));
    EXPECT_EQ(minDeltaOf(awaitTask(StrategyService().getAll()), "SHORT_PUT"), 0.3);
    EXPECT_EQ(listRequests(), 5); // four attempts
    EXPECT_TRUE(console.lines().filter("[E] Error loading all strategy filter options: ").size() == 1);

    // The stale copy is not refreshed by the failure, so the next call fetches and gets 0.4.
    api.server.on("GET", listPath, Reply::data(Json::array({ strategyServerSet("SHORT_PUT", 0.4) })));
    EXPECT_EQ(minDeltaOf(awaitTask(StrategyService().getAll()), "SHORT_PUT"), 0.4);
}

TEST_F(StrategyServiceTest, AnotherUsersCopyIsNeitherFreshNorAFallback)
{
    cacheList(0.3);
    // The stored copy is u-1's, so for u-2 it is fetched again and replaced.
    signInAs("u-2");
    api.server.on("GET", listPath, Reply::data(Json::array({ strategyServerSet("SHORT_PUT", 0.45) })));
    EXPECT_EQ(minDeltaOf(awaitTask(StrategyService().getAll()), "SHORT_PUT"), 0.45);
    EXPECT_EQ(listRequests(), 2);

    signInAs("u-1");
    api.server.on("GET", listPath, Reply::error(503, "DOWN", "down"));
    // u-1 gets the error instead of a fallback, because the stored copy now belongs to u-2.
    EXPECT_EQ(awaitApiException(StrategyService().getAll()).code(), "DOWN"); // u-2's copy is not u-1's
}

TEST_F(StrategyServiceTest, ACorruptCopyIsDroppedNeverUsed)
{
    cacheList(0.3);
    // The stored text is cut off mid-object and does not parse, so it is fetched again and
    // rewritten.
    api.environment.prefs().setString(allKey, QStringLiteral("{\"SHORT_PUT\": {\"id\": 5}"));
    api.server.on("GET", listPath, Reply::data(Json::array({ strategyServerSet("SHORT_PUT", 0.35) })));
    EXPECT_EQ(minDeltaOf(awaitTask(StrategyService().getAll()), "SHORT_PUT"), 0.35);
    EXPECT_EQ(listRequests(), 2);
    EXPECT_EQ(minDeltaOf(awaitTask(StrategyService().getAll()), "SHORT_PUT"), 0.35); // rewritten
    EXPECT_EQ(listRequests(), 2);

    at(1h);
    // This copy parses but is an array instead of a map; with the server failing it is removed and
    // the error is thrown.
    api.environment.prefs().setString(allKey, QStringLiteral("[1, 2]"));
    api.server.on("GET", listPath, Reply::error(500, "SERVER_ERROR", "down"));
    EXPECT_EQ(awaitApiException(StrategyService().getAll()).code(), "SERVER_ERROR");
    EXPECT_FALSE(api.environment.prefs().containsKey(allKey));
}

TEST_F(StrategyServiceTest, TheLaterSetOfAKindWinsAndAWrongShapeFailsWithoutACopy)
{
    api.server.on("GET",
        listPath,
        Reply::data(Json::array({ strategyServerSet("SHORT_PUT", 0.3),
            strategyServerSet("LONG_CALL", 0.5),
            strategyServerSet("SHORT_PUT", 0.35) })));
    // Two sets share SHORT_PUT; the one later in the reply, 0.35, is kept.
    const StrategyFilterMap sets = awaitTask(StrategyService().getAll());
    EXPECT_EQ(sets.size(), 2u);
    EXPECT_EQ(minDeltaOf(sets, "SHORT_PUT"), 0.35);
    EXPECT_EQ(sets.at("SHORT_PUT").strategyId, "SHORT_PUT");

    // The key is removed so the malformed reply is fetched instead of answered from the copy.
    api.environment.prefs().remove(allKey);
    api.server.on("GET", listPath, Reply::data(Json::array({ Json { { "id", "x" } } })));
    // A set without strategyType fails to parse, and since nothing was stored, nothing stands in.
    EXPECT_THROW(awaitTask(StrategyService().getAll()), TypeError);
}

TEST_F(StrategyServiceTest, NoCopyAndNoServerIsTheClientsError)
{
    // The base URL points at a closed local port, so every request fails at the network level and
    // no copy exists to answer.
    ScopedEnvironmentVariable nowhere(
        "ORVANTIS_API_BASE_URL", "http://127.0.0.1:" + QByteArray::number(TestServer::closedPort()));
    EXPECT_EQ(awaitApiException(StrategyService().getAll()).code(), "NETWORK_ERROR");
    EXPECT_EQ(awaitApiException(StrategyService().loadStrategyFilterOptionsById(QStringLiteral("SHORT_PUT"))).code(),
        "NETWORK_ERROR");
}

TEST_F(StrategyServiceTest, OneKindsSetIsKeptApartFromTheList)
{
    const QString path = QStringLiteral("/trading/strategy-filters/SHORT_CALL");
    api.server.on("GET", path, Reply::data(strategyServerSet("SHORT_CALL", 0.3)));
    EXPECT_EQ(awaitTask(StrategyService().loadStrategyFilterOptionsById(QStringLiteral("SHORT_CALL"))).minDelta, 0.3);
    at(23h);
    // The single-kind copy is still fresh at 23 hours, and it never writes the list key.
    EXPECT_EQ(awaitTask(StrategyService().loadStrategyFilterOptionsById(QStringLiteral("SHORT_CALL"))).minDelta, 0.3);
    EXPECT_EQ(api.server.requests("GET", path).size(), 1);
    EXPECT_FALSE(api.environment.prefs().containsKey(allKey));

    at(48h);
    api.server.on("GET", path, Reply::error(500, "SERVER_ERROR", "down"));
    // At 48 hours the stale single-kind copy answers the failing server and one error is logged.
    EXPECT_EQ(awaitTask(StrategyService().loadStrategyFilterOptionsById(QStringLiteral("SHORT_CALL"))).minDelta, 0.3);
    EXPECT_EQ(console.lines().filter("[E] Error loading strategy filter option SHORT_CALL: ").size(), 1);
}

TEST_F(StrategyServiceTest, AnUpdateKeepsTheSavedSetAndMakesTheListFetchAgain)
{
    cacheList(0.3);
    const QString path = QStringLiteral("/trading/strategy-filters/SHORT_PUT");
    api.server.on("PUT", path, Reply::data({ { "data", strategyServerSet("SHORT_PUT", 0.28) } }));
    StrategyFilterOption edited = StrategyFilterOption::withDefaults(QStringLiteral("SHORT_PUT"));
    edited.minDelta = 0.28;
    // The PUT body is exactly the edited set's backend JSON, and the saved set is taken from the
    // reply's data field.
    const StrategyFilterOption saved
        = awaitTask(StrategyService().updateById(QStringLiteral("SHORT_PUT"), edited.toBackendJson()));
    EXPECT_EQ(saved.minDelta, 0.28);
    EXPECT_EQ(api.server.requests("PUT", path).last().json(), edited.toBackendJson());
    // The update removes the list copy but stores the saved set for its kind, which then answers
    // without any GET.
    EXPECT_FALSE(api.environment.prefs().containsKey(allKey));
    EXPECT_EQ(awaitTask(StrategyService().loadStrategyFilterOptionsById(QStringLiteral("SHORT_PUT"))).minDelta, 0.28);
    EXPECT_TRUE(api.server.requests("GET", path).isEmpty());

    api.server.on("GET", listPath, Reply::data(Json::array({ strategyServerSet("SHORT_PUT", 0.28) })));
    EXPECT_EQ(minDeltaOf(awaitTask(StrategyService().getAll()), "SHORT_PUT"), 0.28);
    // With the list copy gone, the list is fetched a second time.
    EXPECT_EQ(listRequests(), 2);

    api.server.on("PUT", path, Reply::error(400, "VALIDATION_ERROR", "bad"));
    // A rejected update surfaces the server's error code to the caller.
    EXPECT_EQ(awaitApiException(StrategyService().updateById(QStringLiteral("SHORT_PUT"), Json::object())).code(),
        "VALIDATION_ERROR");
}

// The fallback set of a kind is its own default set: the engine's delta window starts at 0.2, so a
// fallback minDelta of 0.2 would admit only options of delta exactly 0.2.
TEST(StrategyServiceDefaults, AreTheKindsOwnDefaults)
{
    const PinnedClock clock(DateTime::local(2026, 3, 2, 10, 0));
    // The unknown kind is included, so getDefaultValues matches withDefaults even for kinds it
    // does not know.
    for (const char *kind : { "SHORT_PUT", "LONG_STRADDLE", "COVERED_CALL", "UNKNOWN" }) {
        EXPECT_EQ(StrategyService::getDefaultValues(QString::fromLatin1(kind)).toJson().dump(),
            StrategyFilterOption::withDefaults(QString::fromLatin1(kind)).toJson().dump());
    }
    EXPECT_EQ(StrategyService::getDefaultValues(QStringLiteral("SHORT_PUT")).minDelta, 0.25);
}
