/*
 * Builds the Cash Flow tab's next state from a change set, keeping every unset field, and tells
 * whether the activities chart has anything to draw.
 */
#include "app/features/company/company_details/tabs/blocs/company_detail_tab_cash_flow_state.h"

#include "app/core/copy_with.h"

using CopyWith::take;

CompanyDetailTabCashFlowState CompanyDetailTabCashFlowState::copyWith(Changes c) const
{
    CompanyDetailTabCashFlowState next = *this;
    take(next.company, c.company);
    take(next.historicalCashFlowStatements, c.historicalCashFlowStatements);
    take(next.isProcessing, c.isProcessing);
    // Assigned even when absent, which is how clearError's empty change set removes the error.
    next.errorMessage = std::move(c.errorMessage);
    take(next.cashFlowActivitiesData, c.cashFlowActivitiesData);
    take(next.cashFlowAnalysisSummary, c.cashFlowAnalysisSummary);
    take(next.freeCashFlowTrendsData, c.freeCashFlowTrendsData);
    take(next.cashSourcesData, c.cashSourcesData);
    take(next.cashUsesData, c.cashUsesData);
    take(next.cashFlowQualityData, c.cashFlowQualityData);
    take(next.cashFlowActivitiesAIQuestion, c.cashFlowActivitiesAIQuestion);
    take(next.freeCashFlowTrendsAIQuestion, c.freeCashFlowTrendsAIQuestion);
    take(next.cashSourcesUsesAIQuestion, c.cashSourcesUsesAIQuestion);
    take(next.cashFlowQualityAIQuestion, c.cashFlowQualityAIQuestion);
    take(next.showMore, c.showMore);
    return next;
}

bool CompanyDetailTabCashFlowState::canShowCashFlowActivities() const
{
    // A missing "operating" entry, or one that is not a list, converts to an empty list and gives
    // false.
    return !cashFlowActivitiesData.value(QStringLiteral("operating")).toList().isEmpty();
}
