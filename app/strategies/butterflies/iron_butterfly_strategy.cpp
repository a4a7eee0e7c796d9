#include "app/strategies/butterflies/iron_butterfly_strategy.h"

#include "app/strategies/shared/kind_settings.h"

IronButterflyStrategy::IronButterflyStrategy(StrategySettings settings)
    : Strategy(KindSettings::neutralStructure(std::move(settings)))
{
}

QString IronButterflyStrategy::getReadableName() const
{
    return direction() + QStringLiteral(" Iron Butterfly");
}
