#include "app/models/analysis/dcf_analysis.h"

#include "app/models/common/record_fields.h"

namespace
{
using D = DCFAnalysis;
using RecordFields::Read;
using RecordFields::Write;

constexpr RecordFields::Field<D> fields[] = {
    { "id", &D::id },
    { "createdAt", &D::createdAt, Read::Stamp },
    { "updatedAt", &D::updatedAt, Read::Stamp },
    { "companyId", &D::companyId },
    { "ticker", &D::ticker },
    { "date", &D::date, Read::Stamp },
    { "dcfValue", &D::dcfValue },
    { "stockPrice", &D::stockPrice },
    { "upside", &D::upside },
    { "upsidePercent", &D::upsidePercent },
    { "recommendation", &D::recommendation },
    { "enterpriseValue", &D::enterpriseValue, Read::Lenient, Write::Text },
    { "equityValue", &D::equityValue, Read::Lenient, Write::Text },
    { "sharesOutstanding", &D::sharesOutstanding, Read::Lenient, Write::Text },
    { "freeCashFlow", &D::freeCashFlow, Read::Lenient, Write::Text },
    { "wacc", &D::wacc },
    { "terminalValue", &D::terminalValue, Read::Lenient, Write::Text },
    { "growthRate", &D::growthRate },
    { "discountRate", &D::discountRate },
    { "assumptions", &D::assumptions },
};
} // namespace

DCFAnalysis DCFAnalysis::fromJson(const Json &json)
{
    return RecordFields::readRecord<D>(json, fields, "DCFAnalysis");
}

Json DCFAnalysis::toJson() const
{
    return RecordFields::recordJson<D>(*this, fields);
}
