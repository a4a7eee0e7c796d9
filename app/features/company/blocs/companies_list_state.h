#pragma once

#include "app/core/date_time.h"
#include "app/features/company/blocs/companies_list_inputs.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The companies screen: initial, loading, loaded (with its adding and saving kinds) or failed.
struct CompaniesListState {
    Q_GADGET
    QML_VALUE_TYPE(companiesListState)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString searchQuery MEMBER searchQuery)
    Q_PROPERTY(bool isCorrelationMode MEMBER isCorrelationMode)
    Q_PROPERTY(bool isSearchSettingsMode MEMBER isSearchSettingsMode)
    Q_PROPERTY(bool isAddingCompany MEMBER isAddingCompany)
    Q_PROPERTY(bool isSavingWatchlist MEMBER isSavingWatchlist)
    Q_PROPERTY(bool isRefreshing MEMBER isRefreshing)
    Q_PROPERTY(QStringList userWatchlistTickers MEMBER userWatchlistTickers)
    Q_PROPERTY(CompaniesListInputs listInputs READ listInputs)

public:
    enum class Kind { Initial, Loading, Loaded, AddingCompany, SavingWatchlist, Error };

    Kind kind = Kind::Initial;
    QList<CompanyRef> allCompanies;
    QList<CompanyRef> filteredCompanies;
    QList<CompanyRef> popularCompanies;
    QList<CompanyRef> recentlyAddedCompanies;
    QStringList userWatchlistTickers; // the selection the checkboxes change
    QString searchQuery;
    bool isSearchSettingsMode = false;
    bool isCorrelationMode = false;
    bool isAddingCompany = false;
    bool isSavingWatchlist = false;
    bool isRefreshing = false;
    DateTime lastRefreshTime;
    QString addingTicker; // adding: upper-cased
    QStringList savingTickers; // saving
    QString message; // error
    QString code; // error

    bool isLoading() const { return kind == Kind::Loading; }
    // The loaded family: loaded, adding, saving.
    bool isLoaded() const
    {
        return kind == Kind::Loaded || kind == Kind::AddingCompany || kind == Kind::SavingWatchlist;
    }
    bool isError() const { return kind == Kind::Error; }
    bool hasSearchQuery() const { return !searchQuery.isEmpty(); }

    // A plain loaded copy (never the adding or saving kind); every loaded field kept.
    CompaniesListState copyWith() const;
    // The list's values: the filtered companies, ticked by the selection, no trades.
    CompaniesListInputs listInputs() const;
    // The given title, else "Select your company" when loaded in correlation mode, else "Companies List".
    Q_INVOKABLE QString title(const QString &given) const;

    friend bool operator==(const CompaniesListState &, const CompaniesListState &) = default;
};
