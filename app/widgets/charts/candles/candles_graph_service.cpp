/*
 * Builds one analytics event for the candle chart being shown and sends it through the
 * environment's Mixpanel tracking, with Matomo name and action fields alongside.
 */
#include "app/widgets/charts/candles/candles_graph_service.h"

#include "app/utils/environment.h"

#include <QVariantMap>

void CandlesGraphService::trackGraphViewed(int candleCount, const QString &symbol) const
{
    // The interval is the fixed "1d"; only the symbol and the candle count vary between calls.
    QVariantMap properties {
        { QStringLiteral("symbol"), symbol },
        { QStringLiteral("interval"), QStringLiteral("1d") },
        { QStringLiteral("candle_count"), candleCount },
        { QStringLiteral("widget"), QStringLiteral("candles_graph") },
        { QStringLiteral("matomoName"), QStringLiteral("Candles Graph") },
        { QStringLiteral("matomoAction"), QStringLiteral("view") },
    };
    Environment::instance().mixpanelTrack(QStringLiteral("Candles Graph Viewed"), properties);
}
