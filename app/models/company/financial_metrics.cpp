/*
 * Reads and writes a FinancialMetrics record through a figure table that the shared
 * FinancialFigures templates walk, and fills peer-group averages from a second table of alternate
 * keys. The Piotroski score is the one field outside the figure table because it is an integer:
 * fromJson reads it after the table, and toJson splits the table around it. Compile-time checks
 * tie both the table and the split point to the struct.
 */
#include "app/models/company/financial_metrics.h"

namespace
{
using FinancialFigures::Reader;
using FinancialFigures::Writer;
using FinancialMetricsField = FinancialFigures::Field<FinancialMetrics>;
using FinancialMetricsAverageField = FinancialFigures::AverageField<FinancialMetrics>;

// Table order sets the order of reading and writing, and the split in toJson: 45 entries come
// before the score and 8 after it, 53 in all. Entries without a reader or writer take
// BigInt-to-double reading and number writing. The seven amounts are written as text instead.
constexpr FinancialMetricsField kFinancialMetricsFigures[] = {
    { "returnOnAssets", &FinancialMetrics::returnOnAssets },
    { "returnOnEquity", &FinancialMetrics::returnOnEquity },
    { "returnOnInvestedCapital", &FinancialMetrics::returnOnInvestedCapital },
    { "returnOnCapitalEmployed", &FinancialMetrics::returnOnCapitalEmployed },
    { "returnOnTangibleAssets", &FinancialMetrics::returnOnTangibleAssets },
    { "assetTurnover", &FinancialMetrics::assetTurnover },
    { "inventoryTurnover", &FinancialMetrics::inventoryTurnover },
    { "receivablesTurnover", &FinancialMetrics::receivablesTurnover },
    { "payablesTurnover", &FinancialMetrics::payablesTurnover },
    { "fixedAssetTurnover", &FinancialMetrics::fixedAssetTurnover },
    { "daysInventoryOutstanding", &FinancialMetrics::daysInventoryOutstanding },
    { "daysSalesOutstanding", &FinancialMetrics::daysSalesOutstanding },
    { "daysPayableOutstanding", &FinancialMetrics::daysPayableOutstanding },
    { "cashConversionCycle", &FinancialMetrics::cashConversionCycle },
    { "operatingCycle", &FinancialMetrics::operatingCycle },
    { "bookValuePerShare", &FinancialMetrics::bookValuePerShare },
    { "tangibleBookValuePerShare", &FinancialMetrics::tangibleBookValuePerShare },
    { "cashPerShare", &FinancialMetrics::cashPerShare },
    { "revenuePerShare", &FinancialMetrics::revenuePerShare },
    { "operatingCashFlowPerShare", &FinancialMetrics::operatingCashFlowPerShare },
    { "freeCashFlowPerShare", &FinancialMetrics::freeCashFlowPerShare },
    { "netIncomePerShare", &FinancialMetrics::netIncomePerShare },
    { "revenuePerEmployee", &FinancialMetrics::revenuePerEmployee },
    { "profitPerEmployee", &FinancialMetrics::profitPerEmployee },
    { "revenueGrowth", &FinancialMetrics::revenueGrowth },
    { "ebitdaGrowth", &FinancialMetrics::ebitdaGrowth },
    { "ebitGrowth", &FinancialMetrics::ebitGrowth },
    { "netIncomeGrowth", &FinancialMetrics::netIncomeGrowth },
    { "epsGrowth", &FinancialMetrics::epsGrowth },
    { "operatingCashFlowGrowth", &FinancialMetrics::operatingCashFlowGrowth },
    { "freeCashFlowGrowth", &FinancialMetrics::freeCashFlowGrowth },
    { "dividendGrowth", &FinancialMetrics::dividendGrowth },
    { "capitalEmployed", &FinancialMetrics::capitalEmployed, Reader::BigIntToDouble, Writer::Text },
    { "workingCapital", &FinancialMetrics::workingCapital, Reader::BigIntToDouble, Writer::Text },
    { "tangibleBookValue", &FinancialMetrics::tangibleBookValue, Reader::BigIntToDouble, Writer::Text },
    { "netDebt", &FinancialMetrics::netDebt, Reader::BigIntToDouble, Writer::Text },
    { "totalDebt", &FinancialMetrics::totalDebt, Reader::BigIntToDouble, Writer::Text },
    { "netCurrentAssetValue", &FinancialMetrics::netCurrentAssetValue, Reader::BigIntToDouble, Writer::Text },
    { "investedCapital", &FinancialMetrics::investedCapital, Reader::BigIntToDouble, Writer::Text },
    { "earningsQuality", &FinancialMetrics::earningsQuality },
    { "accrualRatio", &FinancialMetrics::accrualRatio },
    { "sloanRatio", &FinancialMetrics::sloanRatio },
    { "grahamNumber", &FinancialMetrics::grahamNumber },
    { "grahamNetNet", &FinancialMetrics::grahamNetNet },
    { "netCurrentAssetValuePerShare", &FinancialMetrics::netCurrentAssetValuePerShare },
    { "altmanZScore", &FinancialMetrics::altmanZScore },
    { "researchAndDevelopmentToRevenue", &FinancialMetrics::researchAndDevelopmentToRevenue },
    { "sgaToRevenue", &FinancialMetrics::sgaToRevenue },
    { "capexToRevenue", &FinancialMetrics::capexToRevenue },
    { "capexToOperatingCashFlow", &FinancialMetrics::capexToOperatingCashFlow },
    { "capexToDepreciation", &FinancialMetrics::capexToDepreciation },
    { "stockBasedCompensationToRevenue", &FinancialMetrics::stockBasedCompensationToRevenue },
    { "intangiblesToTotalAssets", &FinancialMetrics::intangiblesToTotalAssets },
};
// The extra bytes stand for piotroskiFScore, which the table cannot hold because a Field points
// only at optional<double> members.
static_assert(
    FinancialFigures::listsEveryFigure<FinancialMetrics>(kFinancialMetricsFigures, sizeof(std::optional<int64_t>)));
// On the wire the Piotroski score follows the first 45 figures (after "netCurrentAssetValuePerShare").
constexpr std::size_t kFiguresBeforeScore = 45;
// Pins the split to the table. Inserting or removing any of the first 45 entries moves another key
// into index 44 and fails here.
static_assert(
    std::string_view(kFinancialMetricsFigures[kFiguresBeforeScore - 1].key) == "netCurrentAssetValuePerShare");

// Only the five return figures come from peer-group averages. Each key list is tried left to
// right, so a non-null "returnOnAssets" wins over "roa".
constexpr FinancialMetricsAverageField kFinancialMetricsAverages[] = {
    { &FinancialMetrics::returnOnAssets, { "returnOnAssets", "roa" } },
    { &FinancialMetrics::returnOnEquity, { "returnOnEquity", "roe" } },
    { &FinancialMetrics::returnOnInvestedCapital, { "returnOnInvestedCapital", "roic" } },
    { &FinancialMetrics::returnOnCapitalEmployed, { "returnOnCapitalEmployed", "roce" } },
    { &FinancialMetrics::returnOnTangibleAssets, { "returnOnTangibleAssets" } },
};
} // namespace

FinancialMetrics FinancialMetrics::fromJson(const Json &json)
{
    // Reads the head, where a non-text id or financialStatementId throws, then every table figure.
    // An unreadable figure is left empty rather than throwing.
    auto metrics = FinancialFigures::readRecord<FinancialMetrics>(json, kFinancialMetricsFigures);
    // Read after the table because it is the one integer field. Unlike the figures, it throws on a
    // value that is neither null nor a whole number.
    metrics.piotroskiFScore = JsonField::optionalInteger(json, "piotroskiFScore");
    return metrics;
}

FinancialMetrics FinancialMetrics::fromAverageData(const Json &json)
{
    FinancialMetrics metrics;
    // The head is built rather than read: id "average-metrics", both stamps set to now, statement
    // id "average", and the date left empty.
    metrics.makeAverageHead("average-metrics");
    // Fills only the return figures; every other figure and the score stay empty.
    FinancialFigures::readAverages<FinancialMetrics>(
        FinancialFigures::averageSource(json), metrics, kFinancialMetricsAverages);
    return metrics;
}

Json FinancialMetrics::toJson() const
{
    // With 53 entries, first(45) covers returnOnAssets through netCurrentAssetValuePerShare, and
    // subspan(45) covers the last 8, from altmanZScore onward.
    const std::span<const FinancialMetricsField> figures(kFinancialMetricsFigures);
    Json json = headJson();
    FinancialFigures::writeAll(json, *this, figures.first(kFiguresBeforeScore));
    // Written between the two passes so that the score sits after the 45th figure and before
    // altmanZScore.
    json["piotroskiFScore"] = JsonValue::of(piotroskiFScore);
    FinancialFigures::writeAll(json, *this, figures.subspan(kFiguresBeforeScore));
    return json;
}
