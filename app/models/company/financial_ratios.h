#pragma once

#include "app/models/company/financial_record.h"

// A company's ratios for one reporting period, or the average ratios of a peer group (market, sector,
// industry). An unreadable figure is empty.
struct FinancialRatios : FinancialRecord {
    // Liquidity
    std::optional<double> currentRatio, quickRatio, cashRatio, operatingCashFlowRatio;
    // Leverage
    std::optional<double> debtToEquity, debtToAssets, debtToCapital, equityRatio, equityMultiplier, financialLeverage,
        netDebtToEBITDA;
    // Coverage
    std::optional<double> interestCoverage, debtServiceCoverage, fixedChargeCoverage, cashFlowCoverage,
        dividendCoverage;
    // Margins
    std::optional<double> grossProfitMargin, operatingProfitMargin, pretaxProfitMargin, netProfitMargin, ebitMargin,
        ebitdaMargin, fcfMargin;
    // Returns
    std::optional<double> returnOnAssets, returnOnEquity, returnOnCapitalEmployed, cashReturnOnAssets;
    // Turnover
    std::optional<double> assetTurnover, workingCapitalTurnover, fixedAssetTurnover;
    // Valuation multiples
    std::optional<double> priceToEarnings, priceToBook, priceToSales, priceToCashFlow, priceToFreeCashFlow, pegRatio,
        evToRevenue, evToEBITDA, evToEBIT, evToFCF;
    // Dividends and cash-flow shares
    std::optional<double> dividendYield, dividendPayoutRatio, sustainableGrowthRate, operatingCashFlowToSales,
        freeCashFlowToOperatingCashFlow, cashFlowToCapitalExpenditure;
    // DuPont terms
    std::optional<double> dupontROE, dupontNetMargin, dupontAssetTurnover, dupontEquityMultiplier;
    // Retention and yields
    std::optional<double> netIncomeToEBT, effectiveTaxRate, reinvestmentRate, fcfYield, earningsYield;
    // Market risk
    std::optional<double> beta, volatility, rsi;

    // TypeError when "id" or "financialStatementId" is not a text.
    static FinancialRatios fromJson(const Json &json);
    // The valuation, return, margin and yield averages of one peer group (its "annual" part when there
    // is one); TypeError on a malformed average.
    static FinancialRatios fromAverageData(const Json &json);
    Json toJson() const;

    friend bool operator==(const FinancialRatios &, const FinancialRatios &) = default;
};
