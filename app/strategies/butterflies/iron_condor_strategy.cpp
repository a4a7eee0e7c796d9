/*
 * Iron condor kind: it takes the neutral-structure settings and passes the search, the stats rows
 * and the check rows to the shared condor-and-butterfly helpers. In the shown code only its
 * readable name sets it apart from the iron butterfly.
 */
#include "app/strategies/butterflies/iron_condor_strategy.h"

#include "app/strategies/shared/condors_and_butterflies.h"
#include "app/strategies/shared/kind_settings.h"

IronCondorStrategy::IronCondorStrategy(StrategySettings settings)
    : Strategy(KindSettings::neutralStructure(std::move(settings)))
{
}

void IronCondorStrategy::generateCandidates(
    const Option &option, const StrategyFilterOption &filterOptions, CandidateCollector &collector) const
{
    // The shared generator builds and offers the whole structure around this one option.
    generateShortButterflyOrCondorTrades(*this, optionChain(), option, filterOptions, collector);
}

std::vector<DisplayRow> IronCondorStrategy::tradeStats(const Trade &trade) const
{
    // isShort() picks between the short and long layouts of the rows.
    return ironCondorButterflyStats(entryRow(trade), isShort(), trade);
}

std::vector<DisplayRow> IronCondorStrategy::tradeDescription(
    const Trade &trade, const StrategyFilterOption &filterOptions) const
{
    return tradeDescriptionIronCondorButterfly(*this, trade, filterOptions);
}

QString IronCondorStrategy::getReadableName() const
{
    // The direction word leads the name.
    return direction() + QStringLiteral(" Iron Condor");
}
