/*
 * Tests the values that CompanyTradesState derives from its lists: insider sentiment over a
 * 180-day window, insider totals, institutional ownership and its change between quarters, the top
 * holders, recent congressional trades, and copyWith. Every test pins New York time through
 * TradesStateTradesClock and builds states with the helpers below, so each window and quarter
 * boundary is measured from a fixed moment on the local calendar. Most cases sit in tables that
 * are checked one by one, with each case's name added to the failure output.
 */
#include "app/features/company/company_details/tabs/blocs/company_trades_state.h"

#include "support/pinned_clock.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
// Every rule here looks back from noon of July 15, 2024 in New York.
struct TradesStateTradesClock {
    // The zone is declared first so it is in force when the clock's local moment is computed.
    ScopedTimeZone zone { "America/New_York" };
    PinnedClock clock { DateTime::local(2024, 7, 15, 12) };

    // Counts whole days back from the pinned moment and keeps its noon time of day.
    DateTime daysAgo(int days) const { return clock.now().addDays(-days); }
};

// Sets the reported and transaction dates to the same moment, so these tests do not tell which of
// the two the window reads.
InsiderTrading tradesStateInsider(TransactionCode code, std::optional<double> value, DateTime reported)
{
    InsiderTrading trade;
    trade.transactionCode = code;
    trade.value = value;
    trade.reportedDate = reported;
    trade.transactionDate = reported;
    return trade;
}

// The institution name includes the share count, shares default to 100, and the percentage may be
// absent.
InstitutionalHoldingV2 holding(DateTime reported, std::optional<double> percent, int64_t shares = 100)
{
    InstitutionalHoldingV2 holding;
    holding.institutionName = QStringLiteral("Fund %1").arg(shares);
    holding.reportDate = reported;
    holding.percentOfShares = percent;
    holding.shares = shares;
    return holding;
}

// Both builders move the list into an otherwise default state.
CompanyTradesState withInsiders(QList<InsiderTrading> trades)
{
    CompanyTradesState state;
    state.insiderTrading = std::move(trades);
    return state;
}

CompanyTradesState withHoldings(QList<InstitutionalHoldingV2> holdings)
{
    CompanyTradesState state;
    state.institutionalHoldings = std::move(holdings);
    return state;
}
} // namespace

TEST(CompanyTradesState, InsiderSentimentOfTheLastHalfYear)
{
    TradesStateTradesClock at;
    const DateTime recent = at.daysAgo(10);
    using C = TransactionCode;
    struct Case {
        const char *name;
        QList<InsiderTrading> trades;
        const char *sentiment;
    };
    // No trades give No Data, while trades that all lie outside the window give No Recent
    // Activity, and the window excludes the 180-day mark itself. A purchase without a value still
    // tilts toward buying, but only slightly. Three buys against two sells of equal total value
    // stay Neutral, while one buy against two sells of equal value turns Slightly Bearish. Sales
    // of 201 against purchases of 100 are Bearish.
    const Case cases[] = {
        { "no trades", {}, "No Data" },
        { "all older than 180 days",
            { tradesStateInsider(C::purchase, 900, at.daysAgo(181)),
                tradesStateInsider(C::sale, 100, at.daysAgo(400)) },
            "No Recent Activity" },
        { "reported exactly 180 days ago",
            { tradesStateInsider(C::purchase, 900, at.daysAgo(180)) },
            "No Recent Activity" },
        { "one purchase with a value", { tradesStateInsider(C::purchase, 500, recent) }, "Bullish" },
        { "one purchase without a value",
            { tradesStateInsider(C::purchase, std::nullopt, recent) },
            "Slightly Bullish" },
        { "grants and exercises only",
            { tradesStateInsider(C::grant, std::nullopt, recent), tradesStateInsider(C::exercise, 40'000, recent) },
            "Neutral" },
        { "equal values, 3 purchases against 2 sales",
            { tradesStateInsider(C::purchase, 100, recent),
                tradesStateInsider(C::purchase, 100, recent),
                tradesStateInsider(C::purchase, 100, recent),
                tradesStateInsider(C::sale, 150, recent),
                tradesStateInsider(C::sale, 150, recent) },
            "Neutral" },
        { "sales worth more than twice the purchases",
            { tradesStateInsider(C::purchase, 100, recent), tradesStateInsider(C::sale, 201, recent) },
            "Bearish" },
        // The old sale of 10,000 is outside the window and does not count.
        { "only the window counts",
            { tradesStateInsider(C::sale, 10'000, at.daysAgo(200)), tradesStateInsider(C::purchase, 300, recent) },
            "Bullish" },
        { "more sales by count, values level",
            { tradesStateInsider(C::purchase, 100, recent),
                tradesStateInsider(C::sale, 50, recent),
                tradesStateInsider(C::sale, 50, recent) },
            "Slightly Bearish" },
        // A sale signed negative is still 500 sold, not 500 bought back.
        { "a sale stored as -500",
            { tradesStateInsider(C::purchase, 200, recent), tradesStateInsider(C::sale, -500, recent) },
            "Bearish" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(withInsiders(c.trades).insiderSentiment(), QLatin1String(c.sentiment)) << c.name;
}

TEST(CompanyTradesState, TotalsTakeSalesAsAmounts)
{
    TradesStateTradesClock at;
    using C = TransactionCode;
    // The totals ignore the 180-day window, so the sale 500 days back still counts. Buying is 300,
    // since the purchase without a value adds nothing; selling is 500 from the -500 sale plus 250
    // = 750; the grant is in neither; the net is 300 - 750 = -450.
    const CompanyTradesState state = withInsiders({ tradesStateInsider(C::purchase, 300, at.daysAgo(1)),
        tradesStateInsider(C::purchase, std::nullopt, at.daysAgo(2)),
        tradesStateInsider(C::sale, -500, at.daysAgo(3)),
        tradesStateInsider(C::sale, 250, at.daysAgo(500)),
        tradesStateInsider(C::grant, 9'999, at.daysAgo(4)) });
    EXPECT_EQ(state.totalInsiderBuying(), 300);
    EXPECT_EQ(state.totalInsiderSelling(), 750);
    EXPECT_EQ(state.netInsiderTrading(), -450);
}

TEST(CompanyTradesState, OwnershipChangeBetweenTheTwoNewestQuarters)
{
    TradesStateTradesClock at;
    // Noon local dates keep each holding inside its intended quarter.
    const auto day = [](int year, int month, int d) { return DateTime::local(year, month, d, 12); };
    struct Case {
        const char *name;
        QList<InstitutionalHoldingV2> holdings;
        std::optional<double> change;
    };
    // Each quarter's percentages are summed before the two newest quarters with holdings are
    // compared. January's 6 + 4.5 = 10.5 against October's 8 gives 2.5. August's 3 against
    // February's 5 gives -2, with the holding that has no percentage adding 0, even though an
    // empty quarter lies between. April's 10 against January's 9 gives 1, and July 2023 is
    // ignored. Fewer than two quarters give no change.
    const Case cases[] = {
        { "no holdings", {}, std::nullopt },
        { "one holding", { holding(day(2024, 3, 31), 5) }, std::nullopt },
        { "two holdings of one quarter", { holding(day(2024, 1, 5), 5), holding(day(2024, 3, 30), 7) }, std::nullopt },
        { "January against the October before",
            { holding(day(2024, 1, 10), 6), holding(day(2024, 1, 20), 4.5), holding(day(2023, 10, 3), 8) },
            2.5 },
        { "the first and third quarters, none between",
            { holding(day(2024, 8, 1), 3), holding(day(2024, 2, 1), 5), holding(day(2024, 2, 2), std::nullopt) },
            -2 },
        { "only the two newest quarters count",
            { holding(day(2024, 4, 1), 10), holding(day(2024, 1, 1), 9), holding(day(2023, 7, 1), 1) },
            1 },
        // 02:00 UTC on April 1 is still March 31 in New York: both lie in the first quarter there.
        { "quarters of the local calendar",
            { holding(*DateTime::tryParse("2024-04-01T02:00:00Z"), 5), holding(day(2024, 2, 1), 7) },
            std::nullopt },
    };
    for (const Case &c : cases)
        EXPECT_EQ(withHoldings(c.holdings).institutionalOwnershipChange(), c.change) << c.name;
}

TEST(CompanyTradesState, TopHoldersAndTotalComeFromTheNewestQuarter)
{
    TradesStateTradesClock at;
    const DateTime june = DateTime::local(2024, 6, 30, 12);
    const DateTime march = DateTime::local(2024, 3, 31, 12);
    // Fifteen holdings in one quarter, with percentages 1 to 15 and shares 1,000 to 15,000.
    QList<InstitutionalHoldingV2> fifteen;
    for (int i = 1; i <= 15; ++i)
        fifteen.append(holding(june, i, i * 1000));
    const CompanyTradesState oneQuarter = withHoldings(fifteen);
    // Only the ten largest by shares are kept, largest first, so from 15,000 down to 6,000.
    const QList<InstitutionalHoldingV2> top = oneQuarter.topInstitutionalHolders();
    ASSERT_EQ(top.size(), 10);
    EXPECT_EQ(top.front().shares, 15'000);
    EXPECT_EQ(top.back().shares, 6'000);
    // The sum is not capped at 100.
    EXPECT_EQ(oneQuarter.institutionalOwnershipPercentage(), 120.0); // 1 + 2 + ... + 15

    // The same institutions a quarter earlier are not counted again.
    QList<InstitutionalHoldingV2> twoQuarters = { holding(march, 30, 9'000), holding(june, 31, 8'000) };
    // March holds 30 + 20 = 50 and June holds 31 + 22 = 53. So ownership is 53, the top holders
    // are June's two ordered by shares, and the change is 53 - 50 = 3.
    twoQuarters.append(holding(march, 20, 5'000));
    twoQuarters.append(holding(june, 22, 6'000));
    const CompanyTradesState state = withHoldings(twoQuarters);
    EXPECT_EQ(state.institutionalOwnershipPercentage(), 53.0);
    const QList<InstitutionalHoldingV2> newest = state.topInstitutionalHolders();
    ASSERT_EQ(newest.size(), 2);
    EXPECT_EQ(newest[0].shares, 8'000);
    EXPECT_EQ(newest[1].shares, 6'000);
    EXPECT_EQ(state.institutionalOwnershipChange(), 3.0);

    // No holdings give no percentage, but a holding without a percentage gives 0.
    EXPECT_EQ(withHoldings({}).institutionalOwnershipPercentage(), std::nullopt);
    EXPECT_EQ(withHoldings({ holding(june, std::nullopt) }).institutionalOwnershipPercentage(), 0.0);
}

TEST(CompanyTradesState, RecentCongressionalTradesAreOfTheLast90Days)
{
    TradesStateTradesClock at;
    CompanyTradesState state;
    // Trades transacted 3, 89, 90 and 200 days back are all disclosed today, and each name records
    // the trade's age.
    for (int days : { 3, 89, 90, 200 }) {
        CongressionalTrading trade;
        trade.firstName = QString::number(days);
        trade.transactionDate = at.daysAgo(days);
        trade.disclosureDate = at.daysAgo(0);
        state.congressionalTrading.append(trade);
    }
    QStringList recent;
    for (const CongressionalTrading &trade : state.recentCongressionalTrades())
        recent.append(trade.firstName);
    // The 90-day window excludes its boundary and keeps list order. It goes by transaction date,
    // since every disclosure date here is recent.
    EXPECT_EQ(recent, QStringList({ QStringLiteral("3"), QStringLiteral("89") }));
}

TEST(CompanyTradesState, CopyWithKeepsWhatIsNotGiven)
{
    // A field set to nullopt in the argument counts as not given, so this call cannot clear the
    // error, while the explicit false does take effect.
    CompanyTradesState state = CompanyTradesState().copyWith(
        { .isLoadingInsiderTrading = true, .insiderTradingError = QStringLiteral("down") });
    state = state.copyWith({ .isLoadingInsiderTrading = false, .insiderTradingError = std::nullopt });
    EXPECT_EQ(state.insiderTradingError, QStringLiteral("down"));
    EXPECT_FALSE(state.isLoadingInsiderTrading);

    // A copy with a new list is a new state even when the records read the same.
    const CompanyTradesState first = state.copyWith({ .majorShareholders = QList<MajorShareholder>(1) });
    // Equality tells these two copies apart although each holds one default shareholder, while
    // copyWith with no arguments keeps the same lists and compares equal.
    const CompanyTradesState second = first.copyWith({ .majorShareholders = QList<MajorShareholder>(1) });
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first == first.copyWith());
}
