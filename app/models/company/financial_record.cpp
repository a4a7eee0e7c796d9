#include "app/models/company/financial_record.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/utils/number_format.h"

namespace
{
QString requiredText(const Json &json, std::string_view key)
{
    const Json &value = FinancialFigures::valueAt(json, key);
    if (!value.is_string())
        throw TypeError("\"" + std::string(key) + "\" must be a text, not " + value.type_name());
    return QString::fromStdString(value.get_ref<const std::string &>());
}

Json dateJson(const std::optional<DateTime> &value)
{
    return value ? Json(value->toIso8601String()) : Json(nullptr);
}
} // namespace

std::optional<double> FinancialRecord::extractAverage(const Json &value)
{
    if (value.is_number())
        return value.get<double>();
    if (!value.is_object())
        return std::nullopt;
    for (std::string_view key : { "averageIgnoringZeroes", "average" }) {
        const Json &average = FinancialFigures::valueAt(value, key);
        if (average.is_null())
            continue;
        if (!average.is_number())
            throw TypeError("\"" + std::string(key) + "\" must be a number, not " + average.type_name());
        return average.get<double>();
    }
    return std::nullopt;
}

void FinancialRecord::readHead(const Json &json)
{
    id = requiredText(json, "id");
    const DateTime now = Clock::now();
    createdAt = parseDateTime(FinancialFigures::valueAt(json, "createdAt")).value_or(now);
    updatedAt = parseDateTime(FinancialFigures::valueAt(json, "updatedAt")).value_or(now);
    financialStatementId = requiredText(json, "financialStatementId");
    date = parseDateTime(FinancialFigures::valueAt(json, "date"));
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
    json["id"] = id.toStdString();
    json["createdAt"] = dateJson(createdAt);
    json["updatedAt"] = dateJson(updatedAt);
    json["financialStatementId"] = financialStatementId.toStdString();
    json["date"] = dateJson(date);
    return json;
}

namespace FinancialFigures
{

const Json &valueAt(const Json &json, std::string_view key)
{
    static const Json absent;
    if (!json.is_object())
        return absent;
    const auto it = json.find(key);
    return it == json.end() ? absent : *it;
}

std::optional<double> read(const Json &value, Reader reader)
{
    return reader == Reader::Double ? BaseModel::parseDouble(value) : BaseModel::parseBigIntToDouble(value);
}

Json write(const std::optional<double> &value, Writer writer)
{
    if (!value)
        return nullptr;
    return writer == Writer::Text ? Json(NumberFormat::shortest(*value)) : Json(*value);
}

const Json &averageSource(const Json &json)
{
    const Json &annual = valueAt(json, "annual");
    if (annual.is_null())
        return json;
    if (!annual.is_object())
        throw TypeError(std::string("\"annual\" must be an object, not ") + annual.type_name());
    return annual;
}

} // namespace FinancialFigures
