/*
 * Holds the two out-of-line members of CompanyRiskQualityState. firstError reports one error in a
 * fixed order, and copyWith returns an updated copy, leaving the receiver unchanged.
 */
#include "app/features/company/company_details/tabs/blocs/company_risk_quality_state.h"

#include "app/core/copy_with.h"

using CopyWith::take;

std::optional<QString> CompanyRiskQualityState::firstError() const
{
    // The order is metrics, ratios, volatility, competitors, so a metrics error hides any later
    // one.
    for (const std::optional<QString> *error : { &metricsError, &ratiosError, &volatilityError, &competitorsError })
        if (*error)
            return *error;
    return std::nullopt;
}

CompanyRiskQualityState CompanyRiskQualityState::copyWith(Changes c) const
{
    // Every field starts from the current value; each take below replaces a field only when the
    // change carries it.
    CompanyRiskQualityState next = *this;
    take(next.financialMetrics, c.financialMetrics);
    take(next.financialRatios, c.financialRatios);
    take(next.historicalVolatility, c.historicalVolatility);
    take(next.currentVolatility, c.currentVolatility);
    take(next.competitors, c.competitors);
    take(next.competitorMetrics, c.competitorMetrics);
    take(next.isLoadingMetrics, c.isLoadingMetrics);
    take(next.isLoadingRatios, c.isLoadingRatios);
    take(next.isLoadingVolatility, c.isLoadingVolatility);
    take(next.isLoadingCompetitors, c.isLoadingCompetitors);
    take(next.metricsError, c.metricsError);
    take(next.ratiosError, c.ratiosError);
    take(next.volatilityError, c.volatilityError);
    take(next.competitorsError, c.competitorsError);
    take(next.hasLoadedData, c.hasLoadedData);
    return next;
}
