/*
 * Holds the Growth tab's derived queries and its update step. hasData and isLoading fold the
 * per-kind fields into one answer each, and closeOn finds a date's price by a binary search of the
 * daily closes. copyWith makes each next state from a copy of the current one with only the given
 * changes applied. Every copyWith raises revision, and equality compares revision alone, so a copy
 * never equals the state it came from, even when no other field changed.
 */
#include "app/features/company/company_details/tabs/blocs/company_growth_state.h"

#include "app/core/copy_with.h"

#include <algorithm>

using CopyWith::take;

const QStringList CompanyGrowthState::growthMetricNames { QStringLiteral("revenueGrowth"),
    QStringLiteral("ebitdaGrowth"),
    QStringLiteral("ebitGrowth"),
    QStringLiteral("netIncomeGrowth"),
    QStringLiteral("epsGrowth"),
    QStringLiteral("operatingCashFlowGrowth"),
    QStringLiteral("freeCashFlowGrowth"),
    QStringLiteral("dividendGrowth") };

bool CompanyGrowthState::hasData() const
{
    return !analystEstimates.isEmpty() || !analystCoverage.isEmpty() || !incomeStatements.isEmpty()
        || !balanceSheets.isEmpty();
}

bool CompanyGrowthState::isLoading() const
{
    // isLoadingPrices is not among these flags, so a price load running on its own does not make
    // the state count as loading.
    return isLoadingEstimates || isLoadingCoverage || isLoadingIncomeStatements || isLoadingBalanceSheets
        || isLoadingGrowthMetrics || isLoadingCompetitors;
}

std::optional<double> CompanyGrowthState::closeOn(const DateTime &date) const
{
    // Calendar days of their own: a publish date at local midnight and a candle stamped in UTC name
    // the same day.
    const auto day = [](const DateTime &d) {
        const DateTime::Fields f = d.fields();
        // Each date becomes its calendar day as one integer (5 March 2024 gives 20240305), so
        // comparing integers orders days and ignores the time within a day.
        return f.year * 10000 + f.month * 100 + f.day;
    };
    const int64_t wanted = day(date);
    // upper_bound finds the first close whose day is after the wanted one, which needs dailyCloses
    // kept oldest first. For closes on 20240304 and 20240306, a wanted 20240305 stops at the
    // second, and the one before it gives the 4th's close.
    const auto after = std::upper_bound(
        dailyCloses.begin(), dailyCloses.end(), wanted, [&](int64_t target, const DailyClose &close) {
            return target < day(close.date);
        });
    // An empty list, or a date before the first close, has no earlier day to fall back on.
    if (after == dailyCloses.begin())
        return std::nullopt;
    return std::prev(after)->close;
}

CompanyGrowthState CompanyGrowthState::copyWith(Changes c) const
{
    CompanyGrowthState next = *this;
    take(next.analystEstimates, c.analystEstimates);
    take(next.analystCoverage, c.analystCoverage);
    take(next.incomeStatements, c.incomeStatements);
    take(next.balanceSheets, c.balanceSheets);
    take(next.growthMetrics, c.growthMetrics);
    take(next.financialMetrics, c.financialMetrics);
    take(next.competitors, c.competitors);
    take(next.competitorIncomeStatements, c.competitorIncomeStatements);
    take(next.dailyCloses, c.dailyCloses);
    take(next.isLoadingEstimates, c.isLoadingEstimates);
    take(next.isLoadingCoverage, c.isLoadingCoverage);
    take(next.isLoadingIncomeStatements, c.isLoadingIncomeStatements);
    take(next.isLoadingBalanceSheets, c.isLoadingBalanceSheets);
    take(next.isLoadingGrowthMetrics, c.isLoadingGrowthMetrics);
    take(next.isLoadingCompetitors, c.isLoadingCompetitors);
    take(next.isLoadingPrices, c.isLoadingPrices);
    take(next.estimatesError, c.estimatesError);
    take(next.coverageError, c.coverageError);
    take(next.incomeStatementsError, c.incomeStatementsError);
    take(next.balanceSheetsError, c.balanceSheetsError);
    take(next.growthMetricsError, c.growthMetricsError);
    take(next.hasLoadedData, c.hasLoadedData);
    take(next.showAllPriceTargets, c.showAllPriceTargets);
    // Raised even for empty changes, so every result counts as a new state.
    ++next.revision;
    return next;
}
