#include "app/features/options/blocs/search_results_state.h"

SearchResultsState SearchResultsState::copyWith() const
{
    SearchResultsState next = *this;
    next.errorMessage.reset();
    return next;
}

bool SearchResultsState::isDisplayed(const Trade &trade) const
{
    return !shouldShowOnlyBestTrades || trade.isOK.value_or(false);
}

QList<TradeRef> SearchResultsState::displayedTrades() const
{
    if (!shouldShowOnlyBestTrades)
        return proposedTrades;
    QList<TradeRef> shown;
    for (const TradeRef &trade : proposedTrades) {
        if (isDisplayed(*trade))
            shown.append(trade);
    }
    return shown;
}

QList<TradeRef> SearchResultsState::getTradesForCompany(const Company &company) const
{
    QList<TradeRef> trades;
    for (const TradeRef &trade : proposedTrades) {
        if (trade->ticker == company.ticker && isDisplayed(*trade))
            trades.append(trade);
    }
    return trades;
}

QList<TradeRef> SearchResultsState::getTradesForCompanyAndStrategy(
    const Company &company, const Strategy &strategy) const
{
    QList<TradeRef> trades;
    for (const TradeRef &trade : getTradesForCompany(company)) {
        if (trade->strategyType == strategy.id())
            trades.append(trade);
    }
    return trades;
}

QStringList SearchResultsState::companyTickers() const
{
    QStringList tickers;
    for (const CompanyRef &company : companies)
        tickers.append(company->ticker);
    return tickers;
}

QString SearchResultsState::selectedStrategyId() const
{
    return selectedStrategy ? selectedStrategy->id().value_or(QString()) : QString();
}

CompaniesListInputs SearchResultsState::companiesListInputs() const
{
    CompaniesListInputs inputs;
    inputs.companies = companies;
    inputs.selectedTickers = userTickers;
    QStringList tradeTickers;
    for (const TradeRef &trade : displayedTrades())
        tradeTickers.append(trade->ticker);
    inputs.tradeTickers = tradeTickers;
    inputs.finishedTickers = searchFinishedForTickers;
    inputs.companyErrors = companyErrors;
    inputs.showTrades = true;
    return inputs;
}
