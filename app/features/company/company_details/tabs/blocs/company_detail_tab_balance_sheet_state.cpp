/*
 * Implements the Balance Sheet tab state's readiness checks, its copy with changes, and its
 * equality. copyWith starts from a full copy and overwrites only the fields whose change is set,
 * except the two error texts, which are always replaced. Equality compares companies and
 * competitors by ticker, not by every field, so states that differ only in company details compare
 * equal.
 */
#include "app/features/company/company_details/tabs/blocs/company_detail_tab_balance_sheet_state.h"

#include <algorithm>

bool CompanyDetailTabBalanceSheetState::canShowFinancialPosition() const
{
    // A key counts as filled only when it is present and its value converts to a non-empty list; a
    // value of another type converts to an empty list and fails.
    const auto filled = [this](const char *key) {
        const auto found = financialPositionData.constFind(QLatin1String(key));
        return found != financialPositionData.constEnd() && !found->toList().isEmpty();
    };
    // Both bar groups are needed: a map that holds only "shortTerm" gives false.
    return !financialPositionData.isEmpty() && filled("shortTerm") && filled("longTerm");
}

bool CompanyDetailTabBalanceSheetState::isShowingMore(const QString &key) const
{
    // A key that was never toggled reads as false.
    const auto found = showMore.find(key);
    return found != showMore.end() && found->second;
}

CompanyDetailTabBalanceSheetState CompanyDetailTabBalanceSheetState::copyWith(Changes changes) const
{
    CompanyDetailTabBalanceSheetState next = *this;
    // Applies a change only when it is set; for the doubly optional fields, an inner none still
    // counts as set and clears the field.
    const auto take = [](auto &field, auto &change) {
        if (change)
            field = std::move(*change);
    };
    take(next.company, changes.company);
    take(next.historicalBalanceSheet, changes.historicalBalanceSheet);
    take(next.isProcessing, changes.isProcessing);
    // Replaced outright, so any copyWith without an error text drops the previous one;
    // competitorsError below works the same way.
    next.errorMessage = std::move(changes.errorMessage);
    take(next.financialPositionData, changes.financialPositionData);
    take(next.financialPositionSummary, changes.financialPositionSummary);
    take(next.debtToEquityData, changes.debtToEquityData);
    take(next.balanceSheetAssetsData, changes.balanceSheetAssetsData);
    take(next.balanceSheetLiabilitiesData, changes.balanceSheetLiabilitiesData);
    take(next.financialPositionAIQuestion, changes.financialPositionAIQuestion);
    take(next.debtToEquityAIQuestion, changes.debtToEquityAIQuestion);
    take(next.balanceSheetAssetsAIQuestion, changes.balanceSheetAssetsAIQuestion);
    take(next.balanceSheetLiabilitiesAIQuestion, changes.balanceSheetLiabilitiesAIQuestion);
    take(next.showMore, changes.showMore);
    take(next.competitors, changes.competitors);
    take(next.competitorRatios, changes.competitorRatios);
    take(next.isLoadingCompetitors, changes.isLoadingCompetitors);
    next.competitorsError = std::move(changes.competitorsError);
    return next;
}

bool operator==(const CompanyDetailTabBalanceSheetState &a, const CompanyDetailTabBalanceSheetState &b)
{
    // Two absent companies match, one absent and one present don't, and two present ones match on
    // ticker alone.
    const auto sameCompany
        = a.company.has_value() == b.company.has_value() && (!a.company || a.company->ticker == b.company->ticker);
    // The four-iterator form also requires equal lengths; competitors compare in order, so the
    // same peers in a different order make the states differ.
    const auto sameCompetitors = std::equal(a.competitors.begin(),
        a.competitors.end(),
        b.competitors.begin(),
        b.competitors.end(),
        [](const CompanyRef &x, const CompanyRef &y) { return x->ticker == y->ticker; });
    return sameCompany && a.historicalBalanceSheet == b.historicalBalanceSheet && a.isProcessing == b.isProcessing
        && a.errorMessage == b.errorMessage && a.financialPositionData == b.financialPositionData
        && a.financialPositionSummary == b.financialPositionSummary && a.debtToEquityData == b.debtToEquityData
        && a.balanceSheetAssetsData == b.balanceSheetAssetsData
        && a.balanceSheetLiabilitiesData == b.balanceSheetLiabilitiesData
        && a.financialPositionAIQuestion == b.financialPositionAIQuestion
        && a.debtToEquityAIQuestion == b.debtToEquityAIQuestion
        && a.balanceSheetAssetsAIQuestion == b.balanceSheetAssetsAIQuestion
        && a.balanceSheetLiabilitiesAIQuestion == b.balanceSheetLiabilitiesAIQuestion && a.showMore == b.showMore
        && sameCompetitors && a.competitorRatios == b.competitorRatios
        && a.isLoadingCompetitors == b.isLoadingCompetitors && a.competitorsError == b.competitorsError;
}
