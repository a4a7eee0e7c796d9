#pragma once

#include "app/core/date_time.h"
#include "app/models/analysis/analyst_coverage.h"
#include "app/models/analysis/analyst_estimate.h"
#include "app/models/company/balance_sheet.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

// A figure of the company beside its industry, sector and market. No source gives this system the
// estimates, equity or income of a group, so the three group figures stay absent: a view reads "N/A"
// and draws no bar, never a made-up 0.
struct GroupComparison {
    double company = 0;
    std::optional<double> industry {};
    std::optional<double> sector {};
    std::optional<double> market {};

    friend bool operator==(const GroupComparison &, const GroupComparison &) = default;
};

struct FutureReturnOnEquity {
    // In per cent.
    GroupComparison roe;
    GroupComparison shareholdersEquity;
    GroupComparison expectedIncome;
};

struct CompanyVsOthersGrowth {
    GroupComparison earnings;
    GroupComparison revenue;
};

// One point of a forecast line: 1 January (local midnight) of the estimate's report year.
struct ForecastPoint {
    DateTime date;
    QString name;
    double value = 0;

    friend bool operator==(const ForecastPoint &, const ForecastPoint &) = default;
};

// The Growth tab's calculator: forecast lines, forecast sums and the future return on equity from the
// analysts' estimates. Holds nothing; every result follows from its arguments and Clock::now(). Time
// windows exclude their bounds. Estimates come latest report date first, as the tab's holder keeps them.
class CompanyDetailTabFutureGrowthService
{
public:
    static CompanyDetailTabFutureGrowthService &instance();

    // Two and three years ahead, as exact durations.
    static constexpr int64_t twoYearsDays = 730;
    static constexpr int64_t threeYearsDays = 1095;

    // Equity = assets - liabilities of the latest balance sheet (absent figures 0); ROE = expected
    // income x 100 / equity, 0 without equity.
    FutureReturnOnEquity calculateFutureReturnOnEquity(
        const std::optional<BalanceSheet> &latestBalanceSheet, const QList<AnalystEstimate> &estimates) const;
    // The net income of the last estimate in list order reported two to three years ahead (with the
    // tab's order, the earliest such report); 0 without one.
    double expectedFutureIncome(const QList<AnalystEstimate> &estimates) const;
    // Sums of the revenue and net income estimated for reports in the coming three years.
    CompanyVsOthersGrowth calculateCompanyVsOthersGrowth(const QList<AnalystEstimate> &estimates) const;
    // Bar maps ("name", "value") of "Company", "Industry", "Sector", "Market"; an absent figure's value is
    // null (a bar chart draws no bar for it).
    QVariantList prepareEarningsComparisonData(const GroupComparison &comparison) const;
    // "eps" for past reports, "estimatedEps", "estimatedEpsHigh", "estimatedEpsLow" for coming ones;
    // earliest first.
    QList<ForecastPoint> prepareEpsGrowthData(const QList<AnalystEstimate> &estimates) const;
    // "revenue" and "earnings" for past reports, "estimatedRevenue" and "estimatedEarnings" for coming
    // ones; earliest first.
    QList<ForecastPoint> prepareEarningsRevenueGrowthData(const QList<AnalystEstimate> &estimates) const;
    // A new list, latest publish date first (equal dates keep their order).
    QList<AnalystCoverage> sortAnalystCoveragesByDate(const QList<AnalystCoverage> &coverage) const;

    // Line maps ("date", "name", "value") of forecast points.
    static QVariantList chartPoints(const QList<ForecastPoint> &points);
};
