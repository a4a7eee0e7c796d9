#pragma once

#include "app/models/trading/strategy/display_row.h"
#include "app/models/trading/trade/trade.h"

#include <vector>

// Statistics rows that several kinds show alike.
namespace TradeRows
{

// Rows of a trade the journal or a post carries without some figures show "-" for them, never 0.

// "💰 Expected price range" (or another title): "$down - $up" of the trade's expected moves ("-" for an
// unset one), noting whether the range comes from its legs' implied volatility or is an estimate without it.
DisplayRow priceRange(const QString &title, const Trade &trade);
// "🎰 Probability of Profit vs Probability of Loss": "62% vs 38%"; "-" when unset.
DisplayRow probabilityOfProfit(const Trade &trade);
// A percentage as the trade screens show it: two decimals and "%" ("2.78%"); "-" for none.
QString percent(double value);
QString percent(const std::optional<double> &value);
// The lowest and the highest known break-even (Trade::knownBreakEvens); none without one.
struct BreakEvenSpan {
    std::optional<double> lowest;
    std::optional<double> highest;
};
BreakEvenSpan breakEvenSpan(const Trade &trade);
// "Technically unlimited, but expect around $X" (or up to, per the lead); "Technically unlimited." when
// the expected move it needs is not known.
QString unlimitedSubtitle(const QString &lead, const std::optional<double> &perShare, const Trade &trade);

// The note under the rows of figures read from past price moves: "Based on historical price movements. Does
// not guarantee future results."
QString historicalMovesNote();
// "🤞 Probability of price moving to " + the target: the chance in percent.
DisplayRow moveChance(const QString &target, const std::optional<double> &percent);
// The checklist row of whether the expected range reaches the breakeven of the side.
DisplayRow expectedMoveCheck(bool reachesBreakEven, bool isCall);

// Each appends its row only when the figure is set and not 0.
void appendMarginRequirement(std::vector<DisplayRow> &rows, const Trade &trade);
void appendMarginToReturn(std::vector<DisplayRow> &rows, const Trade &trade);
void appendProfitToDebit(std::vector<DisplayRow> &rows, const Trade &trade);
void appendPremiumToUnderlying(std::vector<DisplayRow> &rows, const Trade &trade);
// The four above in that order.
void appendRatios(std::vector<DisplayRow> &rows, const Trade &trade);

} // namespace TradeRows
