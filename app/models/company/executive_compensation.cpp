#include "app/models/company/executive_compensation.h"

#include "app/models/common/json_fields.h"

#include <cmath>

namespace
{
// Integers and integer text as they are; fractional numbers truncated toward zero without any range
// limit (unlike BaseModel::parseBigInt); anything else is absent.
std::optional<BigInt> _parseBigIntNullable(const Json &value)
{
    if (value.is_number_float())
        return BigInt(std::trunc(value.get<double>()));
    if (value.is_number_integer() || value.is_string())
        return BaseModel::parseBigInt(value);
    return std::nullopt;
}

BigInt _parseBigInt(const Json &value)
{
    return _parseBigIntNullable(value).value_or(BigInt(0));
}

// Each optional amount, in the order the record writes them.
constexpr std::pair<const char *, std::optional<BigInt> ExecutiveCompensation::*> amounts[] = {
    { "salary", &ExecutiveCompensation::salary },
    { "bonus", &ExecutiveCompensation::bonus },
    { "stockAwards", &ExecutiveCompensation::stockAwards },
    { "optionAwards", &ExecutiveCompensation::optionAwards },
    { "nonEquityIncentive", &ExecutiveCompensation::nonEquityIncentive },
    { "pensionValue", &ExecutiveCompensation::pensionValue },
    { "otherCompensation", &ExecutiveCompensation::otherCompensation },
};
} // namespace

ExecutiveCompensation ExecutiveCompensation::fromJson(const Json &json)
{
    using namespace JsonField;
    requireObject(json, "ExecutiveCompensation");
    ExecutiveCompensation record;
    record.id = text(json, "id");
    record.createdAt = dateTimeOrNow(json, "createdAt");
    record.updatedAt = dateTimeOrNow(json, "updatedAt");
    record.ticker = text(json, "ticker");
    record.executiveName = text(json, "executiveName");
    record.executiveTitle = text(json, "executiveTitle");
    record.fiscalYear = integer(json, "fiscalYear");
    for (const auto &[key, member] : amounts)
        record.*member = _parseBigIntNullable(get(json, key));
    record.totalCompensation = _parseBigInt(get(json, "totalCompensation"));
    record.compensationCurrency = text(json, "compensationCurrency");
    record.isNamedExecutive = boolean(json, "isNamedExecutive");
    return record;
}

Json ExecutiveCompensation::toJson() const
{
    using JsonValue::of;
    Json json {
        { "id", of(id) },
        { "createdAt", of(createdAt) },
        { "updatedAt", of(updatedAt) },
        { "ticker", of(ticker) },
        { "executiveName", of(executiveName) },
        { "executiveTitle", of(executiveTitle) },
        { "fiscalYear", fiscalYear },
    };
    for (const auto &[key, member] : amounts)
        if (const auto &amount = this->*member)
            json[key] = of(*amount);
    json["totalCompensation"] = of(totalCompensation);
    json["compensationCurrency"] = of(compensationCurrency);
    json["isNamedExecutive"] = isNamedExecutive;
    return json;
}
