/*
 * Rewrites a settings value taken by copy for one family of kinds, overwriting only the fields
 * that family fixes and returning the result. stockTrade instead starts from default settings and
 * copies just two fields.
 */
#include "app/strategies/shared/kind_settings.h"

namespace KindSettings
{

StrategySettings fixedShortWindow(StrategySettings settings)
{
    settings.maxDte = 55;
    settings.minDte = 30;
    settings.maxDelta = 0.5;
    return settings;
}

StrategySettings notNeutral(StrategySettings settings)
{
    settings.isNeutral = false;
    return settings;
}

StrategySettings neutralStructure(StrategySettings settings)
{
    settings.name.reset();
    settings.isBullish = false;
    settings.isBearish = false;
    return settings;
}

StrategySettings stockTrade(const StrategySettings &settings)
{
    // Every field other than the id and direction keeps its default value.
    StrategySettings result;
    result.id = settings.id;
    result.isShort = settings.isShort;
    return result;
}

} // namespace KindSettings
