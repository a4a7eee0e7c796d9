#pragma once

#include "app/core/json.h"
#include "app/models/common/base_model.h"
#include "app/models/trading/strategy/strategy_parameters.h"

#include <QString>
#include <cstdint>
#include <optional>

// One entry of the server's list of the user's strategy filters: whether the kind is switched on for the
// search, and the thresholds the server keeps for it.
struct StrategyFilter : BaseModel, StrategyParameters {
    QString userId;
    QString strategyType; // a catalogue id such as "SHORT_PUT"
    bool enabled = true;
    std::optional<double> minPremium;
    std::optional<double> maxPremium;
    std::optional<double> minStrike;
    std::optional<double> maxStrike;
    std::optional<int64_t> minDTE;
    std::optional<int64_t> maxDTE;
    std::optional<int64_t> minVolume;
    std::optional<int64_t> minOpenInterest;

    // Throws TypeError when a key holds the wrong JSON type or a required text is missing.
    static StrategyFilter fromJson(const Json &json);
    Json toJson() const;

    friend bool operator==(const StrategyFilter &, const StrategyFilter &) = default;
};
