#include "app/strategies/strangles/strangle_strategy.h"

#include "app/strategies/shared/kind_settings.h"

StrangleStrategy::StrangleStrategy(StrategySettings settings)
    : Strategy(KindSettings::neutralStructure(std::move(settings)))
{
}

QString StrangleStrategy::getReadableName() const
{
    return direction() + QStringLiteral(" Strangle");
}
