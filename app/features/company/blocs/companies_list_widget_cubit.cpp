/*
 * Turns a caller's companies and values into the rows of a companies list. update re-sorts only
 * when the set of tickers changes, keeping that order in the published state, then builds one row
 * per sorted company and replaces the row model's contents. The adding flag either follows the
 * caller's value or is raised by tryToAddCompany and then dropped by a single-shot 500 ms timer.
 */
#include "app/features/company/blocs/companies_list_widget_cubit.h"

#include <QSet>
#include <algorithm>
#include <tuple>

namespace
{
// The role names QML reads from a row, each with the getter of its value; a company without a logo
// gives an empty string.
constexpr RowRole<CompanyRow> companyRowRoles[] = {
    { "ticker", [](const CompanyRow &row) -> QVariant { return row.company->ticker; } },
    { "name", [](const CompanyRow &row) -> QVariant { return row.company->name; } },
    { "logoUrl", [](const CompanyRow &row) -> QVariant { return row.company->logoUrl.value_or(QString()); } },
    { "isSelected", [](const CompanyRow &row) -> QVariant { return row.isSelected; } },
    { "isPending", [](const CompanyRow &row) -> QVariant { return row.isPending; } },
    { "tradesCount", [](const CompanyRow &row) -> QVariant { return row.tradesCount; } },
    { "tradesText", [](const CompanyRow &row) -> QVariant { return row.tradesText; } },
    { "errorText", [](const CompanyRow &row) -> QVariant { return row.errorText; } },
};
} // namespace

void CompaniesSorter::sortCompanies(
    QList<CompanyRef> &companies, const QStringList &first, const QString &searchQuery, const QStringList &second)
{
    // Each rule as a key part where false sorts first.
    const auto key = [&](const CompanyRef &company) {
        const QString &ticker = company->ticker;
        // Tuples compare part by part, and false sorts before true. Example: first [MSFT], second
        // [AAPL], query "ibm" gives MSFT, then AAPL, then IBM, then the rest by ticker; an empty
        // query makes the third part true for every company.
        return std::make_tuple(!first.contains(ticker),
            !second.contains(ticker),
            searchQuery.isEmpty() || ticker.compare(searchQuery, Qt::CaseInsensitive) != 0,
            ticker);
    };
    std::stable_sort(
        companies.begin(), companies.end(), [&](const CompanyRef &a, const CompanyRef &b) { return key(a) < key(b); });
}

QString TradesStringBuilder::buildTradesString(bool isPending, std::optional<int> tradesCount)
{
    if (isPending)
        return QStringLiteral("Waiting...");
    if (tradesCount && *tradesCount > 0)
        return QStringLiteral("Trades: %1").arg(*tradesCount);
    return QStringLiteral("No trades found");
}

std::optional<CompanyRow> CompanyListItemBuilder::buildItem(
    const QList<CompanyRef> &sortedCompanies, qsizetype index, const CompaniesListInputs &inputs)
{
    // update only asks for indices in range, so the row it dereferences always exists.
    if (index < 0 || index >= sortedCompanies.size())
        return std::nullopt;
    CompanyRow row;
    row.company = sortedCompanies[index];
    const QString &ticker = row.company->ticker;
    std::optional<int> count;
    if (inputs.tradeCounts)
        count = inputs.tradeCounts->value(ticker.toUpper());
    // The selection match is case-sensitive, unlike the counts.
    row.isSelected = inputs.selectedTickers.contains(ticker);
    row.isPending = inputs.showTrades && !inputs.finishedTickers.contains(ticker);
    row.tradesCount = count.value_or(0);
    row.tradesText = TradesStringBuilder::buildTradesString(row.isPending, count);
    row.errorText = inputs.companyErrors.value(ticker);
    return row;
}

CompaniesListWidgetCubit::CompaniesListWidgetCubit(QObject *parent)
    : StateHolder(parent)
    , m_rows(companyRowRoles, [](const CompanyRow &row) { return row.company->ticker; })
{
    m_addingTimer.setSingleShot(true);
    m_addingTimer.setInterval(500);
    connect(&m_addingTimer, &QTimer::timeout, this, [this] { setAddingCompany(false); });
    m_state.publish({});
}

bool CompaniesListWidgetCubit::areCompaniesEqual(const QList<CompanyRef> &a, const QList<CompanyRef> &b)
{
    // Order is ignored: [A, B] and [B, A] are equal, so reordered input keeps the old order and no
    // re-sort happens.
    if (a.size() != b.size())
        return false;
    QSet<QString> left;
    QSet<QString> right;
    for (const CompanyRef &company : a)
        left.insert(company->ticker);
    for (const CompanyRef &company : b)
        right.insert(company->ticker);
    return left == right;
}

void CompaniesListWidgetCubit::update(const CompaniesListInputs &inputs)
{
    if (isClosed())
        return;
    if (inputs.isAddingCompany != state().isAddingCompany)
        setAddingCompany(inputs.isAddingCompany);
    // An empty list leaves the old order untouched; when sorting, finished tickers go first and
    // selected ones second.
    if (!inputs.companies.isEmpty() && !areCompaniesEqual(state().sortedCompanies, inputs.companies))
        sortCompanies(inputs.companies, inputs.finishedTickers, inputs.searchQuery, inputs.selectedTickers);
    // An empty list shows the empty state whatever was sorted before.
    QList<CompanyRow> rows;
    if (!inputs.companies.isEmpty()) {
        // Rows follow the stored order, so a tick or a finished search updates rows in place
        // without moving them.
        for (qsizetype i = 0; i < state().sortedCompanies.size(); ++i)
            rows.append(*CompanyListItemBuilder::buildItem(state().sortedCompanies, i, inputs));
    }
    m_rows.replace(rows);
}

void CompaniesListWidgetCubit::sortCompanies(const QList<CompanyRef> &companies,
    const QStringList &finishedTickers,
    const QString &searchQuery,
    const QStringList &selectedTickers)
{
    QList<CompanyRef> sorted = companies;
    CompaniesSorter::sortCompanies(sorted, finishedTickers, searchQuery, selectedTickers);
    CompaniesListWidgetState next = state();
    next.sortedCompanies = sorted;
    m_state.publish(next);
}

void CompaniesListWidgetCubit::setAddingCompany(bool flag)
{
    CompaniesListWidgetState next = state();
    next.isAddingCompany = flag;
    m_state.publish(next);
}

void CompaniesListWidgetCubit::tryToAddCompany(const QString &ticker)
{
    if (isClosed())
        return;
    setAddingCompany(true);
    Q_EMIT addCompanyRequested(ticker);
    // Started last; a call while the timer runs restarts the 500 ms from now.
    m_addingTimer.start();
}
