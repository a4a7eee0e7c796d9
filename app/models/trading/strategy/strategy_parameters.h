#pragma once

#include "app/models/common/record_fields.h"

#include <string_view>

// The thresholds that the strategy generators read, at their general defaults. Both the server's filter
// records and the app's filter sets carry them under these names as JSON keys.
struct StrategyParameters {
    double maxThresholdMa = 0.05;
    double minPriceDiff = 0.1;
    double maxNetDebitPercentage = 0.25;
    double maxPriceMovePercentile = 80;
    bool checkByDelta = true;
    bool checkByPrice = true;
    double maxDeltaPut = 0.45;
    double minDeltaPut = 0.2;
    double maxDeltaCall = 0.45;
    double minDeltaCall = 0.2;
    double minNetCredit = 10;
    double maxMargin = 1000; // USD
    double maxNetDebit = 500; // USD
    double minDelta = 0.25;
    double maxDelta = 0.7;
    double minSafetyPercentage = 0.1;
    double safePriceMoveMargin = 1.5;
    double spreadToPriceRatio = 0.2;
    double maxMarginMultiplier = 30;
    double minMarginToReturnPercentage = 30;
    double minSpreadToPriceRatio = 0.1;
    double maxSpread = 10;
    double minSpread = 5;

    using Field = RecordFields::Field<StrategyParameters>;
    // In the order above (the app's own JSON form).
    static RecordFields::Fields<StrategyParameters> fields();
    // In the order the server writes them.
    static RecordFields::Fields<StrategyParameters> serverFields();
    // nullptr for a key that is not one of the parameters.
    static const Field *field(std::string_view key);

    friend bool operator==(const StrategyParameters &, const StrategyParameters &) = default;
};
