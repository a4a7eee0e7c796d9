#pragma once

#include "app/blocs/list_model.h"
#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/options/blocs/search_results_state.h"
#include "app/features/options/services/search_results_service.h"
#include "app/features/trading/blocs/trades_list_cubit.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

// A proposed trade as a row of the holder's trade list.
struct SearchTradeRow {
    TradeRef trade;
    friend bool operator==(const SearchTradeRow &, const SearchTradeRow &) = default;
};

// A company for which the run found trades.
struct SearchCompanyRow {
    CompanyRef company;
    int tradesCount = 0;
    friend bool operator==(const SearchCompanyRow &, const SearchCompanyRow &) = default;
};

// Drives the strategy search of the search results screen: loads the watchlist's companies, the enabled
// strategy kinds and the filter sets, then searches the companies one after the other and publishes the
// progress and the growing results. Also holds what that screen lets the user change.
//
// Each run has an id; only the latest run publishes. A run that a newer one replaced, or that was stopped,
// ends at its next check and its company's result is dropped. A company whose search reports an error
// yields no trades: the error is logged and kept by ticker (`companyErrors`), and the run goes on.
class SearchResultsCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SearchResultsState state READ state NOTIFY stateChanged)
    // The displayed trades (the best-only switch applied), growing company by company.
    Q_PROPERTY(ListModelBase *displayedTrades READ displayedTradesModel CONSTANT)
    // The companies with trades, in search order.
    Q_PROPERTY(ListModelBase *companiesWithTrades READ companiesWithTradesModel CONSTANT)
    // The wide layout's trades column: the selection's trades, seeded on each selection.
    Q_PROPERTY(TradesListCubit *selectedTradesList READ selectedTradesList CONSTANT)
    // Lists for the strategies views as Trade and StrategyItem values. They change only with the found
    // trades, the switch or the selection, not with every progress report.
    Q_PROPERTY(QVariantList displayedTradeValues READ displayedTradeValues NOTIFY resultsChanged)
    Q_PROPERTY(QVariantList strategiesWithTrades READ strategiesWithTrades NOTIFY resultsChanged)
    Q_PROPERTY(QVariantList selectedCompanyStrategies READ selectedCompanyStrategies NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList selectedCompanyTrades READ selectedCompanyTrades NOTIFY selectionChanged)
    Q_PROPERTY(QVariant selectedStrategyItem READ selectedStrategyItem NOTIFY selectionChanged)
    // The companies lists' inputs (the small layout's tab, the wide layout's column). They change only
    // when their values do, not with every progress report: each change rebuilds a list's rows.
    Q_PROPERTY(CompaniesListInputs companiesListInputs READ companiesListInputs NOTIFY companiesChanged)
    Q_PROPERTY(CompaniesListInputs companiesColumnInputs READ companiesColumnInputs NOTIFY companiesChanged)

public:
    // Throws StateError before Environment::init.
    explicit SearchResultsCubit(QObject *parent = nullptr);
    ~SearchResultsCubit() override;

    const SearchResultsState &state() const { return m_state.get(); }
    ListModelBase *displayedTradesModel() { return &m_displayedTrades; }
    ListModelBase *companiesWithTradesModel() { return &m_companiesWithTrades; }
    TradesListCubit *selectedTradesList() { return &m_selectedTradesList; }
    QVariantList displayedTradeValues() const { return state().displayedTradeValues(); }
    QVariantList strategiesWithTrades() const { return state().strategiesWithTrades(); }
    QVariantList selectedCompanyStrategies() const { return state().selectedCompanyStrategies(); }
    QVariantList selectedCompanyTrades() const { return state().selectedCompanyTrades(); }
    QVariant selectedStrategyItem() const { return state().selectedStrategyItem(); }
    const CompaniesListInputs &companiesListInputs() const { return m_companiesListInputs; }
    const CompaniesListInputs &companiesColumnInputs() const { return m_companiesColumnInputs; }

    // The stored switch, "Screen Open", the load, then a run when there is something to search.
    Q_INVOKABLE void initialize();
    // Reload, then a run whatever the load's outcome (refresh, "Retry").
    Q_INVOKABLE void handleEvent();
    // A new run over the loaded companies; the run before it, if any, ends.
    Q_INVOKABLE void startSearch();
    // The run ends after its current company, whose result is dropped.
    Q_INVOKABLE void stopSearch();
    Q_INVOKABLE void setScreenSize(bool isSmallScreen);
    Q_INVOKABLE void setGridView(bool isGridView);
    Q_INVOKABLE void switchTab(int index);
    Q_INVOKABLE void toggleBestTrades();
    // By ticker from QML; nothing for a ticker that is not searched.
    Q_INVOKABLE void selectCompany(const QString &ticker);
    void selectCompany(const CompanyRef &company);
    // By kind id from QML; an empty id is the all-strategies choice.
    Q_INVOKABLE void selectStrategy(const QString &strategyId);
    void selectStrategy(const StrategyRef &strategy);

    // Seeds a trades list with the displayed trades as they are now (the "All Trades" tab), sorted by
    // rating, descending, in their current order.
    Q_INVOKABLE void seedAllTrades(TradesListCubit *list) const;
    // What the strategies list opens with for a company of the small layout: its displayed trades, and
    // the user strategies that have one of them (all of them when it has none).
    Q_INVOKABLE QVariantMap companyStrategiesArguments(const QString &ticker) const;
    // What the trades list opens with for a strategy of the small layout: its displayed trades.
    Q_INVOKABLE QVariantMap strategyTradesArguments(const QString &strategyId) const;

    static const QString preferenceKey;

Q_SIGNALS:
    void resultsChanged();
    void selectionChanged();
    void companiesChanged();

protected:
    void onClose() override;

private:
    struct LoadedInputs;
    // The watchlist's companies, the enabled kinds and the filter sets; needs nothing of the holder.
    static QCoro::Task<LoadedInputs> loadInputs();
    void loadInitialData(bool startsAlways);
    void applyLoaded(const LoadedInputs &inputs);
    void applyLoadFailure(std::exception_ptr error);
    void searchCompany(quint64 run, qsizetype index);
    void acceptCompanyResult(quint64 run, qsizetype index, const CompanyRef &company, SearchResult result);
    void finishRun(quint64 run);
    bool isCurrent(quint64 run) const { return run == m_runId && !isClosed(); }
    void seedSelectedTrades();
    // Emits resultsChanged and selectionChanged when what they cover differs from the last state seen.
    void noteChanges();
    void trackTab() const;

    StateCell<SearchResultsState> m_state { *this };
    TradesListCubit m_selectedTradesList;
    SearchResultsState m_seen;
    CompaniesListInputs m_companiesListInputs;
    CompaniesListInputs m_companiesColumnInputs;
    RowListModel<SearchTradeRow> m_displayedTrades;
    RowListModel<SearchCompanyRow> m_companiesWithTrades;
    // The engine of the screen that made this holder, whose garbage its closing collects.
    QPointer<QQmlEngine> m_scriptEngine;
    Request m_load;
    Request m_companySearch;
    quint64 m_runId = 0;
    bool m_stopRequested = false;
    // The latest run's strategy ids.
    QStringList m_runStrategyIds;
};
