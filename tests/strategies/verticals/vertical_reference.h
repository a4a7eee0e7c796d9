#pragma once

#include "app/core/json.h"
#include "app/models/trading/strategy/strategy_model.h"

#include <string>
#include <vector>

// A literal, unhurried rendering of the vertical spreads' rules (every option of the side tried as a
// partner, every candidate built and rated through Trade, the whole kept list sorted at the end), against
// which the engine's faster search is checked.
namespace VerticalReference
{

std::vector<Trade> creditCandidates(
    const Strategy &strategy, const Option &shortOption, const StrategyFilterOption &filterOptions);
std::vector<Trade> debitCandidates(
    const Strategy &strategy, const Option &longOption, const StrategyFilterOption &filterOptions);

// The search over the strategy's chain with one of the generators above.
using Generator = std::vector<Trade> (*)(const Strategy &, const Option &, const StrategyFilterOption &);
std::vector<Trade> findTrades(const Strategy &strategy, const StrategyFilterOption &filterOptions, Generator generate);

// A trade as JSON without its own and its legs' ids (which carry the clock and a sequence number).
Json comparable(const Trade &trade);
Json comparable(const std::vector<Trade> &trades);
// The same comparison, cheaper: the figures a vertical sets, exactly (hexadecimal floats), and its legs.
std::string fingerprint(const std::vector<Trade> &trades);

} // namespace VerticalReference
