/*
 * Sends the strategy details screen-open event, with the screen name, the name and action keys
 * (action left empty) and the opened strategy's id.
 */
#include "app/features/options/services/strategy_details_service.h"

#include "app/utils/environment.h"

#include <QVariantMap>

void StrategyDetailsService::trackScreenOpen(const QString &strategyId)
{
    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Strategy Details") },
        { QStringLiteral("matomoName"), QStringLiteral("Strategy Details") },
        { QStringLiteral("matomoAction"), QString() },
        { QStringLiteral("strategyId"), strategyId } };
    Environment::instance().mixpanelTrack(QStringLiteral("Screen Open"), properties);
}
