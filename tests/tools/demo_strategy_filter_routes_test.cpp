/*
 * Tests the demo server's strategy filter routes through StrategyService, TradingService and
 * UserService. Every calculator kind must have a set made of its defaults overlaid by the journal
 * fixture's seeds. The enabled flags must follow the profile's chosen strategies, and a saved set
 * must last for the run for its own user only. The helpers sign in, list the enabled kinds in
 * order, and strip a set's backend JSON down to its filter values.
 */
#include "app/features/options/services/strategy_calculator.h"
#include "app/features/options/services/strategy_service.h"
#include "app/services/api/api_exception.h"
#include "app/services/trading/trading_service.h"
#include "app/services/user/user_service.h"
#include "support/await_api_exception.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "tools/demo_fixture.h"
#include "tools/demo_server/routes/demo_accounts.h"

#include <gtest/gtest.h>

namespace
{
void signInAs(const char *phone, const char *code)
{
    // A failing ASSERT in a void helper returns from this helper only, not from the calling test.
    ASSERT_TRUE(signInToDemo(QString::fromLatin1(phone), QString::fromLatin1(code)));
}

QStringList enabledKinds(const std::vector<StrategyFilter> &filters)
{
    QStringList kinds;
    // The filters' order is kept, so the comparisons with lists below also check order.
    for (const StrategyFilter &filter : filters) {
        if (filter.enabled)
            kinds.append(filter.strategyType);
    }
    return kinds;
}

// The filter values of a set in the server's form.
Json valuesOf(const StrategyFilterOption &set)
{
    // strategyType and enabled name and select the set rather than filter it, so removing them
    // lets two sets compare by values alone.
    Json values = set.toBackendJson();
    values.erase("strategyType");
    values.erase("enabled");
    return values;
}
} // namespace

// Every searchable kind has a set: the seed's values over the kind's own defaults.
TEST(DemoStrategyFilterRoutes, EveryKindHasItsDefaultsUnderTheSeed)
{
    DemoFixture demo;
    ConsoleCapture console;
    signInAs(DemoAccounts::demoPhone, DemoAccounts::demoCode);
    // The seeds come straight from the fixture file, so the expected values are built apart from
    // the server's own merging.
    const Json seeds = demo.server.fixture(QStringLiteral("trading_journal.json"))["strategyFilters"];
    const StrategyFilterMap sets = awaitTask(StrategyService().getAll());
    ASSERT_EQ(sets.size(), StrategyCalculator::kinds().size());
    for (const StrategyCalculator::Kind &kind : StrategyCalculator::kinds()) {
        const StrategyFilterOption &set = sets.at(QString::fromLatin1(kind.id));
        // The expectation starts from the kind's defaults. Seed keys overwrite only keys the
        // defaults already have, so seed fields such as strategyType are ignored.
        Json expected = valuesOf(StrategyFilterOption::withDefaults(set.strategyId));
        for (const Json &seed : seeds) {
            if (seed["strategyType"] == kind.id) {
                for (auto it = seed.begin(); it != seed.end(); ++it) {
                    if (expected.contains(it.key()))
                        expected[it.key()] = it.value();
                }
            }
        }
        EXPECT_EQ(valuesOf(set), expected) << kind.id;
    }
    // One seeded value checked directly: SHORT_PUT's minDte must be 14.
    EXPECT_EQ(sets.at("SHORT_PUT").minDte, 14);
}

// The list's "enabled" is the profile's selection, so the strategies list, the options tab and the
// search agree, and a new selection changes both.
TEST(DemoStrategyFilterRoutes, EnabledFollowsTheProfilesSelection)
{
    DemoFixture demo;
    ConsoleCapture console;
    signInAs(DemoAccounts::demoPhone, DemoAccounts::demoCode);
    TradingService trading;
    UserService &users = UserService::instance();
    // The profile's strategies and the filters' enabled kinds must be the same list, in the same
    // order.
    EXPECT_EQ(enabledKinds(awaitTask(trading.getStrategyFilters())), awaitTask(users.getUserStrategies()));
    EXPECT_EQ(enabledKinds(awaitTask(trading.getStrategyFilters())),
        QStringList({ "SHORT_PUT", "CREDIT_PUT_SPREAD", "SHORT_IRON_CONDOR" }));

    // A new selection must change the filters' enabled flags to exactly those kinds.
    awaitTask(users.setUserStrategies({ "LONG_CALL", "SHORT_STRADDLE" }));
    EXPECT_EQ(enabledKinds(awaitTask(trading.getStrategyFilters())), QStringList({ "LONG_CALL", "SHORT_STRADDLE" }));
    EXPECT_EQ(awaitTask(StrategyService().loadStrategyFilterOptionsById(QStringLiteral("LONG_CALL"))).isActive, true);
}

TEST(DemoStrategyFilterRoutes, ASavedSetLastsForTheRunAndStaysWithItsUser)
{
    DemoFixture demo;
    ConsoleCapture console;
    signInAs(DemoAccounts::demoPhone, DemoAccounts::demoCode);
    StrategyFilterOption edited = StrategyFilterOption::withDefaults(QStringLiteral("LONG_PUT"));
    edited.maxNetDebit = 320;
    edited.checkByDelta = false;
    edited.minDte = 21;
    const StrategyFilterOption saved
        = awaitTask(StrategyService().updateById(QStringLiteral("LONG_PUT"), edited.toBackendJson()));
    // The server returns the edited values unchanged and ties the set to the signed-in demo user.
    EXPECT_EQ(valuesOf(saved), valuesOf(edited));
    EXPECT_EQ(saved.userId, QStringLiteral("demo-user"));
    Environment::instance().prefs().clear(); // no copies: ask the server
    EXPECT_EQ(awaitTask(StrategyService().getAll()).at("LONG_PUT").maxNetDebit, 320);

    // A string where a number belongs is a 400 validation error.
    const ApiException wrongKind = awaitApiException(
        StrategyService().updateById(QStringLiteral("LONG_PUT"), Json { { "maxNetDebit", "lots" } }));
    EXPECT_EQ(wrongKind.code(), "VALIDATION_ERROR");
    EXPECT_EQ(wrongKind.statusCode(), 400);
    // STOCK_TRADE_LONG has no filter set to update, so the update gives 404, as does reading the
    // unknown kind NOPE.
    EXPECT_EQ(awaitApiException(StrategyService().updateById(QStringLiteral("STOCK_TRADE_LONG"), Json::object()))
                  .statusCode(),
        404);
    EXPECT_EQ(
        awaitApiException(StrategyService().loadStrategyFilterOptionsById(QStringLiteral("NOPE"))).statusCode(), 404);

    // After signing in as another account and clearing prefs, LONG_PUT reads 500 rather than the
    // 320 saved above, so a saved set stays with its own user.
    signInAs("+15555550177", "654321");
    Environment::instance().prefs().clear();
    EXPECT_EQ(awaitTask(StrategyService().getAll()).at("LONG_PUT").maxNetDebit, 500);
}
