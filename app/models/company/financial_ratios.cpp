/*
 * Maps a FinancialRatios record to and from JSON through one table of keys and members, which the
 * shared FinancialFigures templates walk for reading and writing. Peer-group averages are built
 * from a second table of preferred and alternate keys. Every field past the head is a listed
 * figure, so the generic readRecord and recordJson suffice and no field needs separate handling.
 */
#include "app/models/company/financial_ratios.h"

namespace
{
using FinancialRatiosField = FinancialFigures::Field<FinancialRatios>;
using FinancialRatiosAverageField = FinancialFigures::AverageField<FinancialRatios>;

// The table has 58 entries, all using the default BigInt-to-double reader and number writer. List
// order is the order in which figures are read and written.
constexpr FinancialRatiosField kFinancialRatiosFigures[] = {
    { "currentRatio", &FinancialRatios::currentRatio },
    { "quickRatio", &FinancialRatios::quickRatio },
    { "cashRatio", &FinancialRatios::cashRatio },
    { "operatingCashFlowRatio", &FinancialRatios::operatingCashFlowRatio },
    { "debtToEquity", &FinancialRatios::debtToEquity },
    { "debtToAssets", &FinancialRatios::debtToAssets },
    { "debtToCapital", &FinancialRatios::debtToCapital },
    { "equityRatio", &FinancialRatios::equityRatio },
    { "equityMultiplier", &FinancialRatios::equityMultiplier },
    { "financialLeverage", &FinancialRatios::financialLeverage },
    { "netDebtToEBITDA", &FinancialRatios::netDebtToEBITDA },
    { "interestCoverage", &FinancialRatios::interestCoverage },
    { "debtServiceCoverage", &FinancialRatios::debtServiceCoverage },
    { "fixedChargeCoverage", &FinancialRatios::fixedChargeCoverage },
    { "cashFlowCoverage", &FinancialRatios::cashFlowCoverage },
    { "dividendCoverage", &FinancialRatios::dividendCoverage },
    { "grossProfitMargin", &FinancialRatios::grossProfitMargin },
    { "operatingProfitMargin", &FinancialRatios::operatingProfitMargin },
    { "pretaxProfitMargin", &FinancialRatios::pretaxProfitMargin },
    { "netProfitMargin", &FinancialRatios::netProfitMargin },
    { "ebitMargin", &FinancialRatios::ebitMargin },
    { "ebitdaMargin", &FinancialRatios::ebitdaMargin },
    { "fcfMargin", &FinancialRatios::fcfMargin },
    { "returnOnAssets", &FinancialRatios::returnOnAssets },
    { "returnOnEquity", &FinancialRatios::returnOnEquity },
    { "returnOnCapitalEmployed", &FinancialRatios::returnOnCapitalEmployed },
    { "cashReturnOnAssets", &FinancialRatios::cashReturnOnAssets },
    { "assetTurnover", &FinancialRatios::assetTurnover },
    { "workingCapitalTurnover", &FinancialRatios::workingCapitalTurnover },
    { "fixedAssetTurnover", &FinancialRatios::fixedAssetTurnover },
    { "priceToEarnings", &FinancialRatios::priceToEarnings },
    { "priceToBook", &FinancialRatios::priceToBook },
    { "priceToSales", &FinancialRatios::priceToSales },
    { "priceToCashFlow", &FinancialRatios::priceToCashFlow },
    { "priceToFreeCashFlow", &FinancialRatios::priceToFreeCashFlow },
    { "pegRatio", &FinancialRatios::pegRatio },
    { "evToRevenue", &FinancialRatios::evToRevenue },
    { "evToEBITDA", &FinancialRatios::evToEBITDA },
    { "evToEBIT", &FinancialRatios::evToEBIT },
    { "evToFCF", &FinancialRatios::evToFCF },
    { "dividendYield", &FinancialRatios::dividendYield },
    { "dividendPayoutRatio", &FinancialRatios::dividendPayoutRatio },
    { "sustainableGrowthRate", &FinancialRatios::sustainableGrowthRate },
    { "operatingCashFlowToSales", &FinancialRatios::operatingCashFlowToSales },
    { "freeCashFlowToOperatingCashFlow", &FinancialRatios::freeCashFlowToOperatingCashFlow },
    { "cashFlowToCapitalExpenditure", &FinancialRatios::cashFlowToCapitalExpenditure },
    { "dupontROE", &FinancialRatios::dupontROE },
    { "dupontNetMargin", &FinancialRatios::dupontNetMargin },
    { "dupontAssetTurnover", &FinancialRatios::dupontAssetTurnover },
    { "dupontEquityMultiplier", &FinancialRatios::dupontEquityMultiplier },
    { "netIncomeToEBT", &FinancialRatios::netIncomeToEBT },
    { "effectiveTaxRate", &FinancialRatios::effectiveTaxRate },
    { "reinvestmentRate", &FinancialRatios::reinvestmentRate },
    { "fcfYield", &FinancialRatios::fcfYield },
    { "earningsYield", &FinancialRatios::earningsYield },
    { "beta", &FinancialRatios::beta },
    { "volatility", &FinancialRatios::volatility },
    { "rsi", &FinancialRatios::rsi },
};
// No extra bytes are allowed, so the build fails on a struct field missing from this table, or on
// a repeated key or member.
static_assert(FinancialFigures::listsEveryFigure<FinancialRatios>(kFinancialRatiosFigures));

// Only these 19 of the 58 figures can come from an average; the rest stay empty. Keys are tried
// left to right, and the first non-null one decides. If "priceToEarnings" holds the text "n/a",
// the figure is empty and "peRatio" is never looked at. If "priceToEarnings" is null and "peRatio"
// is {"average": 12.5}, the figure becomes 12.5.
constexpr FinancialRatiosAverageField kFinancialRatiosAverages[] = {
    { &FinancialRatios::priceToEarnings, { "priceToEarnings", "peRatio", "pe" } },
    { &FinancialRatios::priceToBook, { "priceToBook", "pbRatio", "pb", "ptbRatio" } },
    { &FinancialRatios::priceToSales, { "priceToSales", "psRatio", "ps", "priceToSalesRatio" } },
    { &FinancialRatios::priceToCashFlow, { "priceToCashFlow", "pcfRatio" } },
    { &FinancialRatios::priceToFreeCashFlow, { "priceToFreeCashFlow", "pfcfRatio" } },
    { &FinancialRatios::pegRatio, { "pegRatio", "peg" } },
    { &FinancialRatios::evToRevenue, { "evToRevenue", "evRevenue", "evToSales" } },
    { &FinancialRatios::evToEBITDA, { "evToEBITDA", "evEbitda", "enterpriseValueOverEBITDA" } },
    { &FinancialRatios::evToEBIT, { "evToEBIT", "evEbit" } },
    { &FinancialRatios::evToFCF, { "evToFCF", "evFcf", "evToFreeCashFlow" } },
    { &FinancialRatios::returnOnAssets, { "returnOnAssets", "roa" } },
    { &FinancialRatios::returnOnEquity, { "returnOnEquity", "roe" } },
    { &FinancialRatios::returnOnCapitalEmployed, { "returnOnCapitalEmployed", "roce" } },
    { &FinancialRatios::grossProfitMargin, { "grossProfitMargin" } },
    { &FinancialRatios::operatingProfitMargin, { "operatingProfitMargin" } },
    { &FinancialRatios::netProfitMargin, { "netProfitMargin" } },
    { &FinancialRatios::dividendYield, { "dividendYield" } },
    { &FinancialRatios::earningsYield, { "earningsYield" } },
    { &FinancialRatios::fcfYield, { "fcfYield" } },
};
} // namespace

FinancialRatios FinancialRatios::fromJson(const Json &json)
{
    // Reads the head, then each table figure by its key. A figure that is absent or unreadable is
    // left empty.
    return FinancialFigures::readRecord<FinancialRatios>(json, kFinancialRatiosFigures);
}

FinancialRatios FinancialRatios::fromAverageData(const Json &json)
{
    FinancialRatios ratios;
    // Fixed head for averages: id "average-ratios", stamps set to now, statement id "average", and
    // no date.
    ratios.makeAverageHead("average-ratios");
    // Uses the "annual" object when the input has one. A non-object "annual" throws before any
    // figure is read.
    FinancialFigures::readAverages<FinancialRatios>(
        FinancialFigures::averageSource(json), ratios, kFinancialRatiosAverages);
    return ratios;
}

// Writes the same keys that fromJson reads, so a record written here can be read back by fromJson.
Json FinancialRatios::toJson() const
{
    // Writes the head keys first, then one value per table figure, empty ones included.
    return FinancialFigures::recordJson<FinancialRatios>(*this, kFinancialRatiosFigures);
}
