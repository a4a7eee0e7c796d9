#include "app/models/analysis/analyst_estimate.h"

#include "app/models/common/record_fields.h"

namespace
{
using E = AnalystEstimate;
using RecordFields::Read;

// Each measure's estimate, actual figure, analyst count, high and low, then the surprises.
constexpr RecordFields::Field<E> fields[] = {
    { "id", &E::id },
    { "createdAt", &E::createdAt, Read::Stamp },
    { "updatedAt", &E::updatedAt, Read::Stamp },
    { "ticker", &E::ticker },
    { "reportDate", &E::reportDate, Read::Stamp },
    { "fiscalPeriod", &E::fiscalPeriod },
    { "fiscalYear", &E::fiscalYear, Read::Required },
    { "revenueEstimated", &E::revenueEstimated, Read::Lenient },
    { "revenueActual", &E::revenueActual, Read::Lenient },
    { "revenueAnalystCount", &E::revenueAnalystCount },
    { "revenueHigh", &E::revenueHigh, Read::Lenient },
    { "revenueLow", &E::revenueLow, Read::Lenient },
    { "epsEstimated", &E::epsEstimated, Read::Lenient },
    { "epsActual", &E::epsActual, Read::Lenient },
    { "epsAnalystCount", &E::epsAnalystCount },
    { "epsHigh", &E::epsHigh, Read::Lenient },
    { "epsLow", &E::epsLow, Read::Lenient },
    { "ebitdaEstimated", &E::ebitdaEstimated, Read::Lenient },
    { "ebitdaActual", &E::ebitdaActual, Read::Lenient },
    { "ebitdaAnalystCount", &E::ebitdaAnalystCount },
    { "ebitdaHigh", &E::ebitdaHigh, Read::Lenient },
    { "ebitdaLow", &E::ebitdaLow, Read::Lenient },
    { "netIncomeEstimated", &E::netIncomeEstimated, Read::Lenient },
    { "netIncomeActual", &E::netIncomeActual, Read::Lenient },
    { "netIncomeAnalystCount", &E::netIncomeAnalystCount },
    { "netIncomeHigh", &E::netIncomeHigh, Read::Lenient },
    { "netIncomeLow", &E::netIncomeLow, Read::Lenient },
    { "revenueSurprisePercent", &E::revenueSurprisePercent, Read::Lenient },
    { "epsSurprisePercent", &E::epsSurprisePercent, Read::Lenient },
};
} // namespace

AnalystEstimate AnalystEstimate::fromJson(const Json &json)
{
    return RecordFields::readRecord<E>(json, fields, "AnalystEstimate");
}

Json AnalystEstimate::toJson() const
{
    return RecordFields::recordJson<E>(*this, fields);
}
