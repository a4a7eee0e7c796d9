#pragma once

#include "app/models/trading/strategy/display_row.h"
#include "app/models/trading/strategy/strategy_model.h"

#include <optional>
#include <vector>

class CandidateCollector;

// The figures and checks of one iron condor or iron butterfly: a put spread and a call spread, each of
// an inner option (nearer the price) and an outer one.
struct IronCondorChecks {
    bool allOk = false;
    double priceToBuy = 0.0; // net mid of buying the outer options and selling the inner ones; negative as a rule
    double marginReq = 0.0; // dollars
    double marginToReturn = 0.0; // percent
    bool marginOk = false;
    bool marginToReturnOk = false;
    bool wingsSafe = false;
    bool percentileOk = false;
    bool expectedPriceAboveBreakeven = false;
    double expectedMoveDown = 0.0;
    double expectedMoveUp = 0.0;
    double breakEvenUp = 0.0;
    double breakEvenDown = 0.0;
};

// Whether the strategy is one of the butterflies (SHORT_BUTTERFLY, LONG_BUTTERFLY) rather than a condor.
bool isButterfly(const Strategy &strategy);

// Evaluates the four options as the strategy's structure (short: the inner ones sold). None when the
// combination is no candidate: unequal or empty widths, inner strikes not around the price, a condor's
// inner call below its inner put or a butterfly's inner strikes apart, outer quotes above the inner ones,
// too little credit or too much debit.
std::optional<IronCondorChecks> getMainValuesIronCondorButterfly(const OptionChain &chain,
    const Strategy &strategy,
    const Option &outerPut,
    const Option &innerPut,
    const Option &innerCall,
    const Option &outerCall,
    const StrategyFilterOption &filterOptions);

// Offers the collector every candidate of the expiration of `option`: each qualifying pair of a call
// spread and a put spread, call spreads in the outer order. An unrated kind stops once the collector is
// settled.
void generateShortButterflyOrCondorTrades(const Strategy &strategy,
    const OptionChain &chain,
    const Option &option,
    const StrategyFilterOption &filterOptions,
    CandidateCollector &collector);

// The statistics rows of a condor or butterfly trade after its entry row.
std::vector<DisplayRow> ironCondorButterflyStats(DisplayRow entryRow, bool isShort, const Trade &trade);

// The five checklist rows of a condor or butterfly trade, evaluated on the strategy's own chain; none
// when a leg's option is missing or the legs are no candidate there.
std::vector<DisplayRow> tradeDescriptionIronCondorButterfly(
    const Strategy &strategy, const Trade &trade, const StrategyFilterOption &filterOptions);
