/*
 * Computes the Growth tab's figures from analyst estimates, measured against Clock::now(). These
 * are the income expected two to three years ahead, a future return on equity from the latest
 * balance sheet, three-year sums of estimated revenue and income, and the forecast lines. The
 * forecast template does the shared work for both line builders: it marks each estimate as past or
 * coming, dates its points by report year, drops absent values and sorts the points earliest
 * first. Each caller supplies only the names and values to emit, and chartPoints turns the result
 * into the maps the charts read.
 */
#include "app/features/company/company_details/tabs/services/company_detail_tab_future_growth_service.h"

#include "app/core/clock.h"

#include <QDateTime>
#include <QVariantMap>
#include <algorithm>

namespace
{
bool within(const DateTime &date, const DateTime &after, const DateTime &before)
{
    // Both bounds are strict, so a report dated exactly on a bound falls outside the window.
    return date.isAfter(after) && date.isBefore(before);
}

DateTime startOfReportYear(const AnalystEstimate &estimate)
{
    // The year is taken from the report date in local time, so a report near New Year lands in the
    // local year.
    return DateTime::local(int(estimate.reportDate.toLocal().year()));
}

// Each estimate's points in its own order, then all of them earliest first (stable: one estimate's
// points keep the order they were added in).
template <typename AddPoints> QList<ForecastPoint> forecast(const QList<AnalystEstimate> &estimates, AddPoints add)
{
    // The clock is read once, so every estimate in a call is classified against the same instant.
    const DateTime now = Clock::now();
    QList<ForecastPoint> points;
    for (const AnalystEstimate &estimate : estimates) {
        const bool past = estimate.reportDate.isBefore(now);
        const DateTime date = startOfReportYear(estimate);
        // A value is appended only when present, so a missing estimate leaves a gap in its line
        // rather than a point at 0.
        add(estimate, past, [&](const char *name, std::optional<double> value) {
            if (value)
                points.append({ date, QString::fromLatin1(name), *value });
        });
    }
    std::stable_sort(points.begin(), points.end(), [](const ForecastPoint &a, const ForecastPoint &b) {
        return a.date.isBefore(b.date);
    });
    return points;
}
} // namespace

CompanyDetailTabFutureGrowthService &CompanyDetailTabFutureGrowthService::instance()
{
    static CompanyDetailTabFutureGrowthService service;
    return service;
}

double CompanyDetailTabFutureGrowthService::expectedFutureIncome(const QList<AnalystEstimate> &estimates) const
{
    const DateTime now = Clock::now();
    const DateTime from = now.addDays(twoYearsDays);
    const DateTime until = now.addDays(threeYearsDays);
    double income = 0;
    for (const AnalystEstimate &estimate : estimates)
        if (within(estimate.reportDate, from, until) && estimate.netIncomeEstimated)
            income = *estimate.netIncomeEstimated;
    return income;
}

FutureReturnOnEquity CompanyDetailTabFutureGrowthService::calculateFutureReturnOnEquity(
    const std::optional<BalanceSheet> &latestBalanceSheet, const QList<AnalystEstimate> &estimates) const
{
    const double equity = latestBalanceSheet
        ? latestBalanceSheet->totalAssets.value_or(0) - latestBalanceSheet->totalLiabilities.value_or(0)
        : 0;
    const double income = expectedFutureIncome(estimates);
    // For example, assets of 1000 and liabilities of 600 give an equity of 400, and an income of
    // 50 then gives an ROE of 12.5. Without a balance sheet, equity and ROE are both 0.
    return { .roe = { .company = equity != 0 ? income * 100 / equity : 0 },
        .shareholdersEquity = { .company = equity },
        .expectedIncome = { .company = income } };
}

CompanyVsOthersGrowth CompanyDetailTabFutureGrowthService::calculateCompanyVsOthersGrowth(
    const QList<AnalystEstimate> &estimates) const
{
    const DateTime now = Clock::now();
    const DateTime until = now.addDays(threeYearsDays);
    double revenue = 0;
    double earnings = 0;
    for (const AnalystEstimate &estimate : estimates) {
        if (!within(estimate.reportDate, now, until))
            continue;
        // Absent figures add 0. The window runs from now to three years ahead, with both ends
        // excluded.
        revenue += estimate.revenueEstimated.value_or(0);
        earnings += estimate.netIncomeEstimated.value_or(0);
    }
    return { .earnings = { .company = earnings }, .revenue = { .company = revenue } };
}

QVariantList CompanyDetailTabFutureGrowthService::prepareEarningsComparisonData(const GroupComparison &comparison) const
{
    const auto bar = [](const char *name, std::optional<double> value) {
        return QVariantMap { { QStringLiteral("name"), QString::fromLatin1(name) },
            { QStringLiteral("value"), value ? QVariant(*value) : QVariant() } };
    };
    return { bar("Company", comparison.company),
        bar("Industry", comparison.industry),
        bar("Sector", comparison.sector),
        bar("Market", comparison.market) };
}

QList<ForecastPoint> CompanyDetailTabFutureGrowthService::prepareEpsGrowthData(
    const QList<AnalystEstimate> &estimates) const
{
    return forecast(estimates, [](const AnalystEstimate &estimate, bool past, auto point) {
        point(past ? "eps" : "estimatedEps", estimate.epsEstimated);
        // A past report emits only "eps", taken from epsEstimated; the high and low bounds are
        // drawn only for coming reports.
        if (past)
            return;
        point("estimatedEpsHigh", estimate.epsHigh);
        point("estimatedEpsLow", estimate.epsLow);
    });
}

QList<ForecastPoint> CompanyDetailTabFutureGrowthService::prepareEarningsRevenueGrowthData(
    const QList<AnalystEstimate> &estimates) const
{
    return forecast(estimates, [](const AnalystEstimate &estimate, bool past, auto point) {
        point(past ? "revenue" : "estimatedRevenue", estimate.revenueEstimated);
        point(past ? "earnings" : "estimatedEarnings", estimate.netIncomeEstimated);
    });
}

QList<AnalystCoverage> CompanyDetailTabFutureGrowthService::sortAnalystCoveragesByDate(
    const QList<AnalystCoverage> &coverage) const
{
    // The sort works on a copy, so the caller's list keeps its order.
    QList<AnalystCoverage> sorted = coverage;
    std::stable_sort(sorted.begin(), sorted.end(), [](const AnalystCoverage &a, const AnalystCoverage &b) {
        return a.publishDate.isAfter(b.publishDate);
    });
    return sorted;
}

QVariantList CompanyDetailTabFutureGrowthService::chartPoints(const QList<ForecastPoint> &points)
{
    QVariantList maps;
    maps.reserve(points.size());
    // The DateTime is carried over to QDateTime through its milliseconds since the epoch.
    for (const ForecastPoint &point : points)
        maps.append(QVariantMap {
            { QStringLiteral("date"), QDateTime::fromMSecsSinceEpoch(point.date.millisecondsSinceEpoch()) },
            { QStringLiteral("name"), point.name },
            { QStringLiteral("value"), point.value } });
    return maps;
}
