/*
 * Reads and writes DCFAnalysis through one field table handed to RecordFields, so both directions
 * share the same keys.
 */
#include "app/models/analysis/dcf_analysis.h"

#include "app/models/common/record_fields.h"

namespace
{
using RecordFields::Read;
using RecordFields::Write;

// enterpriseValue, equityValue, sharesOutstanding, freeCashFlow and terminalValue are read with
// Read::Lenient and written with Write::Text. Prices, rates and percentages carry neither mark,
// and assumptions is held as a Json member.
constexpr RecordFields::Field<DCFAnalysis> dCFAnalysisFields[] = {
    { "id", &DCFAnalysis::id },
    { "createdAt", &DCFAnalysis::createdAt, Read::Stamp },
    { "updatedAt", &DCFAnalysis::updatedAt, Read::Stamp },
    { "companyId", &DCFAnalysis::companyId },
    { "ticker", &DCFAnalysis::ticker },
    { "date", &DCFAnalysis::date, Read::Stamp },
    { "dcfValue", &DCFAnalysis::dcfValue },
    { "stockPrice", &DCFAnalysis::stockPrice },
    { "upside", &DCFAnalysis::upside },
    { "upsidePercent", &DCFAnalysis::upsidePercent },
    { "recommendation", &DCFAnalysis::recommendation },
    { "enterpriseValue", &DCFAnalysis::enterpriseValue, Read::Lenient, Write::Text },
    { "equityValue", &DCFAnalysis::equityValue, Read::Lenient, Write::Text },
    { "sharesOutstanding", &DCFAnalysis::sharesOutstanding, Read::Lenient, Write::Text },
    { "freeCashFlow", &DCFAnalysis::freeCashFlow, Read::Lenient, Write::Text },
    { "wacc", &DCFAnalysis::wacc },
    { "terminalValue", &DCFAnalysis::terminalValue, Read::Lenient, Write::Text },
    { "growthRate", &DCFAnalysis::growthRate },
    { "discountRate", &DCFAnalysis::discountRate },
    { "assumptions", &DCFAnalysis::assumptions },
};
} // namespace

DCFAnalysis DCFAnalysis::fromJson(const Json &json)
{
    return RecordFields::readRecord<DCFAnalysis>(json, dCFAnalysisFields, "DCFAnalysis");
}

// The five amounts marked Write::Text go out as text, under the same keys that the Read::Lenient
// entries read.
Json DCFAnalysis::toJson() const
{
    return RecordFields::recordJson<DCFAnalysis>(*this, dCFAnalysisFields);
}
