#include "app/strategies/strangles/straddle_strategy.h"

#include "app/strategies/shared/kind_settings.h"

StraddleStrategy::StraddleStrategy(StrategySettings settings)
    : Strategy(KindSettings::neutralStructure(std::move(settings)))
{
}

QString StraddleStrategy::getReadableName() const
{
    return direction() + QStringLiteral(" Straddle");
}
