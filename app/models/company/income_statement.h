#pragma once

#include "app/models/company/financial_record.h"

// One reporting period of a company's income statement. Line items are kept exactly as the server
// sends them; an unreadable item is empty.
struct IncomeStatement : FinancialRecord {
    // Revenue, costs and operating result
    std::optional<double> totalRevenue, costOfRevenue, grossProfit, grossMargin, researchAndDevelopment,
        generalAndAdmin, sellingAndMarketing, sellingGeneralAdmin, totalOperatingExpenses, operatingIncome,
        operatingMargin;
    // Interest, other income, tax and net result
    std::optional<double> interestIncome, interestExpense, totalInterestExpense, otherIncomeExpense, incomeBeforeTax,
        pretaxMargin, incomeTaxExpense, taxRate, netIncome, netIncomeCommon, netMargin;
    // EBITDA, EBIT and depreciation
    std::optional<double> ebitda, ebitdaMargin, ebit, depreciationAndAmortization;
    // Per-share figures and share counts
    std::optional<double> eps, epsDiluted, dividendPerShare, weightedAverageShares, weightedAverageSharesDiluted;
    // Comprehensive income and unusual items
    std::optional<double> otherComprehensiveIncome, totalComprehensiveIncome, extraordinaryItems,
        discontinuedOperations, accountingChange;
    // Share-based pay and growth
    std::optional<double> shareBasedCompensation, revenueGrowthYoY;

    // TypeError when "id" or "financialStatementId" is not a text.
    static IncomeStatement fromJson(const Json &json);
    Json toJson() const;

    friend bool operator==(const IncomeStatement &, const IncomeStatement &) = default;
};
