#pragma once

#include "app/core/json.h"

#include <string_view>

// The parameters (keys of StrategyParameters) that mean something for a strategy kind, each with that
// kind's default. nullptr for a kind without any: the stock trade and unknown ids.
const Json *strategyKindParameters(std::string_view strategyId);
