#include "app/models/analysis/analyst_estimate.h"

#include "app/models/common/json_fields.h"

#include <string>
#include <type_traits>
#include <utility>

namespace
{
using Figure = std::optional<double> AnalystEstimate::*;
using Count = std::optional<int64_t> AnalystEstimate::*;

// Each estimated measure: its key prefix and members, in the order the record writes them.
struct Measure {
    const char *prefix;
    Figure estimated;
    Figure actual;
    Count analystCount;
    Figure high;
    Figure low;
};

constexpr Measure measures[] = {
    { "revenue",
        &AnalystEstimate::revenueEstimated,
        &AnalystEstimate::revenueActual,
        &AnalystEstimate::revenueAnalystCount,
        &AnalystEstimate::revenueHigh,
        &AnalystEstimate::revenueLow },
    { "eps",
        &AnalystEstimate::epsEstimated,
        &AnalystEstimate::epsActual,
        &AnalystEstimate::epsAnalystCount,
        &AnalystEstimate::epsHigh,
        &AnalystEstimate::epsLow },
    { "ebitda",
        &AnalystEstimate::ebitdaEstimated,
        &AnalystEstimate::ebitdaActual,
        &AnalystEstimate::ebitdaAnalystCount,
        &AnalystEstimate::ebitdaHigh,
        &AnalystEstimate::ebitdaLow },
    { "netIncome",
        &AnalystEstimate::netIncomeEstimated,
        &AnalystEstimate::netIncomeActual,
        &AnalystEstimate::netIncomeAnalystCount,
        &AnalystEstimate::netIncomeHigh,
        &AnalystEstimate::netIncomeLow },
};

constexpr std::pair<const char *, Figure> surprises[] = {
    { "revenueSurprisePercent", &AnalystEstimate::revenueSurprisePercent },
    { "epsSurprisePercent", &AnalystEstimate::epsSurprisePercent },
};

// The keys of one measure's five values, in writing order, paired with how each is read and written.
template <typename Visit> void forEachValue(const Measure &measure, Visit &&visit)
{
    const std::string prefix = measure.prefix;
    visit(prefix + "Estimated", measure.estimated);
    visit(prefix + "Actual", measure.actual);
    visit(prefix + "AnalystCount", measure.analystCount);
    visit(prefix + "High", measure.high);
    visit(prefix + "Low", measure.low);
}
} // namespace

AnalystEstimate AnalystEstimate::fromJson(const Json &json)
{
    using namespace JsonField;
    requireObject(json, "AnalystEstimate");
    AnalystEstimate estimate;
    estimate.id = text(json, "id");
    estimate.createdAt = dateTimeOrNow(json, "createdAt");
    estimate.updatedAt = dateTimeOrNow(json, "updatedAt");
    estimate.ticker = text(json, "ticker");
    estimate.reportDate = dateTimeOrNow(json, "reportDate");
    estimate.fiscalPeriod = text(json, "fiscalPeriod");
    estimate.fiscalYear = integer(json, "fiscalYear");
    const auto read = [&](const std::string &key, auto member) {
        if constexpr (std::is_same_v<decltype(member), Count>)
            estimate.*member = optionalInteger(json, key);
        else
            estimate.*member = parseDouble(get(json, key));
    };
    for (const Measure &measure : measures)
        forEachValue(measure, read);
    for (const auto &[key, member] : surprises)
        estimate.*member = parseDouble(get(json, key));
    return estimate;
}

Json AnalystEstimate::toJson() const
{
    using JsonValue::of;
    Json json {
        { "id", of(id) },
        { "createdAt", of(createdAt) },
        { "updatedAt", of(updatedAt) },
        { "ticker", of(ticker) },
        { "reportDate", of(reportDate) },
        { "fiscalPeriod", of(fiscalPeriod) },
        { "fiscalYear", fiscalYear },
    };
    for (const Measure &measure : measures)
        forEachValue(measure, [&](const std::string &key, auto member) { json[key] = of(this->*member); });
    for (const auto &[key, member] : surprises)
        json[key] = of(this->*member);
    return json;
}
