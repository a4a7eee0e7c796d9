/*
 * Holds the nine company details tabs in one constant table and looks them up by index or title,
 * for C++ and for QML.
 */
#include "app/features/company/company_details/blocs/company_details_tabs.h"

namespace
{
constexpr CompanyDetailsTab table[] = {
    { "Info", "CompanyDetailTabInfo", "info_tab" },
    { "Valuation", "CompanyDetailTabValuation", "valuation_tab" },
    { "Growth", "CompanyDetailTabGrowth", "growth_tab" },
    { "Earnings", "CompanyDetailTabEarnings", "earnings_tab" },
    { "Balance Sheet", "CompanyDetailTabBalanceSheet", "balance_sheet_tab" },
    { "Cash Flow", "CompanyDetailTabCashFlow", "cash_flow_tab" },
    { "Risk & Quality", "CompanyDetailTabRiskQuality", "risk_quality_tab" },
    { "Dividends", "CompanyDetailTabDividends", "dividends_tab" },
    { "Trades", "CompanyDetailTabTrades", "trades_tab" },
};
} // namespace

namespace CompanyDetailsTabTable
{
std::span<const CompanyDetailsTab> tabs()
{
    return table;
}

const CompanyDetailsTab &at(int index)
{
    // Clamped rather than checked: at(9) and at(-1) both give Info, so a stale index never reads
    // past the table.
    return index >= 0 && index < int(std::size(table)) ? table[index] : table[0];
}

int indexOf(const QString &title)
{
    // A linear, exact, case-sensitive match against the table's titles; indexOf("Cash Flow") gives
    // 5.
    for (std::size_t i = 0; i < std::size(table); ++i)
        if (title == QLatin1String(table[i].title))
            return int(i);
    return -1;
}
} // namespace CompanyDetailsTabTable

QStringList CompanyDetailsTabs::titles()
{
    QStringList titles;
    for (const CompanyDetailsTab &tab : table)
        titles.append(QString::fromUtf8(tab.title));
    return titles;
}
