#include "app/models/company/company.h"

#include "app/models/common/json_fields.h"
#include "app/utils/number_format.h"

#include <utility>

Company::Company(QString id, DateTime createdAt, DateTime updatedAt, QString ticker, QString name)
    : BaseModel { std::move(id), createdAt, updatedAt }
    , ticker(std::move(ticker))
    , name(std::move(name))
{
}

Company Company::fromJson(const Json &json)
{
    using namespace JsonField;
    requireObject(json, "Company");
    const QString ticker = text(json, "ticker");
    Company company(
        ticker, dateTimeOrNow(json, "createdAt"), dateTimeOrNow(json, "updatedAt"), ticker, text(json, "name"));
    company.description = optionalText(json, "description");
    company.sector = optionalText(json, "sector");
    company.industry = optionalText(json, "industry");
    company.exchange = optionalText(json, "exchange");
    company.website = optionalText(json, "website");
    // The server names three fields differently from what toJson writes; a stored company (inside a
    // trade, for instance) carries the written names, so those are read when the server's are absent.
    company.logoUrl = optionalText(json, presentKey(json, "image", "logoUrl"));
    company.country = optionalText(json, "country");
    company.currency = optionalText(json, "currency");
    company.ipo = optionalText(json, presentKey(json, "ipoDate", "ipo"));
    company.marketCap = parseBigInt(get(json, "marketCap"));
    company.employees = optionalInteger(json, presentKey(json, "currentEmployeeCount", "employees"));
    company.phone = optionalText(json, "phone");
    company.address = optionalText(json, "address");
    company.city = optionalText(json, "city");
    company.state = optionalText(json, "state");
    company.zip = optionalText(json, "zip");
    company.ceo = optionalText(json, "ceo");
    company.isActive = flag(json, "isActive", true);
    company.isSP500 = flag(json, "isSP500", false);
    company.isNasdaq100 = flag(json, "isNasdaq100", false);
    company.isDow30 = flag(json, "isDow30", false);
    company.currentPrice = parseDouble(get(json, "currentPrice"));
    company.changePercent = parseDouble(get(json, "changePercent"));
    company.lastUpdated = parseDateTime(get(json, "lastUpdated"));
    company.currentAsk = parseDouble(get(json, "currentAsk"));
    company.currentBid = parseDouble(get(json, "currentBid"));
    company.currentMid = parseDouble(get(json, "currentMid"));
    company.beta = parseDouble(get(json, "beta"));
    company.volume = parseDouble(get(json, "volume"));
    company.fiftyTwoWeekLow = parseDouble(get(json, "fiftyTwoWeekLow"));
    company.fiftyTwoWeekHigh = parseDouble(get(json, "fiftyTwoWeekHigh"));
    company.fiftyDayAverage = parseDouble(get(json, "fiftyDayAverage"));
    company.twoHundredDayAverage = parseDouble(get(json, "twoHundredDayAverage"));
    return company;
}

Json Company::toJson() const
{
    using JsonValue::of;
    return Json {
        { "id", of(id) },
        { "createdAt", of(createdAt) },
        { "updatedAt", of(updatedAt) },
        { "ticker", of(ticker) },
        { "name", of(name) },
        { "description", of(description) },
        { "sector", of(sector) },
        { "industry", of(industry) },
        { "exchange", of(exchange) },
        { "website", of(website) },
        { "logoUrl", of(logoUrl) },
        { "country", of(country) },
        { "currency", of(currency) },
        { "ipo", of(ipo) },
        { "marketCap", of(marketCap) },
        { "employees", of(employees) },
        { "phone", of(phone) },
        { "address", of(address) },
        { "city", of(city) },
        { "state", of(state) },
        { "zip", of(zip) },
        { "ceo", of(ceo) },
        { "isActive", isActive },
        { "isSP500", isSP500 },
        { "isNasdaq100", isNasdaq100 },
        { "isDow30", isDow30 },
        { "currentPrice", of(currentPrice) },
        { "changePercent", of(changePercent) },
        { "lastUpdated", of(lastUpdated) },
        { "currentAsk", of(currentAsk) },
        { "currentBid", of(currentBid) },
        { "currentMid", of(currentMid) },
        { "beta", of(beta) },
        { "volume", of(volume) },
        { "fiftyTwoWeekLow", of(fiftyTwoWeekLow) },
        { "fiftyTwoWeekHigh", of(fiftyTwoWeekHigh) },
        { "fiftyDayAverage", of(fiftyDayAverage) },
        { "twoHundredDayAverage", of(twoHundredDayAverage) },
    };
}

std::optional<QString> Company::formattedMarketCap() const
{
    if (!marketCap)
        return std::nullopt;
    return QString::fromStdString(NumberFormat::compactDollars(*marketCap));
}
