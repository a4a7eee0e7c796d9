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

    friend bool operator==(const SearchResultsState &, const SearchResultsState &) = default;
};
