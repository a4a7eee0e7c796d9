#pragma once

#include <string>
#include <vector>

// The strategy parameters' keys as the app's own form orders them.
inline const std::vector<std::string> appParameterKeys = { "maxThresholdMa",
    "minPriceDiff",
    "maxNetDebitPercentage",
    "maxPriceMovePercentile",
    "checkByDelta",
    "checkByPrice",
    "maxDeltaPut",
    "minDeltaPut",
    "maxDeltaCall",
    "minDeltaCall",
    "minNetCredit",
    "maxMargin",
    "maxNetDebit",
    "minDelta",
    "maxDelta",
    "minSafetyPercentage",
    "safePriceMoveMargin",
    "spreadToPriceRatio",
    "maxMarginMultiplier",
    "minMarginToReturnPercentage",
    "minSpreadToPriceRatio",
    "maxSpread",
    "minSpread" };

// The same keys as the server orders them.
inline const std::vector<std::string> serverParameterKeys = { "maxThresholdMa",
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
    "minSpread" };

// Keys in order: the given lists one after the other.
inline std::vector<std::string> joinedKeys(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> keys;
    for (const auto &part : parts)
        keys.insert(keys.end(), part.begin(), part.end());
    return keys;
}
