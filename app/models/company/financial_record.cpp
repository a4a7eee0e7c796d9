/*
 * Implements the record head shared by statements, ratios and metrics. Also holds the small
 * helpers that the FinancialFigures templates call to read a figure, write a figure and find where
 * peer-group averages live.
 */
#include "app/models/company/financial_record.h"

#include "app/core/clock.h"
#include "app/models/common/json_fields.h"

std::optional<double> FinancialRecord::extractAverage(const Json &value)
{
    if (value.is_number())
        return value.get<double>();
    if (!value.is_object())
        return std::nullopt;
    // The zero-excluding average is preferred: {"average": 3.0, "averageIgnoringZeroes": 4.5}
    // gives 4.5, while {"average": 3.0} gives 3.0.
    if (auto average = JsonField::optionalNumber(value, "averageIgnoringZeroes"))
        return average;
    return JsonField::optionalNumber(value, "average");
}

void FinancialRecord::readHead(const Json &json)
{
    id = JsonField::text(json, "id");
    createdAt = JsonField::dateTimeOrNow(json, "createdAt");
    updatedAt = JsonField::dateTimeOrNow(json, "updatedAt");
    financialStatementId = JsonField::text(json, "financialStatementId");
    date = parseDateTime(JsonField::get(json, "date"));
}

void FinancialRecord::makeAverageHead(const char *averageId)
{
    id = QString::fromLatin1(averageId);
    createdAt = updatedAt = Clock::now();
    financialStatementId = QStringLiteral("average");
}

Json FinancialRecord::headJson() const
{
    Json json = Json::object();
    json["id"] = JsonValue::of(id);
    json["createdAt"] = JsonValue::of(createdAt);
    json["updatedAt"] = JsonValue::of(updatedAt);
    json["financialStatementId"] = JsonValue::of(financialStatementId);
    json["date"] = JsonValue::of(date);
    return json;
}

namespace FinancialFigures
{

std::optional<double> read(const Json &value, Reader reader)
{
    // Reader::Double parses a plain double; every other reader goes through the BigInt parser.
    return reader == Reader::Double ? BaseModel::parseDouble(value) : BaseModel::parseBigIntToDouble(value);
}

Json write(const std::optional<double> &value, Writer writer)
{
    return writer == Writer::Text ? JsonValue::asText(value) : JsonValue::of(value);
}

const Json &averageSource(const Json &json)
{
    // A null or absent "annual" means the averages sit at the top level.
    const Json &annual = JsonField::get(json, "annual");
    return annual.is_null() ? json : JsonField::requireObject(annual, "annual");
}

} // namespace FinancialFigures
