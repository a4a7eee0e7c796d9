#include "app/models/company/company.h"

#include "app/models/common/record_fields.h"
#include "app/utils/number_format.h"

#include <utility>

namespace
{
using C = Company;
using RecordFields::Read;

// The server names three fields differently from what is written; a stored company (inside a trade, for
// instance) carries the written names, so those are read when the server's are absent. The id is the
// ticker, whatever the input says.
constexpr RecordFields::Field<C> fields[] = {
    { .key = "id", .member = &C::id, .writeOnly = true },
    { "createdAt", &C::createdAt, Read::Stamp },
    { "updatedAt", &C::updatedAt, Read::Stamp },
    { "ticker", &C::ticker },
    { "name", &C::name },
    { "description", &C::description },
    { "sector", &C::sector },
    { "industry", &C::industry },
    { "exchange", &C::exchange },
    { "website", &C::website },
    RecordFields::renamed("image", "logoUrl", &C::logoUrl),
    { "country", &C::country },
    { "currency", &C::currency },
    RecordFields::renamed("ipoDate", "ipo", &C::ipo),
    { "marketCap", &C::marketCap, Read::Lenient },
    RecordFields::renamed("currentEmployeeCount", "employees", &C::employees),
    { "phone", &C::phone },
    { "address", &C::address },
    { "city", &C::city },
    { "state", &C::state },
    { "zip", &C::zip },
    { "ceo", &C::ceo },
    { "isActive", &C::isActive },
    { "isSP500", &C::isSP500 },
    { "isNasdaq100", &C::isNasdaq100 },
    { "isDow30", &C::isDow30 },
    { "currentPrice", &C::currentPrice, Read::Lenient },
    { "changePercent", &C::changePercent, Read::Lenient },
    { "lastUpdated", &C::lastUpdated, Read::Lenient },
    { "currentAsk", &C::currentAsk, Read::Lenient },
    { "currentBid", &C::currentBid, Read::Lenient },
    { "currentMid", &C::currentMid, Read::Lenient },
    { "beta", &C::beta, Read::Lenient },
    { "volume", &C::volume, Read::Lenient },
    { "fiftyTwoWeekLow", &C::fiftyTwoWeekLow, Read::Lenient },
    { "fiftyTwoWeekHigh", &C::fiftyTwoWeekHigh, Read::Lenient },
    { "fiftyDayAverage", &C::fiftyDayAverage, Read::Lenient },
    { "twoHundredDayAverage", &C::twoHundredDayAverage, Read::Lenient },
};
} // namespace

Company::Company(QString id, DateTime createdAt, DateTime updatedAt, QString ticker, QString name)
    : BaseModel { std::move(id), createdAt, updatedAt }
    , ticker(std::move(ticker))
    , name(std::move(name))
{
}

Company Company::fromJson(const Json &json)
{
    JsonField::requireObject(json, "Company");
    Company company({}, {}, {}, {}, {});
    RecordFields::readAll<C>(json, fields, company);
    company.id = company.ticker;
    return company;
}

Json Company::toJson() const
{
    return RecordFields::recordJson<C>(*this, fields);
}

std::optional<QString> Company::formattedMarketCap() const
{
    if (!marketCap)
        return std::nullopt;
    return QString::fromStdString(NumberFormat::compactDollars(*marketCap));
}
