#pragma once

#include "app/features/company/blocs/companies_list_inputs.h"
#include "app/features/options/services/strategy_service.h"
#include "app/models/company/company.h"
#include "app/models/trading/strategy/strategy_model.h"
#include "app/models/trading/trade/trade.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

// Shared, immutable values: a search's lists hold these (and CompanyRef), so copying a state copies
// pointers, and two entries are the same entry only when they are the same object.
using TradeRef = std::shared_ptr<const Trade>;
using StrategyRef = std::shared_ptr<const Strategy>;

// The strategy search and everything the search results screen lets the user change: the tab, the
// layout, grid or rows, the only-best-trades switch and the wide layout's selection. The growing lists
// reach QML through the holder's list models; the state gives QML its flags, texts and counts.
struct SearchResultsState {
    Q_GADGET
    QML_VALUE_TYPE(searchResultsState)
    Q_PROPERTY(int currentTab MEMBER currentTab)
    Q_PROPERTY(bool isSmallScreen MEMBER isSmallScreen)
    Q_PROPERTY(bool isGridView MEMBER isGridView)
    Q_PROPERTY(int currentTickerIndex MEMBER currentTickerIndex)
    Q_PROPERTY(bool isSearchActive MEMBER isSearchActive)
    Q_PROPERTY(bool isSearching MEMBER isSearching)
    Q_PROPERTY(QString searchProgressMessage MEMBER searchProgressMessage)
    Q_PROPERTY(bool shouldShowOnlyBestTrades MEMBER shouldShowOnlyBestTrades)
    Q_PROPERTY(bool isLoadingStrategies MEMBER isLoadingStrategies)
    Q_PROPERTY(bool isLoadingCompanies MEMBER isLoadingCompanies)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool hasError READ hasError)
    Q_PROPERTY(QString errorMessage READ errorText)
    Q_PROPERTY(QStringList companyTickers READ companyTickers)
    Q_PROPERTY(QStringList searchFinishedForTickers MEMBER searchFinishedForTickers)
    Q_PROPERTY(QStringList userTickers MEMBER userTickers)
    Q_PROPERTY(int proposedTradesCount READ proposedTradesCount)
    Q_PROPERTY(int displayedTradesCount READ displayedTradesCount)
    Q_PROPERTY(int companiesWithTradesCount READ companiesWithTradesCount)
    Q_PROPERTY(QString selectedTicker READ selectedTicker)
    Q_PROPERTY(QString selectedStrategyId READ selectedStrategyId)
    Q_PROPERTY(CompaniesListInputs companiesListInputs READ companiesListInputs)
    Q_PROPERTY(CompaniesListInputs companiesColumnInputs READ companiesColumnInputs)
    Q_PROPERTY(double progressValue READ progressValue)
    Q_PROPERTY(QString companiesWithTradesText READ companiesWithTradesText)
    Q_PROPERTY(QString totalTradesText READ totalTradesText)
    Q_PROPERTY(QString tradesColumnTitle READ tradesColumnTitle)
    Q_PROPERTY(int companiesCount READ companiesCount)
    Q_PROPERTY(int userStrategiesCount READ userStrategiesCount)
    Q_PROPERTY(int companiesFlex READ companiesFlex)
    Q_PROPERTY(int strategiesFlex READ strategiesFlex)
    Q_PROPERTY(int tradesFlex READ tradesFlex)

public:
    int currentTab = 0; // 0 companies, 1 strategies, 2 all trades (narrow layout)
    bool isSmallScreen = true;
    bool isGridView = true;
    int currentTickerIndex = 0;
    bool isSearchActive = false;
    bool isSearching = false;
    QStringList searchFinishedForTickers;
    QString searchProgressMessage;
    QList<StrategyRef> userStrategies; // catalogue order
    QList<CompanyRef> companies; // one placeholder per watchlist ticker, by ticker
    QList<CompanyRef> companiesWithTrades;
    QList<TradeRef> proposedTrades;
    QStringList userTickers; // the server's order
    bool shouldShowOnlyBestTrades = false;
    std::shared_ptr<const StrategyFilterMap> strategyFilterOptions;
    CompanyRef selectedCompany;
    StrategyRef selectedStrategy; // none: every strategy
    std::optional<QList<StrategyRef>> strategiesForSelectedCompany;
    std::optional<QList<TradeRef>> tradesForSelectedCompany;
    std::optional<QList<TradeRef>> tradesForSelectedCompanyAndStrategy;
    bool isLoadingStrategies = false;
    bool isLoadingCompanies = false;
    std::optional<QString> errorMessage;
    // What went wrong in a company's search, by ticker (the run went on without its trades).
    QMap<QString, QString> companyErrors;

    // A copy to change: every field kept but the error message, which a change clears (fields that an
    // operation clears it sets to none itself).
    SearchResultsState copyWith() const;

    // The proposed trades, only the best ones (isOK true) while the switch is on.
    QList<TradeRef> displayedTrades() const;
    // The company's proposed trades (same ticker), the switch applied.
    QList<TradeRef> getTradesForCompany(const Company &company) const;
    QList<TradeRef> getTradesForCompanyAndStrategy(const Company &company, const Strategy &strategy) const;
    // Whether the switch lets this trade show.
    bool isDisplayed(const Trade &trade) const;

    bool isLoading() const { return isLoadingStrategies || isLoadingCompanies; }
    bool hasError() const { return errorMessage && !errorMessage->isEmpty(); }
    QString errorText() const { return errorMessage.value_or(QString()); }
    QStringList companyTickers() const;
    int proposedTradesCount() const { return int(proposedTrades.size()); }
    int displayedTradesCount() const { return int(displayedTrades().size()); }
    int companiesWithTradesCount() const { return int(companiesWithTrades.size()); }
    QString selectedTicker() const { return selectedCompany ? selectedCompany->ticker : QString(); }
    QString selectedStrategyId() const;
    // The companies list of the results: every company, the displayed trades counted, the finished
    // tickers and each company's search error.
    CompaniesListInputs companiesListInputs() const;
    // The wide layout's companies: every company while a run is active, after it those with trades.
    CompaniesListInputs companiesColumnInputs() const;

    // The share of the companies searched before the current one (0 to 1; -1 without companies).
    double progressValue() const;
    // The header's counts: "3 companies with trades", "12 total trades found" (the switch applied).
    QString companiesWithTradesText() const;
    QString totalTradesText() const;
    // Displayed trades as Trade values.
    QVariantList displayedTradeValues() const;
    // StrategyItems of the user strategies that have a displayed trade of their kind.
    QVariantList strategiesWithTrades() const;
    // StrategyItems of the user strategies with a trade of the selected company, matched by kind, or by
    // name where both the trade and the strategy have one.
    QVariantList selectedCompanyStrategies() const;
    // The selected company's trades as Trade values (empty without a selection).
    QVariantList selectedCompanyTrades() const;
    // The selected StrategyItem, or an invalid value.
    QVariant selectedStrategyItem() const;
    // The trades the wide layout's trades column shows: of the selected strategy, else of the company.
    QList<TradeRef> selectedTrades() const;
    // "All trades for AAPL", or "Trades for AAPL - Short Naked Put" with a strategy selected.
    QString tradesColumnTitle() const;
    // The wide layout's flex factors: a picked company narrows its column and widens the trades'.
    int companiesFlex() const { return selectedCompany ? 1 : 3; }
    int strategiesFlex() const { return selectedStrategy ? 1 : 3; }
    int tradesFlex() const { return selectedCompany ? 5 : 3; }
    // Whether a column of that factor is compact in a window that wide: its share of the width less 64,
    // over the sum of all three factors (shown or not), is under 200.
    Q_INVOKABLE bool isCompactColumn(int flex, double windowWidth) const;
    // Whether a window that wide takes the small (tabbed) layout.
    Q_INVOKABLE bool isSmallWidth(double windowWidth) const { return windowWidth < 1000; }
    int companiesCount() const { return int(companies.size()); }
    int userStrategiesCount() const { return int(userStrategies.size()); }

    friend bool operator==(const SearchResultsState &, const SearchResultsState &) = default;
};
