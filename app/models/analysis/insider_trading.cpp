#include "app/models/analysis/insider_trading.h"

#include "app/models/common/record_fields.h"

namespace
{
using I = InsiderTrading;
using RecordFields::Read;
using RecordFields::Write;

constexpr RecordFields::Field<I> fields[] = {
    { "id", &I::id, Read::TextForm },
    { "createdAt", &I::createdAt, Read::Stamp },
    { "updatedAt", &I::updatedAt, Read::Stamp },
    { "companyId", &I::companyId, Read::TextForm },
    { "ticker", &I::ticker, Read::TextForm },
    { "transactionDate", &I::transactionDate, Read::Stamp },
    { "reportedDate", &I::reportedDate, Read::Stamp },
    { "insiderName", &I::insiderName, Read::TextForm },
    { "insiderTitle", &I::insiderTitle },
    { "transactionCode", wireEnum<&I::transactionCode> },
    { "pricePerShare", &I::pricePerShare },
    { "shares", &I::shares, Read::Count, Write::Text },
    { "value", &I::value, Read::Lenient, Write::Text },
    { "sharesOwned", &I::sharesOwned, Read::Count, Write::Text },
    { "significance", wireEnum<&I::significance> },
    { "form", &I::form },
    { "relationship", &I::relationship },
    { "isDirect", &I::isDirect },
    { "notes", &I::notes },
};
} // namespace

InsiderTrading InsiderTrading::fromJson(const Json &json)
{
    return RecordFields::readRecord<I>(json, fields, "InsiderTrading");
}

Json InsiderTrading::toJson() const
{
    return RecordFields::recordJson<I>(*this, fields);
}
