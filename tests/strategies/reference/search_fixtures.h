#pragma once

#include "app/models/trading/option/option_chain_model.h"
#include "app/models/trading/strategy/strategy_filter_option_model.h"
#include "app/models/trading/strategy/strategy_model.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// What the strategy tests and benchmarks share of a real search: the kinds as the search builds them, the
// benchmark chain and a filter set that opens every check a kind can open.
namespace SearchFixtures
{

struct Kind {
    const char *id;
    const char *side;
    bool isShort;
    int minDte;
    int maxDte;
};

// The sixteen searchable kinds in the search's order, with the windows of days that it searches.
std::span<const Kind> kinds();

// An instance of the kind as the search builds it, over the chain that all kinds of a company share.
std::unique_ptr<Strategy> searchInstance(const Kind &kind, std::shared_ptr<const OptionChain> chain);

// The chain of an index or a large company: 20 expirations from 7 to 400 days after `nowSeconds`, 200
// strikes a side around an underlying of 500 (8,000 options), with a company quoted at 500 whose 52-week
// high (700) lies well above the price, so that a long call can expect a gain.
OptionChain benchmarkChain(int64_t nowSeconds);

// The kind's defaults with its checks as open as they go: no delta or price bands, widths from 1 to 50, no
// credit, return or margin floors, any debit, deltas 0 to 1 (a short option's delta limit at 1), and for a
// butterfly a band of 5 % either side of the price to take its strikes from. The range percentile is the
// loosest for the kind: 100 for a bought structure (the widest range, and the only value at which a long
// strangle's price-move test can pass inside its window of days), 1 for a sold one (the narrowest); no
// safety margin on a long strangle's move.
StrategyFilterOption looseFilter(const QString &kind);

// Whether the kind's generator builds a candidate that satisfies the predicate over its chain: each option
// of its side inside the search's windows (once per expiration for the neutral kinds), in the search's
// order, none dropped; it stops at the first generator call that yields one.
bool anyCandidate(const Strategy &strategy,
    const StrategyFilterOption &filterOptions,
    const std::function<bool(const Trade &)> &predicate);

} // namespace SearchFixtures
