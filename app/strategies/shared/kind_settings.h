#pragma once

#include "app/models/trading/strategy/strategy_model.h"

// What each family of kinds fixes of the settings it is built with, whatever the caller passes.
namespace KindSettings
{

// Short single options and credit verticals: 30 to 55 days, delta bound 0.5.
StrategySettings fixedShortWindow(StrategySettings settings);
// Long single options and debit verticals: never neutral.
StrategySettings notNeutral(StrategySettings settings);
// Condors, butterflies, strangles and straddles: no name and neither bullish nor bearish.
StrategySettings neutralStructure(StrategySettings settings);
// Recorded stock trades: only the id and the direction.
StrategySettings stockTrade(const StrategySettings &settings);

} // namespace KindSettings
