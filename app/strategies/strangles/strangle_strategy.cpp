/*
 * Builds strangle candidates and their display rows through the same shared helpers as the
 * straddle, with the same neutral-structure kind settings applied to the settings first. Only
 * tradeStats differs: it takes the bought strikes from the trade's own accessors.
 */
#include "app/strategies/strangles/strangle_strategy.h"

#include "app/strategies/shared/kind_settings.h"
#include "app/strategies/shared/strangles_and_straddles.h"

StrangleStrategy::StrangleStrategy(StrategySettings settings)
    : Strategy(KindSettings::neutralStructure(std::move(settings)))
{
}

void StrangleStrategy::generateCandidates(
    const Option &option, const StrategyFilterOption &filterOptions, CandidateCollector &collector) const
{
    generateShortStrangleOrStraddle(*this, optionChain(), option, filterOptions, collector);
}

std::vector<DisplayRow> StrangleStrategy::tradeStats(const Trade &trade) const
{
    // Both strikes come straight from the trade, not from a scan of its legs.
    return strangleStraddleStats(entryRow(trade), isShort(), trade, trade.longCallStrike(), trade.longPutStrike());
}

std::vector<DisplayRow> StrangleStrategy::tradeDescription(
    const Trade &trade, const StrategyFilterOption &filterOptions) const
{
    return tradeDescriptionStraddleStrangle(*this, trade, filterOptions);
}

QString StrangleStrategy::getReadableName() const
{
    // The name is the direction followed by " Strangle".
    return direction() + QStringLiteral(" Strangle");
}
