#pragma once

#include "app/models/company/financial_record.h"

// One reporting period of a company's balance sheet. Line items are kept exactly as the server sends
// them (no scaling or sign change); an unreadable item is empty.
struct BalanceSheet : FinancialRecord {
    // Current assets
    std::optional<double> cashAndCashEquivalents, shortTermInvestments, cashAndShortTermInvestments, netReceivables,
        inventory, otherCurrentAssets, totalCurrentAssets;
    // Non-current assets and the total
    std::optional<double> propertyPlantEquipmentNet, propertyPlantEquipmentGross, accumulatedDepreciation, goodwill,
        intangibleAssets, intangibleAssetsExGoodwill, longTermInvestments, taxAssets, otherNonCurrentAssets,
        totalNonCurrentAssets, totalAssets;
    // Current liabilities
    std::optional<double> accountsPayable, shortTermDebt, currentPortionLongTermDebt, deferredRevenueCurrent,
        accruedLiabilities, otherCurrentLiabilities, totalCurrentLiabilities;
    // Non-current liabilities and the total
    std::optional<double> longTermDebt, longTermDebtExCurrent, deferredRevenueNonCurrent, deferredTaxLiabilities,
        otherNonCurrentLiabilities, totalNonCurrentLiabilities, totalLiabilities;
    // Equity
    std::optional<double> preferredStock, commonStock, additionalPaidInCapital, retainedEarnings,
        accumulatedOtherCompIncome, treasuryStock, totalStockholdersEquity, minorityInterest, totalEquity,
        totalLiabilitiesAndEquity;
    // Share counts
    std::optional<double> commonSharesOutstanding, preferredSharesOutstanding, treasurySharesOutstanding;

    // TypeError when "id" or "financialStatementId" is not a text.
    static BalanceSheet fromJson(const Json &json);
    Json toJson() const;

    friend bool operator==(const BalanceSheet &, const BalanceSheet &) = default;
};
