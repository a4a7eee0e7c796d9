/*
 * Describes the StrategyParameters members as pairs of JSON key and member pointer, so record code
 * can read and write them by name. Two orders are offered: declaration order for the app's own
 * JSON form, and the order the server writes. The server order is a list of keys, resolved against
 * the field table once, on the first call. An unknown key throws std::logic_error at that point,
 * so every key in serverOrder must appear in parameterFields.
 */
#include "app/models/trading/strategy/strategy_parameters.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace
{

// The array's size must equal the number of entries. Each key is the JSON name under which the
// member is read and written.
constexpr std::array<StrategyParameters::Field, 23> parameterFields = { {
    { "maxThresholdMa", &StrategyParameters::maxThresholdMa },
    { "minPriceDiff", &StrategyParameters::minPriceDiff },
    { "maxNetDebitPercentage", &StrategyParameters::maxNetDebitPercentage },
    { "maxPriceMovePercentile", &StrategyParameters::maxPriceMovePercentile },
    { "checkByDelta", &StrategyParameters::checkByDelta },
    { "checkByPrice", &StrategyParameters::checkByPrice },
    { "maxDeltaPut", &StrategyParameters::maxDeltaPut },
    { "minDeltaPut", &StrategyParameters::minDeltaPut },
    { "maxDeltaCall", &StrategyParameters::maxDeltaCall },
    { "minDeltaCall", &StrategyParameters::minDeltaCall },
    { "minNetCredit", &StrategyParameters::minNetCredit },
    { "maxMargin", &StrategyParameters::maxMargin },
    { "maxNetDebit", &StrategyParameters::maxNetDebit },
    { "minDelta", &StrategyParameters::minDelta },
    { "maxDelta", &StrategyParameters::maxDelta },
    { "minSafetyPercentage", &StrategyParameters::minSafetyPercentage },
    { "safePriceMoveMargin", &StrategyParameters::safePriceMoveMargin },
    { "spreadToPriceRatio", &StrategyParameters::spreadToPriceRatio },
    { "maxMarginMultiplier", &StrategyParameters::maxMarginMultiplier },
    { "minMarginToReturnPercentage", &StrategyParameters::minMarginToReturnPercentage },
    { "minSpreadToPriceRatio", &StrategyParameters::minSpreadToPriceRatio },
    { "maxSpread", &StrategyParameters::maxSpread },
    { "minSpread", &StrategyParameters::minSpread },
} };

// The same keys in a different order. For example, minDelta and maxDelta come straight after the
// per-side bounds here, rather than after maxNetDebit.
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
    // Built once on first call, so the returned view points into a vector that lives for the rest
    // of the program.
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
    // A linear lookup by key in declaration order.
    return RecordFields::find<StrategyParameters>(parameterFields, key);
}
