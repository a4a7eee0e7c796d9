#include "app/models/trading/strategy/strategy_filter_model.h"

#include <array>

namespace
{
using F = StrategyFilter;
using Field = RecordFields::Field<StrategyFilter>;

constexpr std::array<Field, 3> leadingFields = { {
    { "userId", &F::userId },
    { "strategyType", &F::strategyType },
    { "enabled", &F::enabled },
} };

constexpr std::array<Field, 8> trailingFields = { {
    { "minPremium", &F::minPremium },
    { "maxPremium", &F::maxPremium },
    { "minStrike", &F::minStrike },
    { "maxStrike", &F::maxStrike },
    { "minDTE", &F::minDTE },
    { "maxDTE", &F::maxDTE },
    { "minVolume", &F::minVolume },
    { "minOpenInterest", &F::minOpenInterest },
} };
} // namespace

StrategyFilter StrategyFilter::fromJson(const Json &json)
{
    StrategyFilter filter;
    RecordFields::readIdentity(json, filter, "StrategyFilter");
    RecordFields::readAll(json, leadingFields, filter);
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
    RecordFields::writeAll(
        out, StrategyParameters::serverFields(), static_cast<const StrategyParameters &>(*this), Absent::Null);
    RecordFields::writeAll(out, trailingFields, *this, Absent::Null);
    return out;
}
