/*
 * Implements the two out-of-line members of the Earnings tab state. copyWith copies the whole
 * state and then overwrites only the fields that the Changes value holds.
 */
#include "app/features/company/company_details/tabs/blocs/company_earnings_state.h"

#include "app/core/copy_with.h"

using CopyWith::take;

// metricsFailure compares against this exact string. Whatever records the empty-answer error must
// use this constant, or an empty answer shows as a failure.
const QString CompanyEarningsState::noMetricsText = QStringLiteral("No financial metrics available");

std::optional<QString> CompanyEarningsState::metricsFailure() const
{
    // Any other error text, even an empty one, counts as a failure.
    if (metricsError && *metricsError != noMetricsText)
        return metricsError;
    return std::nullopt;
}

// There is one take per field. A field added to the state also needs a line here, or copyWith will
// always keep its old value.
CompanyEarningsState CompanyEarningsState::copyWith(Changes c) const
{
    CompanyEarningsState next = *this;
    take(next.companyMetrics, c.companyMetrics);
    take(next.marketMetrics, c.marketMetrics);
    take(next.sectorMetrics, c.sectorMetrics);
    take(next.industryMetrics, c.industryMetrics);
    take(next.efficiencyMetrics, c.efficiencyMetrics);
    take(next.comprehensiveMetrics, c.comprehensiveMetrics);
    take(next.isLoadingMetrics, c.isLoadingMetrics);
    take(next.isLoadingAverages, c.isLoadingAverages);
    take(next.isLoadingEfficiency, c.isLoadingEfficiency);
    take(next.isLoadingComprehensive, c.isLoadingComprehensive);
    take(next.metricsError, c.metricsError);
    take(next.averagesError, c.averagesError);
    take(next.efficiencyError, c.efficiencyError);
    take(next.comprehensiveError, c.comprehensiveError);
    take(next.hasLoadedData, c.hasLoadedData);
    take(next.showMore, c.showMore);
    return next;
}
