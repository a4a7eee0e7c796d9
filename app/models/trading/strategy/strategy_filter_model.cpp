/*
 * Reads and writes one server StrategyFilter record in a fixed group order: identity, the three
 * leading fields, the inherited StrategyParameters, then the eight trailing fields. Each group is
 * a table of JSON key and member pointer, so adding a member means adding it to a table here.
 */
#include "app/models/trading/strategy/strategy_filter_model.h"

#include <array>

namespace
{
using StrategyFilterField = RecordFields::Field<StrategyFilter>;

constexpr std::array<StrategyFilterField, 3> leadingFields = { {
    { "userId", &StrategyFilter::userId },
    { "strategyType", &StrategyFilter::strategyType },
    { "enabled", &StrategyFilter::enabled },
} };

constexpr std::array<StrategyFilterField, 8> trailingFields = { {
    { "minPremium", &StrategyFilter::minPremium },
    { "maxPremium", &StrategyFilter::maxPremium },
    { "minStrike", &StrategyFilter::minStrike },
    { "maxStrike", &StrategyFilter::maxStrike },
    { "minDTE", &StrategyFilter::minDTE },
    { "maxDTE", &StrategyFilter::maxDTE },
    { "minVolume", &StrategyFilter::minVolume },
    { "minOpenInterest", &StrategyFilter::minOpenInterest },
} };
} // namespace

StrategyFilter StrategyFilter::fromJson(const Json &json)
{
    StrategyFilter filter;
    RecordFields::readIdentity(json, filter, "StrategyFilter");
    RecordFields::readAll(json, leadingFields, filter);
    // The cast selects the StrategyParameters base so the parameter table, written against that
    // base, applies to the inherited members.
    RecordFields::readAll(json, StrategyParameters::fields(), static_cast<StrategyParameters &>(filter));
    RecordFields::readAll(json, trailingFields, filter);
    return filter;
}

Json StrategyFilter::toJson() const
{
    using RecordFields::Absent;
    Json out = Json::object();
    RecordFields::writeIdentity(out, *this);
    RecordFields::writeAll(out, leadingFields, *this, Absent::Null);
    // Writing uses serverFields() while reading uses fields(), so the parameter keys written can
    // differ from those read.
    RecordFields::writeAll(
        out, StrategyParameters::serverFields(), static_cast<const StrategyParameters &>(*this), Absent::Null);
    RecordFields::writeAll(out, trailingFields, *this, Absent::Null);
    return out;
}
