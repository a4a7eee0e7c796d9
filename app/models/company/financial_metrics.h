#pragma once

#include "app/models/company/financial_record.h"

#include <cstdint>

// A company's key metrics for one reporting period, or the average returns of a peer group. An
// unreadable figure is empty; the Piotroski score alone is strict.
struct FinancialMetrics : FinancialRecord {
    // Returns
    std::optional<double> returnOnAssets, returnOnEquity, returnOnInvestedCapital, returnOnCapitalEmployed,
        returnOnTangibleAssets;
    // Turnover and day counts
    std::optional<double> assetTurnover, inventoryTurnover, receivablesTurnover, payablesTurnover, fixedAssetTurnover,
        daysInventoryOutstanding, daysSalesOutstanding, daysPayableOutstanding, cashConversionCycle, operatingCycle;
    // Per-share and per-employee figures
    std::optional<double> bookValuePerShare, tangibleBookValuePerShare, cashPerShare, revenuePerShare,
        operatingCashFlowPerShare, freeCashFlowPerShare, netIncomePerShare, revenuePerEmployee, profitPerEmployee;
    // Growth
    std::optional<double> revenueGrowth, ebitdaGrowth, ebitGrowth, netIncomeGrowth, epsGrowth, operatingCashFlowGrowth,
        freeCashFlowGrowth, dividendGrowth;
    // Amounts
    std::optional<double> capitalEmployed, workingCapital, tangibleBookValue, netDebt, totalDebt, netCurrentAssetValue,
        investedCapital;
    // Quality
    std::optional<double> earningsQuality, accrualRatio, sloanRatio, grahamNumber, grahamNetNet,
        netCurrentAssetValuePerShare, altmanZScore;
    std::optional<int64_t> piotroskiFScore;
    // Cost shares
    std::optional<double> researchAndDevelopmentToRevenue, sgaToRevenue, capexToRevenue, capexToOperatingCashFlow,
        capexToDepreciation, stockBasedCompensationToRevenue, intangiblesToTotalAssets;

    // TypeError when "id" or "financialStatementId" is not a text, or when "piotroskiFScore" is neither
    // null nor a whole JSON number (7.0 and "7" fail).
    static FinancialMetrics fromJson(const Json &json);
    // The return averages of one peer group (its "annual" part when there is one); TypeError on a
    // malformed average.
    static FinancialMetrics fromAverageData(const Json &json);
    // The amounts (capitalEmployed ... investedCapital) are written as decimal text ("12.0").
    Json toJson() const;

    friend bool operator==(const FinancialMetrics &, const FinancialMetrics &) = default;
};
