/*
 * Derives everything the search results screen shows from one SearchResultsState. It applies the
 * only-best switch to the proposed trades, narrows them to a company or a strategy kind, and
 * counts them per ticker for the companies lists. It also turns them into QVariant lists of Trade
 * and StrategyItem values for QML. Each method reads the state and builds a fresh result; copyWith
 * returns a changed copy rather than editing the state.
 */
#include "app/features/options/blocs/search_results_state.h"

#include "app/features/options/blocs/strategy_item.h"

#include <QSet>
#include <algorithm>

namespace
{
// Copies each trade out of its shared pointer into a QVariant, in list order; the size is known,
// so the list is reserved once.
QVariantList variantsOf(const QList<TradeRef> &trades)
{
    QVariantList values;
    values.reserve(trades.size());
    for (const TradeRef &trade : trades)
        values.append(QVariant::fromValue(*trade));
    return values;
}

// The user strategies, as StrategyItems, that `hasTrade` finds a trade for.
template <typename HasTrade> QVariantList strategyValues(const QList<StrategyRef> &strategies, HasTrade hasTrade)
{
    QVariantList values;
    for (const StrategyRef &strategy : strategies) {
        if (hasTrade(*strategy))
            values.append(QVariant::fromValue(StrategyItem(strategy)));
    }
    return values;
}
} // namespace

SearchResultsState SearchResultsState::copyWith() const
{
    SearchResultsState next = *this;
    // The previous error never carries into a copy, so publishing any change clears a shown error
    // unless the caller sets a new one.
    next.errorMessage.reset();
    return next;
}

bool SearchResultsState::isDisplayed(const Trade &trade) const
{
    // A trade whose isOK is unset counts as not best: with the switch on it is hidden, and with
    // the switch off every trade shows.
    return !shouldShowOnlyBestTrades || trade.isOK.value_or(false);
}

QList<TradeRef> SearchResultsState::displayedTrades() const
{
    // With the switch off, the stored list is returned as it is, with no filtering pass.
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
        // The ticker comparison here is exact, unlike the upper-cased keys used for the counts in
        // companiesListInputs.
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
    // Keys are upper-cased, so trades for "aapl" and "AAPL" share one count; three displayed AAPL
    // trades give tradeCounts["AAPL"] = 3.
    QHash<QString, int> tradeCounts;
    for (const TradeRef &trade : displayedTrades())
        ++tradeCounts[trade->ticker.toUpper()];
    inputs.tradeCounts = tradeCounts;
    inputs.finishedTickers = searchFinishedForTickers;
    inputs.companyErrors = companyErrors;
    inputs.showTrades = true;
    return inputs;
}

CompaniesListInputs SearchResultsState::companiesColumnInputs() const
{
    CompaniesListInputs inputs = companiesListInputs();
    // During a run, and while a search is active, the column lists every company; once neither
    // holds, it narrows to those with trades.
    if (!isSearching && !isSearchActive)
        inputs.companies = companiesWithTrades;
    return inputs;
}

double SearchResultsState::progressValue() const
{
    // With 10 companies and currentTickerIndex 4 this gives 0.4; an empty list gives -1 instead of
    // dividing by zero.
    return companies.isEmpty() ? -1 : double(currentTickerIndex) / double(companies.size());
}

QString SearchResultsState::companiesWithTradesText() const
{
    return QString::number(companiesWithTrades.size()) + QStringLiteral(" companies with trades");
}

QString SearchResultsState::totalTradesText() const
{
    return QString::number(displayedTrades().size()) + QStringLiteral(" total trades found");
}

QVariantList SearchResultsState::displayedTradeValues() const
{
    return variantsOf(displayedTrades());
}

QVariantList SearchResultsState::strategiesWithTrades() const
{
    QSet<QString> kinds;
    // A trade without a kind adds an empty string, but a strategy only matches through a present
    // id, so nothing matches it.
    for (const TradeRef &trade : displayedTrades())
        kinds.insert(trade->strategyType.value_or(QString()));
    return strategyValues(
        userStrategies, [&](const Strategy &strategy) { return strategy.id() && kinds.contains(*strategy.id()); });
}

QVariantList SearchResultsState::selectedCompanyStrategies() const
{
    const QList<TradeRef> trades = tradesForSelectedCompany.value_or(QList<TradeRef>());
    return strategyValues(userStrategies, [&](const Strategy &strategy) {
        return std::any_of(trades.begin(), trades.end(), [&](const TradeRef &trade) {
            // A candidate has no strategy name and a kind no name of its own: absent names match nothing.
            const bool sameName = trade->strategyName && strategy.name() && *trade->strategyName == *strategy.name();
            return (trade->strategyType && trade->strategyType == strategy.id()) || sameName;
        });
    });
}

QVariantList SearchResultsState::selectedCompanyTrades() const
{
    return variantsOf(tradesForSelectedCompany.value_or(QList<TradeRef>()));
}

QVariant SearchResultsState::selectedStrategyItem() const
{
    return selectedStrategy ? QVariant::fromValue(StrategyItem(selectedStrategy)) : QVariant();
}

QList<TradeRef> SearchResultsState::selectedTrades() const
{
    // The strategy-level list wins when it is set, then the company's list, then an empty list.
    return tradesForSelectedCompanyAndStrategy.value_or(tradesForSelectedCompany.value_or(QList<TradeRef>()));
}

QString SearchResultsState::tradesColumnTitle() const
{
    const QString ticker = selectedTicker();
    if (!selectedStrategy)
        return QStringLiteral("All trades for ") + ticker;
    return QStringLiteral("Trades for ") + ticker + QStringLiteral(" - ") + selectedStrategy->getReadableName();
}

bool SearchResultsState::isCompactColumn(int flex, double windowWidth) const
{
    // Each factor is at least 1, so the sum is never zero.
    const int sum = companiesFlex() + strategiesFlex() + tradesFlex();
    // With nothing selected the factors are 3, 3 and 3 (sum 9): a 1000-wide window gives 936 × 3 /
    // 9 = 312, not compact. With a company picked they are 1, 3 and 5: the companies column gets
    // 936 / 9 = 104, which is compact.
    return (windowWidth - 64) * flex / sum < 200;
}
