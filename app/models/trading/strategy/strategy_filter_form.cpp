/*
 * Supplies the filter editor's parameter rows as a constexpr table of string_view literals, handed
 * out as a span so callers neither copy nor own it. StrategyFilterOption::getFormData walks this
 * table in order and keeps only the rows whose key appears in the kind's parameter JSON, so the
 * table sets both what the editor can show and in which order.
 */
#include "app/models/trading/strategy/strategy_filter_form.h"

#include <array>

namespace
{
// Fields are title, subtitle, JSON key and type; the key must match the kind parameter JSON
// exactly, because a row whose key is missing there is dropped. An empty subtitle stays an empty
// text, not a missing one.
constexpr std::array<StrategyFilterFormField, 23> formFields = { {
    { "Check by delta", "Filter options based on min/max deltas set below", "checkByDelta", "bool" },
    { "Check by Price", "Filter options based on strikes and prices", "checkByPrice", "bool" },
    { "Max Margin", "Max margin allowed for one trade (in USD)", "maxMargin", "double" },
    { "Max Net Debit", "Max debit you are willing to pay for one trade (in USD)", "maxNetDebit", "double" },
    { "Min Delta", "Min allowed delta", "minDelta", "double" },
    { "Max Delta", "Max allowed delta", "maxDelta", "double" },
    { "Min Delta for a Put", "Min allowed delta for a put", "minDeltaPut", "double" },
    { "Max Delta for a put", "Max allowed delta for a put", "maxDeltaPut", "double" },
    { "Min delta for a call", "Min allowed delta for a call", "minDeltaCall", "double" },
    { "Max delta for a call", "Max allowed delta for a call", "maxDeltaCall", "double" },
    { "Max MA20 Threshold", "", "maxThresholdMa", "double" },
    { "Min Price Difference", "", "minPriceDiff", "double" },
    { "Max Net Debit Percentage",
        "How much compared to underlying price net debit can be?",
        "maxNetDebitPercentage",
        "double" },
    { "Max Average Move Percentile", "", "maxPriceMovePercentile", "double" },
    { "Min Net Credit", "Min acceptable credit for a trade", "minNetCredit", "double" },
    { "Min Safety Percentage", "", "minSafetyPercentage", "double" },
    { "Safe Price Move Margin", "", "safePriceMoveMargin", "double" },
    { "Spread to Price Ratio", "", "spreadToPriceRatio", "double" },
    { "Max Margin Multiplier",
        "How much compared to underlying price max margin can be?",
        "maxMarginMultiplier",
        "double" },
    { "Min Margin to Return",
        "What is the min acceptable margin to return ratio?",
        "minMarginToReturnPercentage",
        "double" },
    { "Min Spread to Price", "What is the min acceptable spread to price ratio?", "minSpreadToPriceRatio", "double" },
    { "Max Spread", "Max allowed strikes spread", "maxSpread", "double" },
    { "Min Spread", "Min allowed strikes spread", "minSpread", "double" },
} };
} // namespace

// The span views a namespace-scope array with static storage duration, so it stays valid for the
// whole program.
std::span<const StrategyFilterFormField> strategyFilterFormFields()
{
    return formFields;
}
