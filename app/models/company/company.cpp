/*
 * Reads a company from JSON and writes it back through one table of field descriptions shared by
 * both directions, and formats its market cap as short dollar text. fromJson checks that the input
 * is an object, fills a blank company from the table, then overwrites the id with the ticker.
 * toJson writes the same table, including the id entry, which is the only one marked write-only.
 */
#include "app/models/company/company.h"

#include "app/models/common/record_fields.h"
#include "app/utils/number_format.h"

#include <utility>

namespace
{
using RecordFields::Read;

// The server names three companyFields differently from what is written; a stored company (inside a trade, for
// instance) carries the written names, so those are read when the server's are absent. The id is the
// ticker, whatever the input says.
constexpr RecordFields::Field<Company> companyFields[] = {
    { .key = "id", .member = &Company::id, .writeOnly = true },
    { "createdAt", &Company::createdAt, Read::Stamp },
    { "updatedAt", &Company::updatedAt, Read::Stamp },
    { "ticker", &Company::ticker },
    { "name", &Company::name },
    { "description", &Company::description },
    { "sector", &Company::sector },
    { "industry", &Company::industry },
    { "exchange", &Company::exchange },
    { "website", &Company::website },
    RecordFields::renamed("image", "logoUrl", &Company::logoUrl),
    { "country", &Company::country },
    { "currency", &Company::currency },
    RecordFields::renamed("ipoDate", "ipo", &Company::ipo),
    { "marketCap", &Company::marketCap, Read::Lenient },
    RecordFields::renamed("currentEmployeeCount", "employees", &Company::employees),
    { "phone", &Company::phone },
    { "address", &Company::address },
    { "city", &Company::city },
    { "state", &Company::state },
    { "zip", &Company::zip },
    { "ceo", &Company::ceo },
    { "isActive", &Company::isActive },
    { "isSP500", &Company::isSP500 },
    { "isNasdaq100", &Company::isNasdaq100 },
    { "isDow30", &Company::isDow30 },
    { "currentPrice", &Company::currentPrice, Read::Lenient },
    { "changePercent", &Company::changePercent, Read::Lenient },
    { "lastUpdated", &Company::lastUpdated, Read::Lenient },
    { "currentAsk", &Company::currentAsk, Read::Lenient },
    { "currentBid", &Company::currentBid, Read::Lenient },
    { "currentMid", &Company::currentMid, Read::Lenient },
    { "beta", &Company::beta, Read::Lenient },
    { "volume", &Company::volume, Read::Lenient },
    { "fiftyTwoWeekLow", &Company::fiftyTwoWeekLow, Read::Lenient },
    { "fiftyTwoWeekHigh", &Company::fiftyTwoWeekHigh, Read::Lenient },
    { "fiftyDayAverage", &Company::fiftyDayAverage, Read::Lenient },
    { "twoHundredDayAverage", &Company::twoHundredDayAverage, Read::Lenient },
};
} // namespace

// The strings are moved in rather than copied. Every other member keeps its in-class default, so a
// new company is active and belongs to no index until those flags are set.
Company::Company(QString id, DateTime createdAt, DateTime updatedAt, QString ticker, QString name)
    : BaseModel { std::move(id), createdAt, updatedAt }
    , ticker(std::move(ticker))
    , name(std::move(name))
{
}

Company Company::fromJson(const Json &json)
{
    JsonField::requireObject(json, "Company");
    // Starts with an empty id, ticker, name and time stamps. Anything the table does not set from
    // the input keeps these values or the in-class defaults.
    Company company({}, {}, {}, {}, {});
    RecordFields::readAll<Company>(json, companyFields, company);
    // This runs after reading, so the ticker from the input wins. An id in the input never reaches
    // the record, because that entry is write-only.
    company.id = company.ticker;
    return company;
}

Json Company::toJson() const
{
    return RecordFields::recordJson<Company>(*this, companyFields);
}

std::optional<QString> Company::formattedMarketCap() const
{
    if (!marketCap)
        return std::nullopt;
    // The digits come from NumberFormat::compactDollars as a standard string, which is converted
    // to QString here.
    return QString::fromStdString(NumberFormat::compactDollars(*marketCap));
}
