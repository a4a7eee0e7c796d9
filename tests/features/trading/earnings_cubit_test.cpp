/*
 * Checks the earnings cubit and the static EarningsService helpers around a clock pinned at 09:00
 * UTC on 10 March 2025. It covers loading a company's reports from /market/<ticker>/earnings,
 * picking the next and previous report, the empty states for no data, no future date or a failed
 * request, report-time labels, day counts, and a cubit destroyed mid-request. The fixture records
 * every published state, so tests can see the Loading state that precedes each result.
 */
#include "app/features/trading/blocs/earnings_cubit.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/pinned_clock.h"
#include "support/poisoned_box.h"

#include <gtest/gtest.h>

namespace
{
// The date doubles as the id. estimatedEPS, actualEPS and reportTime are written only when given,
// so nullopt or nullptr yields a report missing that field.
Json report(
    const char *date, std::optional<double> estimated, const char *reportTime, std::optional<double> actual = {})
{
    Json json = { { "id", date }, { "companyId", "c1" }, { "ticker", "AAPL" }, { "date", date }, { "period", "Q" } };
    if (estimated)
        json["estimatedEPS"] = *estimated;
    if (actual)
        json["actualEPS"] = *actual;
    if (reportTime)
        json["reportTime"] = reportTime;
    return json;
}

Company earningsApple()
{
    return Company(QStringLiteral("c1"), DateTime(), DateTime(), QStringLiteral("AAPL"), QStringLiteral("Apple"));
}

class EarningsCubitTest : public testing::Test
{
protected:
    ApiTestContext api;
    // 10 March 2025, 09:00 UTC.
    PinnedClock clock { DateTime::utc(2025, 3, 10, 9) };
    EarningsCubit cubit;
    std::vector<EarningsState> states;

    EarningsCubitTest()
    {
        // Copies each published state, letting tests see the Loading step and not only the final
        // state.
        QObject::connect(&cubit, &StateHolder::stateChanged, [this] { states.push_back(cubit.state()); });
    }

    // Registers the reply before asking, then runs one load until idle; the returned reference is
    // the cubit's current state.
    const EarningsState &load(const Json &reports)
    {
        api.server.on("GET", "/market/AAPL/earnings", TestServer::Reply::data(reports));
        cubit.calculateEarnings(QVariant::fromValue(earningsApple()));
        awaitIdle(cubit);
        return cubit.state();
    }
};
} // namespace

TEST_F(EarningsCubitTest, EmptyCalendarsShowNothing)
{
    struct Case {
        Json reports;
        const char *message;
    };
    // An empty list and a list of only past reports both end Empty, each with its own message.
    const Case cases[] = {
        { Json::array(), "No earnings data available" },
        { Json::array({ report("2025-01-30T21:00:00Z", 2.1, "amc"), report("2024-10-31T21:00:00Z", 1.6, "amc") }),
            "No upcoming earnings" },
    };
    for (const Case &c : cases) {
        states.clear();
        const EarningsState &state = load(c.reports);
        // Exactly two publishes happen: Loading, then the result.
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(states[0].kind, EarningsState::Kind::Loading);
        EXPECT_EQ(state.kind, EarningsState::Kind::Empty);
        EXPECT_EQ(state.message, c.message);
        EXPECT_EQ(state.nextEarningsText(), "");
    }
}

TEST_F(EarningsCubitTest, AFailedRequestCountsAsNoData)
{
    // A server error ends in the same Empty state and message as an empty list.
    api.server.on("GET", "/market/AAPL/earnings", TestServer::Reply::error(500, "INTERNAL", "down"));
    ConsoleCapture console;
    cubit.calculateEarnings(earningsApple());
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state().kind, EarningsState::Kind::Empty);
    EXPECT_EQ(cubit.state().message, "No earnings data available");
    EXPECT_EQ(cubit.state().nextEarningsText(), "");
}

TEST_F(EarningsCubitTest, TheFirstEntryOfTheNextDateGivesEstimateAndTime)
{
    ConsoleCapture console;
    // The next date is the earliest future one, 04-24 rather than 05-01. Of the two 04-24 reports,
    // the first listed wins, giving bmo and 1.6 rather than amc and 7.7. The previous date is the
    // latest past one, 01-30, and its actual 2.4 is kept.
    const EarningsState &state = load(Json::array({
        report("2025-01-30T21:00:00Z", 2.1, "amc", 2.4),
        report("2025-04-24T12:00:00Z", 1.6, "bmo"),
        report("2025-05-01T21:00:00Z", 9.9, "amc"),
        report("2025-04-24T12:00:00Z", 7.7, "amc"),
        report("2024-10-31T21:00:00Z", 1.5, "amc", 1.6),
    }));
    ASSERT_TRUE(state.isLoaded());
    EXPECT_EQ(state.nextEarningsDate, DateTime::utc(2025, 4, 24, 12));
    EXPECT_EQ(state.previousEarningsDate, DateTime::utc(2025, 1, 30, 21));
    // From 10 March 09:00 to 24 April 12:00 is 21 days to the end of March plus 24.
    EXPECT_EQ(state.daysUntilEarnings, 45); // 45 days and 3 hours, truncated
    EXPECT_EQ(state.earningsTime, "before_market");
    EXPECT_EQ(state.estimatedEPS, 1.6);
    EXPECT_EQ(state.previousActualEPS, 2.4);
    EXPECT_EQ(state.earnings.size(), 5u);
    EXPECT_EQ(state.nextEarningsText(), " Next earnings date: Apr 24, 2025");
    EXPECT_TRUE(console.lines().contains("Mixpanel track: Earnings Widget Viewed"));
}

TEST_F(EarningsCubitTest, AReportLaterTodayIsZeroDaysAway)
{
    // A report at 20:30 the same day is still upcoming though under a day away. With no report
    // time and no past report, the time reads unknown and both previous fields are empty.
    const EarningsState &state = load(Json::array({ report("2025-03-10T20:30:00Z", std::nullopt, nullptr) }));
    ASSERT_TRUE(state.isLoaded());
    EXPECT_EQ(state.daysUntilEarnings, 0);
    EXPECT_EQ(state.earningsTime, "unknown");
    EXPECT_FALSE(state.previousEarningsDate);
    EXPECT_FALSE(state.previousActualEPS);
    EXPECT_EQ(state.nextEarningsText(), " Next earnings date: Mar 10, 2025");
}

TEST(EarningsService, ReportTimesAndDayCounts)
{
    const std::pair<std::optional<QString>, const char *> times[] = {
        { "bmo", "before_market" },
        { "AMC", "after_market" },
        { "Amc", "after_market" },
        { "pre", "unknown" },
        { std::nullopt, "unknown" },
    };
    // "amc" matches in any case; any other value, or none, reads unknown.
    for (const auto &[reportTime, expected] : times) {
        Earnings earnings;
        earnings.reportTime = reportTime;
        EXPECT_EQ(EarningsService::getEarningsTime(earnings), expected);
    }
    PinnedClock clock(DateTime::utc(2025, 3, 10, 9));
    // No date gives -1, the same value the past date below yields.
    EXPECT_EQ(EarningsService::calculateDaysUntilEarnings(std::nullopt), -1);
    // 1 day 23 hours ahead counts as 1.
    EXPECT_EQ(EarningsService::calculateDaysUntilEarnings(DateTime::utc(2025, 3, 12, 8)), 1);
    // Truncated toward zero on both sides of now.
    EXPECT_EQ(EarningsService::calculateDaysUntilEarnings(DateTime::utc(2025, 3, 8, 10)), -1);
}

TEST(EarningsCubitLifetime, DestroyedMidRequestPublishesNothing)
{
    ApiTestContext api;
    api.server.on("GET",
        "/market/AAPL/earnings",
        TestServer::Reply::data(Json::array({ report("2030-01-01T00:00:00Z", 1.0, "bmo") }))
            .after(std::chrono::milliseconds(200)));
    // The reply is delayed 200 ms so the cubit is destroyed while its request is in flight. The
    // server still records the request, but only the Loading publish reaches the counter.
    PoisonedBox<EarningsCubit> box;
    EarningsCubit *cubit = box.make();
    int published = 0;
    QObject::connect(cubit, &StateHolder::stateChanged, [&] { ++published; });
    cubit->calculateEarnings(earningsApple());
    box.destroy();
    awaitRequestsEnded(); // the answer arrives with nobody to tell
    EXPECT_EQ(published, 1); // Loading only
    EXPECT_EQ(api.server.requests().size(), 1);
}
