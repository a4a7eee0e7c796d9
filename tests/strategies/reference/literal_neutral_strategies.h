#pragma once

#include "app/models/trading/strategy/strategy_model.h"

#include <vector>

// A direct transcription of the neutral kinds' loops (condors, butterflies, strangles, straddles) and of
// the search driver: every spread pair or option pair evaluated, the at-the-money strike scanned for each
// evaluation, a list of seen pair keys scanned for each pair, every candidate built, the duplicate test
// against every kept candidate, one sort at the end. Slow on purpose; the engine must give the same
// trades in the same order. Only the mended rules differ from the plain text, exactly as in the engine:
// an expiration with an empty side has no candidates, a spread has a width above 0, the pair key is the
// pair of option ids, and the expected range is centred on the quoted mid.
namespace LiteralNeutral
{

// Every candidate of the kind on the expiration of `option`, in the order built.
std::vector<Trade> generate(const Strategy &strategy, const Option &option, const StrategyFilterOption &filterOptions);

// The search over the strategy's whole chain with generate as the generator: at most five candidates.
std::vector<Trade> findTrades(const Strategy &strategy, const StrategyFilterOption &filterOptions);

} // namespace LiteralNeutral
