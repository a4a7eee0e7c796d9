/*
 * Reads and writes AnalystEstimate through one field table handed to RecordFields, so both
 * directions cover the same keys. The table lists revenue, EPS, EBITDA and net income, each as
 * estimate, actual, analyst count, high and low, then the two surprise percentages.
 */
#include "app/models/analysis/analyst_estimate.h"

#include "app/models/common/record_fields.h"

namespace
{
using RecordFields::Read;

// Each measure's estimate, actual figure, analyst count, high and low, then the surprises.
constexpr RecordFields::Field<AnalystEstimate> analystEstimateFields[] = {
    { "id", &AnalystEstimate::id },
    { "createdAt", &AnalystEstimate::createdAt, Read::Stamp },
    { "updatedAt", &AnalystEstimate::updatedAt, Read::Stamp },
    { "ticker", &AnalystEstimate::ticker },
    { "reportDate", &AnalystEstimate::reportDate, Read::Stamp },
    { "fiscalPeriod", &AnalystEstimate::fiscalPeriod },
    { "fiscalYear", &AnalystEstimate::fiscalYear, Read::Required },
    { "revenueEstimated", &AnalystEstimate::revenueEstimated, Read::Lenient },
    { "revenueActual", &AnalystEstimate::revenueActual, Read::Lenient },
    { "revenueAnalystCount", &AnalystEstimate::revenueAnalystCount },
    { "revenueHigh", &AnalystEstimate::revenueHigh, Read::Lenient },
    { "revenueLow", &AnalystEstimate::revenueLow, Read::Lenient },
    { "epsEstimated", &AnalystEstimate::epsEstimated, Read::Lenient },
    { "epsActual", &AnalystEstimate::epsActual, Read::Lenient },
    { "epsAnalystCount", &AnalystEstimate::epsAnalystCount },
    { "epsHigh", &AnalystEstimate::epsHigh, Read::Lenient },
    { "epsLow", &AnalystEstimate::epsLow, Read::Lenient },
    { "ebitdaEstimated", &AnalystEstimate::ebitdaEstimated, Read::Lenient },
    { "ebitdaActual", &AnalystEstimate::ebitdaActual, Read::Lenient },
    { "ebitdaAnalystCount", &AnalystEstimate::ebitdaAnalystCount },
    { "ebitdaHigh", &AnalystEstimate::ebitdaHigh, Read::Lenient },
    { "ebitdaLow", &AnalystEstimate::ebitdaLow, Read::Lenient },
    { "netIncomeEstimated", &AnalystEstimate::netIncomeEstimated, Read::Lenient },
    { "netIncomeActual", &AnalystEstimate::netIncomeActual, Read::Lenient },
    { "netIncomeAnalystCount", &AnalystEstimate::netIncomeAnalystCount },
    { "netIncomeHigh", &AnalystEstimate::netIncomeHigh, Read::Lenient },
    { "netIncomeLow", &AnalystEstimate::netIncomeLow, Read::Lenient },
    { "revenueSurprisePercent", &AnalystEstimate::revenueSurprisePercent, Read::Lenient },
    { "epsSurprisePercent", &AnalystEstimate::epsSurprisePercent, Read::Lenient },
};
} // namespace

// fiscalYear is the only entry marked Read::Required. The money figures and percentages are marked
// Read::Lenient, while the analyst counts, the ticker and the fiscal period carry no reading mark.
AnalystEstimate AnalystEstimate::fromJson(const Json &json)
{
    return RecordFields::readRecord<AnalystEstimate>(json, analystEstimateFields, "AnalystEstimate");
}

// Writes each entry under the key it is read from. No entry in this table carries Write::Text,
// unlike the large amounts in DCFAnalysis, so the figures stay JSON numbers.
Json AnalystEstimate::toJson() const
{
    return RecordFields::recordJson<AnalystEstimate>(*this, analystEstimateFields);
}
