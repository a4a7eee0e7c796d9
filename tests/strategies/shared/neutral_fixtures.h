#pragma once

#include "app/models/trading/strategy/strategy_model.h"
#include "support/strategy_fixtures.h"

#include <memory>
#include <string>
#include <vector>

// Helpers of the tests of the neutral kinds (condors, butterflies, strangles, straddles).
namespace NeutralFixtures
{

// The catalogue's instance of the kind, searching the chain.
std::unique_ptr<Strategy> strategyOn(const char *kind, const OptionChain &optionChain);
// Every candidate of the expiration that the chain holds 40 days out (StrategyFixtures::expirationIn), by
// default under the filter set's defaults.
std::vector<Trade> candidates(
    const Strategy &strategy, const StrategyFilterOption &filterOptions = StrategyFixtures::filter());
// "SELL PUT 90.0" for each leg, in leg order.
std::vector<std::string> legTexts(const Trade &trade);
// "title = value" for each row.
std::vector<std::string> rowTexts(const std::vector<DisplayRow> &rows);

} // namespace NeutralFixtures
