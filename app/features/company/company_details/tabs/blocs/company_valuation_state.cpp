/*
 * Makes a new Valuation tab state from an existing one by applying a set of field changes, with
 * one take call for each field of CompanyValuationStateChanges. A field added to both the state
 * and the Changes struct also needs its own take line here, or a change to it is never applied.
 */
#include "app/features/company/company_details/tabs/blocs/company_valuation_state.h"

#include "app/core/copy_with.h"

using CopyWith::take;

CompanyValuationState CompanyValuationState::copyWith(Changes c) const
{
    // The result starts as a copy of this state, so any field the take calls leave alone keeps its
    // current value, and this state itself stays unchanged.
    CompanyValuationState next = *this;
    take(next.financialMetrics, c.financialMetrics);
    take(next.financialRatios, c.financialRatios);
    take(next.dcf, c.dcf);
    take(next.competitors, c.competitors);
    take(next.competitorRatios, c.competitorRatios);
    take(next.marketAvgMetrics, c.marketAvgMetrics);
    take(next.marketAvgRatios, c.marketAvgRatios);
    take(next.marketAvgFinancialRatios, c.marketAvgFinancialRatios);
    take(next.industryAvgMetrics, c.industryAvgMetrics);
    take(next.industryAvgRatios, c.industryAvgRatios);
    take(next.industryAvgFinancialRatios, c.industryAvgFinancialRatios);
    take(next.sectorAvgMetrics, c.sectorAvgMetrics);
    take(next.sectorAvgRatios, c.sectorAvgRatios);
    take(next.isLoadingKeyMetrics, c.isLoadingKeyMetrics);
    take(next.isLoadingDcf, c.isLoadingDcf);
    take(next.isLoadingCompetitors, c.isLoadingCompetitors);
    take(next.isLoadingAverages, c.isLoadingAverages);
    take(next.keyMetricsError, c.keyMetricsError);
    take(next.dcfError, c.dcfError);
    take(next.competitorsError, c.competitorsError);
    take(next.averagesError, c.averagesError);
    take(next.showMore, c.showMore);
    return next;
}
