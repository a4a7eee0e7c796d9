#pragma once

#include "app/models/trading/strategy/display_row.h"
#include "app/models/trading/strategy/strategy_model.h"

#include <optional>
#include <vector>

class CandidateCollector;

// The figures and checks of one strangle or straddle: a put and a call, both sold or both bought. The
// short checks and the long checks are each filled for their own structure only.
struct StrangleChecks {
    double priceToBuy = 0.0; // the mid debit; negative (minus the credit) for a short structure
    bool allOk = false;
    double expectedMoveDown = 0.0;
    double expectedMoveUp = 0.0;
    double breakEvenUp = 0.0;
    double breakEvenDown = 0.0;
    bool expectedPriceAboveBreakeven = false;
    // Short structures.
    double marginReq = 0.0; // dollars
    double marginToReturn = 0.0; // percent
    bool marginRequirementOk = false;
    bool marginToReturnOk = false;
    bool creditOk = false;
    bool strikesOk = false;
    bool currentPriceOk = false;
    // Long structures.
    bool spreadOk = false;
    bool debitOk = false;
    bool callDeltaOk = false;
    bool putDeltaOk = false;
    bool percentileOk = false;
};

// Whether the strategy is one of the straddles (SHORT_STRADDLE, LONG_STRADDLE) rather than a strangle.
bool isStraddle(const Strategy &strategy);

// Evaluates the put and the call as the strategy's structure. None when the pair is no candidate: strikes
// not around the price, the call below the put or (straddles) the strikes apart, no quotes to sell, deltas
// too small to buy, or no credit or debit.
std::optional<StrangleChecks> getMainValuesStranglesStraddles(const OptionChain &chain,
    const Strategy &strategy,
    const Option &put,
    const Option &call,
    const StrategyFilterOption &filterOptions);

// Offers the collector every candidate of the expiration of `option`: each qualifying pair of a put and a
// call, calls in the outer order, each pair of option ids once. An unrated kind stops once the collector
// is settled.
void generateShortStrangleOrStraddle(const Strategy &strategy,
    const OptionChain &chain,
    const Option &option,
    const StrategyFilterOption &filterOptions,
    CandidateCollector &collector);

// The statistics rows of a strangle or straddle trade after its entry row, with the strikes of its bought
// call and bought put (0 without them), from which a long structure's expected profit is worked out.
std::vector<DisplayRow> strangleStraddleStats(
    DisplayRow entryRow, bool isShort, const Trade &trade, double boughtCallStrike, double boughtPutStrike);

// The checklist rows of a strangle or straddle trade, evaluated on the strategy's own chain; none when a
// leg's option is missing or the legs are no candidate there.
std::vector<DisplayRow> tradeDescriptionStraddleStrangle(
    const Strategy &strategy, const Trade &trade, const StrategyFilterOption &filterOptions);
