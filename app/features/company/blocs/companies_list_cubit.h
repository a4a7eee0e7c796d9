#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/company/blocs/companies_list_state.h"
#include "app/features/company/services/companies_list_service.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Holder of the companies screen: the active companies with the user's watchlist ticked, the debounced
// search, requests for missing tickers and the watchlist's saving. The selection lives here and changes
// through setTickerSelected; every change saves the whole selection. A save asked for while one runs is
// queued and sends the selection current when the running one ends, so the server ends with what the
// screen shows.
class CompaniesListCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CompaniesListState state READ state NOTIFY stateChanged)

public:
    explicit CompaniesListCubit(QObject *parent = nullptr);

    const CompaniesListState &state() const { return m_state.get(); }

    Q_INVOKABLE void initialize(bool isCorrelationMode, bool isSearchSettingsMode);
    // As above, with the companies to list instead of the server's.
    void initialize(
        std::optional<QList<CompanyRef>> initialCompanies, bool isCorrelationMode, bool isSearchSettingsMode);
    // Applies the last query given within 300 ms, unless the state changed meanwhile.
    Q_INVOKABLE void filterCompanies(const QString &query);
    // Asks the server to add the ticker, trimmed and upper-cased; a blank ticker sends nothing.
    // Ends in companyAdded or addFailed.
    Q_INVOKABLE void tryToAddCompany(const QString &ticker);
    Q_INVOKABLE void refreshCompanies();
    Q_INVOKABLE void refreshWatchlist();
    // Ticks (appends) or unticks (removes the first occurrence of) the ticker, then saves.
    Q_INVOKABLE void setTickerSelected(const QString &ticker, bool selected);
    Q_INVOKABLE void saveWatchlist(const QStringList &tickers);
    // The current selection saved.
    Q_INVOKABLE void saveSelection() { saveWatchlist(state().userWatchlistTickers); }

Q_SIGNALS:
    void companyAdded();
    void addFailed(const QString &ticker);
    void saveFailed();

protected:
    void onClose() override { m_debounce.stop(); }

private:
    void applySearch();
    void finishSave(bool saved);
    struct Loaded {
        QList<CompanyRef> companies;
        QStringList tickers;
    };
    static QCoro::Task<Loaded> load(std::optional<QList<CompanyRef>> given);

    StateCell<CompaniesListState> m_state { *this };
    QTimer m_debounce;
    QString m_pendingQuery;
    CompaniesListState m_searchTakenFrom;
    bool m_saveQueued = false;
    Request m_load;
    Request m_add;
    Request m_save;
    Request m_refreshCompanies;
    Request m_refreshWatchlist;
};
