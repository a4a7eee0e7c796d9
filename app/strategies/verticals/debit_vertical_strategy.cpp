#include "app/strategies/verticals/debit_vertical_strategy.h"

#include "app/strategies/shared/kind_settings.h"

DebitVerticalStrategy::DebitVerticalStrategy(StrategySettings settings)
    : Strategy(KindSettings::notNeutral(std::move(settings)))
{
}

QString DebitVerticalStrategy::getReadableName() const
{
    return checksCalls() ? QStringLiteral("Debit Vertical Call") : QStringLiteral("Debit Vertical Put");
}
