#include "app/strategies/verticals/credit_vertical_strategy.h"

#include "app/strategies/shared/kind_settings.h"

CreditVerticalStrategy::CreditVerticalStrategy(StrategySettings settings)
    : Strategy(KindSettings::fixedShortWindow(std::move(settings)))
{
}

QString CreditVerticalStrategy::getReadableName() const
{
    return checksCalls() ? QStringLiteral("Credit Vertical Call") : QStringLiteral("Credit Vertical Put");
}
