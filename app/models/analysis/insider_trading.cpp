/*
 * Reads and writes InsiderTrading through one field table handed to RecordFields, which both
 * directions share.
 */
#include "app/models/analysis/insider_trading.h"

#include "app/models/common/record_fields.h"

namespace
{
using RecordFields::Read;
using RecordFields::Write;

// shares and sharesOwned use Read::Count and value uses Read::Lenient; all three are written with
// Write::Text. pricePerShare has no mark. transactionCode and significance go through wireEnum, so
// an unknown code such as "X" reads as other.
constexpr RecordFields::Field<InsiderTrading> insiderTradingFields[] = {
    { "id", &InsiderTrading::id, Read::TextForm },
    { "createdAt", &InsiderTrading::createdAt, Read::Stamp },
    { "updatedAt", &InsiderTrading::updatedAt, Read::Stamp },
    { "companyId", &InsiderTrading::companyId, Read::TextForm },
    { "ticker", &InsiderTrading::ticker, Read::TextForm },
    { "transactionDate", &InsiderTrading::transactionDate, Read::Stamp },
    { "reportedDate", &InsiderTrading::reportedDate, Read::Stamp },
    { "insiderName", &InsiderTrading::insiderName, Read::TextForm },
    { "insiderTitle", &InsiderTrading::insiderTitle },
    { "transactionCode", wireEnum<&InsiderTrading::transactionCode> },
    { "pricePerShare", &InsiderTrading::pricePerShare },
    { "shares", &InsiderTrading::shares, Read::Count, Write::Text },
    { "value", &InsiderTrading::value, Read::Lenient, Write::Text },
    { "sharesOwned", &InsiderTrading::sharesOwned, Read::Count, Write::Text },
    { "significance", wireEnum<&InsiderTrading::significance> },
    { "form", &InsiderTrading::form },
    { "relationship", &InsiderTrading::relationship },
    { "isDirect", &InsiderTrading::isDirect },
    { "notes", &InsiderTrading::notes },
};
} // namespace

InsiderTrading InsiderTrading::fromJson(const Json &json)
{
    return RecordFields::readRecord<InsiderTrading>(json, insiderTradingFields, "InsiderTrading");
}

// transactionCode goes out as its letter, e.g. TransactionCode::grant as "A".
Json InsiderTrading::toJson() const
{
    return RecordFields::recordJson<InsiderTrading>(*this, insiderTradingFields);
}
