/*
 * Reads and writes one income-statement period through a single table of line-item keys and
 * members, walked by the shared FinancialFigures readRecord and recordJson. The head comes first,
 * then the 38 items in table order.
 */
#include "app/models/company/income_statement.h"

namespace
{
using FinancialFigures::Reader;
using IncomeStatementField = FinancialFigures::Field<IncomeStatement>;

// Items left at the default are read through the BigInt-to-double path. Only the margins, taxRate,
// eps, epsDiluted, dividendPerShare and revenueGrowthYoY use Reader::Double. Every item is written
// as a number, none as text.
constexpr IncomeStatementField kIncomeStatementItems[] = {
    { "totalRevenue", &IncomeStatement::totalRevenue },
    { "costOfRevenue", &IncomeStatement::costOfRevenue },
    { "grossProfit", &IncomeStatement::grossProfit },
    { "grossMargin", &IncomeStatement::grossMargin, Reader::Double },
    { "researchAndDevelopment", &IncomeStatement::researchAndDevelopment },
    { "generalAndAdmin", &IncomeStatement::generalAndAdmin },
    { "sellingAndMarketing", &IncomeStatement::sellingAndMarketing },
    { "sellingGeneralAdmin", &IncomeStatement::sellingGeneralAdmin },
    { "totalOperatingExpenses", &IncomeStatement::totalOperatingExpenses },
    { "operatingIncome", &IncomeStatement::operatingIncome },
    { "operatingMargin", &IncomeStatement::operatingMargin, Reader::Double },
    { "interestIncome", &IncomeStatement::interestIncome },
    { "interestExpense", &IncomeStatement::interestExpense },
    { "totalInterestExpense", &IncomeStatement::totalInterestExpense },
    { "otherIncomeExpense", &IncomeStatement::otherIncomeExpense },
    { "incomeBeforeTax", &IncomeStatement::incomeBeforeTax },
    { "pretaxMargin", &IncomeStatement::pretaxMargin, Reader::Double },
    { "incomeTaxExpense", &IncomeStatement::incomeTaxExpense },
    { "taxRate", &IncomeStatement::taxRate, Reader::Double },
    { "netIncome", &IncomeStatement::netIncome },
    { "netIncomeCommon", &IncomeStatement::netIncomeCommon },
    { "netMargin", &IncomeStatement::netMargin, Reader::Double },
    { "ebitda", &IncomeStatement::ebitda },
    { "ebitdaMargin", &IncomeStatement::ebitdaMargin, Reader::Double },
    { "ebit", &IncomeStatement::ebit },
    { "depreciationAndAmortization", &IncomeStatement::depreciationAndAmortization },
    { "eps", &IncomeStatement::eps, Reader::Double },
    { "epsDiluted", &IncomeStatement::epsDiluted, Reader::Double },
    { "dividendPerShare", &IncomeStatement::dividendPerShare, Reader::Double },
    { "weightedAverageShares", &IncomeStatement::weightedAverageShares },
    { "weightedAverageSharesDiluted", &IncomeStatement::weightedAverageSharesDiluted },
    { "otherComprehensiveIncome", &IncomeStatement::otherComprehensiveIncome },
    { "totalComprehensiveIncome", &IncomeStatement::totalComprehensiveIncome },
    { "extraordinaryItems", &IncomeStatement::extraordinaryItems },
    { "discontinuedOperations", &IncomeStatement::discontinuedOperations },
    { "accountingChange", &IncomeStatement::accountingChange },
    { "shareBasedCompensation", &IncomeStatement::shareBasedCompensation },
    { "revenueGrowthYoY", &IncomeStatement::revenueGrowthYoY, Reader::Double },
};
// The struct may hold nothing but the head and these items, with each member and key named once. A
// new member missing from the table stops the build.
static_assert(FinancialFigures::listsEveryFigure<IncomeStatement>(kIncomeStatementItems));
} // namespace

IncomeStatement IncomeStatement::fromJson(const Json &json)
{
    // A non-text id or financialStatementId throws; an absent or unreadable item becomes empty.
    return FinancialFigures::readRecord<IncomeStatement>(json, kIncomeStatementItems);
}

Json IncomeStatement::toJson() const
{
    // Writes the head, then every item, empty ones included.
    return FinancialFigures::recordJson<IncomeStatement>(*this, kIncomeStatementItems);
}
