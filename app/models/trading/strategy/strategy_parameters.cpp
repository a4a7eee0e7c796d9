#include "app/models/trading/strategy/strategy_parameters.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace
{
using P = StrategyParameters;

constexpr std::array<P::Field, 23> parameterFields = { {
    { "maxThresholdMa", &P::maxThresholdMa },
    { "minPriceDiff", &P::minPriceDiff },
    { "maxNetDebitPercentage", &P::maxNetDebitPercentage },
    { "maxPriceMovePercentile", &P::maxPriceMovePercentile },
    { "checkByDelta", &P::checkByDelta },
    { "checkByPrice", &P::checkByPrice },
    { "maxDeltaPut", &P::maxDeltaPut },
    { "minDeltaPut", &P::minDeltaPut },
    { "maxDeltaCall", &P::maxDeltaCall },
    { "minDeltaCall", &P::minDeltaCall },
    { "minNetCredit", &P::minNetCredit },
    { "maxMargin", &P::maxMargin },
    { "maxNetDebit", &P::maxNetDebit },
    { "minDelta", &P::minDelta },
    { "maxDelta", &P::maxDelta },
    { "minSafetyPercentage", &P::minSafetyPercentage },
    { "safePriceMoveMargin", &P::safePriceMoveMargin },
    { "spreadToPriceRatio", &P::spreadToPriceRatio },
    { "maxMarginMultiplier", &P::maxMarginMultiplier },
    { "minMarginToReturnPercentage", &P::minMarginToReturnPercentage },
    { "minSpreadToPriceRatio", &P::minSpreadToPriceRatio },
    { "maxSpread", &P::maxSpread },
    { "minSpread", &P::minSpread },
} };

constexpr std::array<std::string_view, 23> serverOrder = {
    "maxThresholdMa",
    "minPriceDiff",
    "maxNetDebitPercentage",
    "maxPriceMovePercentile",
    "checkByDelta",
    "checkByPrice",
    "maxDeltaPut",
    "minDeltaPut",
    "maxDeltaCall",
    "minDeltaCall",
    "minDelta",
    "maxDelta",
    "minNetCredit",
    "maxNetDebit",
    "maxMargin",
    "maxMarginMultiplier",
    "minSafetyPercentage",
    "safePriceMoveMargin",
    "spreadToPriceRatio",
    "minSpreadToPriceRatio",
    "minMarginToReturnPercentage",
    "maxSpread",
    "minSpread",
};
} // namespace

RecordFields::Fields<StrategyParameters> StrategyParameters::fields()
{
    return parameterFields;
}

RecordFields::Fields<StrategyParameters> StrategyParameters::serverFields()
{
    static const std::vector<Field> ordered = [] {
        std::vector<Field> result;
        for (std::string_view key : serverOrder) {
            const Field *found = field(key);
            if (!found)
                throw std::logic_error("Unknown strategy parameter " + std::string(key));
            result.push_back(*found);
        }
        return result;
    }();
    return ordered;
}

const StrategyParameters::Field *StrategyParameters::field(std::string_view key)
{
    return RecordFields::find<StrategyParameters>(parameterFields, key);
}
