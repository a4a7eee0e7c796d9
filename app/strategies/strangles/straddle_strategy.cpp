/*
 * Builds straddle candidates and their display rows by handing each step to the shared
 * strangle-and-straddle helpers. The constructor runs the settings through the neutral-structure
 * kind settings before the base Strategy keeps them. tradeStats finds the bought call and put
 * strikes itself with a scan of the trade's legs.
 */
#include "app/strategies/strangles/straddle_strategy.h"

#include "app/strategies/shared/kind_settings.h"
#include "app/strategies/shared/strangles_and_straddles.h"

namespace
{

// The strike of the last bought leg of that option type ("CALL" or "PUT"); 0 without one.
double lastBoughtStrike(const Trade &trade, QStringView optionType)
{
    // The loop keeps overwriting, so a later bought leg of the same type wins, and one without a
    // strike resets the result to 0.
    double strike = 0.0;
    for (const TradeLegV2 &leg : trade.legs) {
        if (leg.action == LegAction::BUY && leg.optionType && *leg.optionType == optionType)
            strike = leg.strike.value_or(0.0);
    }
    return strike;
}

} // namespace

StraddleStrategy::StraddleStrategy(StrategySettings settings)
    : Strategy(KindSettings::neutralStructure(std::move(settings)))
{
}

void StraddleStrategy::generateCandidates(
    const Option &option, const StrategyFilterOption &filterOptions, CandidateCollector &collector) const
{
    generateShortStrangleOrStraddle(*this, optionChain(), option, filterOptions, collector);
}

std::vector<DisplayRow> StraddleStrategy::tradeStats(const Trade &trade) const
{
    // The strikes come from scanning the legs rather than from the trade's long-strike accessors
    // that the strangle uses.
    return strangleStraddleStats(
        entryRow(trade), isShort(), trade, lastBoughtStrike(trade, u"CALL"), lastBoughtStrike(trade, u"PUT"));
}

std::vector<DisplayRow> StraddleStrategy::tradeDescription(
    const Trade &trade, const StrategyFilterOption &filterOptions) const
{
    return tradeDescriptionStraddleStrangle(*this, trade, filterOptions);
}

QString StraddleStrategy::getReadableName() const
{
    // For example, a direction of "Short" gives "Short Straddle".
    return direction() + QStringLiteral(" Straddle");
}
