#pragma once

#include "app/blocs/list_model.h"
#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/company/blocs/companies_list_inputs.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The order of a companies list: finished tickers first, then selected ones, then the query's exact
// ticker (ignoring case), then by ticker in code-unit order ("aapl" after every upper-case ticker).
namespace CompaniesSorter
{
void sortCompanies(
    QList<CompanyRef> &companies, const QStringList &first, const QString &searchQuery, const QStringList &second);
}

namespace TradesStringBuilder
{
// "Waiting..." while pending, else "Trades: n", else (none or no trades) "No trades found".
QString buildTradesString(bool isPending, std::optional<int> tradesCount);
} // namespace TradesStringBuilder

// One row of the companies list.
struct CompanyRow {
    CompanyRef company;
    bool isSelected = false;
    bool isPending = false;
    int tradesCount = 0;
    QString tradesText;
    QString errorText; // the company's search error, empty when none

    friend bool operator==(const CompanyRow &, const CompanyRow &) = default;
};

namespace CompanyListItemBuilder
{
// The row at `index` of the sorted companies with the caller's values; none past the end.
std::optional<CompanyRow> buildItem(
    const QList<CompanyRef> &sortedCompanies, qsizetype index, const CompaniesListInputs &inputs);
} // namespace CompanyListItemBuilder

struct CompaniesListWidgetState {
    Q_GADGET
    QML_VALUE_TYPE(companiesListWidgetState)
    Q_PROPERTY(bool isAddingCompany MEMBER isAddingCompany)

public:
    QList<CompanyRef> sortedCompanies;
    bool isAddingCompany = false;

    friend bool operator==(const CompaniesListWidgetState &, const CompaniesListWidgetState &) = default;
};

// Holder of a companies list: its sorted order, its rows and the "adding" flag. The order changes only
// when the set of tickers shown changes (a new search, a new list), not on a tick or a finished search.
// Loaded from its creation.
class CompaniesListWidgetCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CompaniesListWidgetState state READ state NOTIFY stateChanged)
    Q_PROPERTY(ListModelBase *rows READ rows CONSTANT)

public:
    explicit CompaniesListWidgetCubit(QObject *parent = nullptr);

    const CompaniesListWidgetState &state() const { return m_state.get(); }
    ListModelBase *rows() { return &m_rows; }
    const QList<CompanyRow> &rowValues() const { return m_rows.rows(); }

    // A new set of the caller's values: follows its adding flag, re-sorts when the set of tickers
    // changed, and brings the rows up to date.
    Q_INVOKABLE void update(const CompaniesListInputs &inputs);
    void sortCompanies(const QList<CompanyRef> &companies,
        const QStringList &finishedTickers,
        const QString &searchQuery,
        const QStringList &selectedTickers);
    Q_INVOKABLE void setAddingCompany(bool flag);
    // "Add company!": adding for 500 ms, and the caller asked to add the ticker.
    Q_INVOKABLE void tryToAddCompany(const QString &ticker);

    // Same length and the same set of tickers.
    static bool areCompaniesEqual(const QList<CompanyRef> &a, const QList<CompanyRef> &b);

Q_SIGNALS:
    void addCompanyRequested(const QString &ticker);

protected:
    void onClose() override { m_addingTimer.stop(); }

private:
    StateCell<CompaniesListWidgetState> m_state { *this, CompaniesListWidgetState {} };
    RowListModel<CompanyRow> m_rows;
    QTimer m_addingTimer;
};
