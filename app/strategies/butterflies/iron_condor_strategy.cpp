#include "app/strategies/butterflies/iron_condor_strategy.h"

#include "app/strategies/shared/kind_settings.h"

IronCondorStrategy::IronCondorStrategy(StrategySettings settings)
    : Strategy(KindSettings::neutralStructure(std::move(settings)))
{
}

QString IronCondorStrategy::getReadableName() const
{
    return direction() + QStringLiteral(" Iron Condor");
}
