/*
 * Builds, once, a lookup from a strategy kind id to a JSON object holding the parameters that kind
 * uses, each with its default, and hands out pointers into it. Kinds share base objects that are
 * copied and then changed with JSON merge patch, so a key set by a later patch replaces the base
 * value. The table is a function-local static, so the pointers it returns stay valid for the rest
 * of the program. An id that is not in the table gives nullptr.
 */
#include "app/models/trading/strategy/strategy_kind_parameters.h"

#include <map>
#include <string>

namespace
{
// Takes the row by value, so the base object the caller passes is left unchanged. Under JSON Merge
// Patch, each key in changes is added or replaced, and a null value would remove it. For example,
// shortPremium patched with minDelta 0.25 keeps its five keys and gains a sixth.
Json patched(Json row, const Json &changes)
{
    row.merge_patch(changes);
    return row;
}

// std::less<> makes the map transparent, so find can search with the caller's string_view without
// building a std::string.
std::map<std::string, Json, std::less<>> buildTable()
{
    // Selling one option or a credit vertical: limits on credit, margin and distance from the price.
    const Json shortPremium = {
        { "maxPriceMovePercentile", 80 },
        { "minNetCredit", 10 },
        { "maxMargin", 1000 },
        { "minSafetyPercentage", 0.1 },
        { "minMarginToReturnPercentage", 20.0 },
    };
    const Json shortSingle = patched(shortPremium, { { "minDelta", 0.25 } });
    // The credit spreads get the width limits on top of the premium limits. Each spread kind adds
    // its own side's delta cap further down.
    const Json creditSpread = patched(shortPremium, { { "maxSpread", 10.0 }, { "minSpread", 5.0 } });
    const Json debitSpread = {
        { "maxPriceMovePercentile", 20 },
        { "maxMargin", 1000 },
        { "maxNetDebit", 500 },
        { "minMarginToReturnPercentage", 2.5 },
        { "maxSpread", 10.0 },
        { "minSpread", 5.0 },
    };
    // Kinds with a put side and a call side pick each side's option by its own delta bounds.
    const Json bothSides = {
        { "checkByDelta", true },
        { "checkByPrice", true },
        { "maxDeltaPut", 0.45 },
        { "minDeltaPut", 0.2 },
        { "maxDeltaCall", 0.45 },
        { "minDeltaCall", 0.2 },
    };
    // Combines the per-side delta bounds with credit limits. Its minSafetyPercentage of 0.05 is
    // lower than the 0.1 of shortPremium.
    const Json shortWings = patched(bothSides,
        {
            { "minNetCredit", 10 },
            { "maxMargin", 1000 },
            { "minSafetyPercentage", 0.05 },
            { "maxPriceMovePercentile", 80 },
            { "minMarginToReturnPercentage", 30.0 },
            { "maxSpread", 10.0 },
            { "minSpread", 5.0 },
        });
    const Json longIronCondor = patched(bothSides,
        {
            { "maxNetDebit", 500 },
            { "minSafetyPercentage", 0.05 },
            { "maxPriceMovePercentile", 20 },
            { "maxSpread", 10.0 },
            { "minSpread", 5.0 },
        });
    // Keeps the 0.45 delta caps of bothSides, which SHORT_STRADDLE then raises to 0.6 on both
    // sides.
    const Json shortStrangle = patched(bothSides,
        {
            { "maxNetDebitPercentage", 0.25 },
            { "maxPriceMovePercentile", 80 },
            { "minNetCredit", 10 },
            { "maxMargin", 1000 },
            { "minSafetyPercentage", 0.1 },
            { "maxMarginMultiplier", 30 },
            { "minMarginToReturnPercentage", 25.0 },
            { "spreadToPriceRatio", 0.2 },
        });
    const Json longSingle = {
        { "maxThresholdMa", 0.05 },
        { "minPriceDiff", 0.05 },
        { "maxNetDebitPercentage", 0.1 },
        { "maxPriceMovePercentile", 20 },
        { "minMarginToReturnPercentage", 0.3 }, // a ratio for these kinds, not a percentage
        { "minDelta", 0.25 },
        { "maxDelta", 0.7 },
    };
    // Raises both delta caps to 0.6. LONG_STRANGLE patches them back to 0.45 and lowers
    // minSafetyPercentage to 0.05.
    const Json longStraddle = patched(bothSides,
        {
            { "maxNetDebitPercentage", 0.25 },
            { "maxPriceMovePercentile", 20 },
            { "maxDeltaPut", 0.6 },
            { "maxDeltaCall", 0.6 },
            { "minSafetyPercentage", 0.1 },
            { "safePriceMoveMargin", 1.5 },
            { "minSpreadToPriceRatio", 0.1 },
        });

    // Kinds listed with the same base object each get their own equal copy in the map. For
    // example, CREDIT_PUT_SPREAD ends with the credit limits, the widths and maxDeltaPut 0.35, but
    // no call-side bound.
    return {
        { "SHORT_PUT", shortSingle },
        { "SHORT_CALL", shortSingle },
        { "COVERED_PUT", shortSingle },
        { "COVERED_CALL", shortSingle },
        { "CREDIT_PUT_SPREAD", patched(creditSpread, { { "maxDeltaPut", 0.35 } }) },
        { "CREDIT_CALL_SPREAD", patched(creditSpread, { { "maxDeltaCall", 0.35 } }) },
        { "DEBIT_PUT_SPREAD", debitSpread },
        { "DEBIT_CALL_SPREAD", debitSpread },
        { "SHORT_IRON_CONDOR", shortWings },
        { "SHORT_BUTTERFLY", shortWings },
        { "LONG_IRON_CONDOR", longIronCondor },
        { "LONG_BUTTERFLY", patched(longIronCondor, { { "minSafetyPercentage", 0.1 } }) },
        { "SHORT_STRANGLE", shortStrangle },
        { "SHORT_STRADDLE", patched(shortStrangle, { { "maxDeltaPut", 0.6 }, { "maxDeltaCall", 0.6 } }) },
        { "LONG_CALL", longSingle },
        { "LONG_PUT", longSingle },
        { "LONG_STRADDLE", longStraddle },
        { "LONG_STRANGLE",
            patched(
                longStraddle, { { "maxDeltaPut", 0.45 }, { "maxDeltaCall", 0.45 }, { "minSafetyPercentage", 0.05 } }) },
    };
}
} // namespace

const Json *strategyKindParameters(std::string_view strategyId)
{
    // Static initialisation runs once and is thread-safe, so concurrent first calls from worker
    // threads wait for a single build.
    static const auto table = buildTable();
    const auto it = table.find(strategyId);
    // The pointer is into the static map, which is never changed after it is built, so the pointer
    // stays valid.
    return it == table.end() ? nullptr : &it->second;
}
