/*
 * Derives values from a companies screen state: a plain loaded copy, the values its list needs,
 * and the screen's title.
 */
#include "app/features/company/blocs/companies_list_state.h"

CompaniesListState CompaniesListState::copyWith() const
{
    CompaniesListState next = *this;
    next.kind = Kind::Loaded;
    next.addingTicker.clear();
    next.savingTickers.clear();
    return next;
}

CompaniesListInputs CompaniesListState::listInputs() const
{
    // Trade counts, finished tickers and errors stay empty and showTrades stays false, so no row
    // shows as pending.
    CompaniesListInputs inputs;
    inputs.companies = filteredCompanies;
    inputs.selectedTickers = userWatchlistTickers;
    inputs.searchQuery = searchQuery;
    inputs.isAddingCompany = isAddingCompany;
    return inputs;
}

QString CompaniesListState::title(const QString &given) const
{
    if (!given.isEmpty())
        return given;
    if (isLoaded() && isCorrelationMode)
        return QStringLiteral("Select your company");
    return QStringLiteral("Companies List");
}
