/*
 * Sends the active-search analytics events: each public call builds its own properties and passes
 * them through trackSearch, which adds the widget name and the name and action keys, then hands
 * the map to the environment's tracker.
 */
#include "app/features/options/services/active_search_service.h"

#include "app/utils/environment.h"

#include <QVariantMap>

namespace
{
// properties is taken by value, so the shared keys are added to a local copy and the caller's map
// is left as it was.
void trackSearch(const QString &event, QVariantMap properties, const QString &action)
{
    properties.insert(QStringLiteral("widget"), QStringLiteral("active_search"));
    properties.insert(QStringLiteral("matomoName"), QStringLiteral("Active Search"));
    properties.insert(QStringLiteral("matomoAction"), action);
    Environment::instance().mixpanelTrack(event, properties);
}
} // namespace

void ActiveSearchService::trackSearchStarted(int companiesCount) const
{
    trackSearch(QStringLiteral("Active Search Started"),
        { { QStringLiteral("companies_count"), companiesCount } },
        QStringLiteral("start"));
}

void ActiveSearchService::trackSearchCompleted(
    int companiesSearched, std::chrono::microseconds duration, int tradesFound) const
{
    // Example: a duration of 2.9 seconds is sent as duration_seconds 2, because duration_cast
    // truncates toward zero.
    trackSearch(QStringLiteral("Active Search Completed"),
        { { QStringLiteral("companies_searched"), companiesSearched },
            { QStringLiteral("trades_found"), tradesFound },
            { QStringLiteral("duration_seconds"),
                qint64(std::chrono::duration_cast<std::chrono::seconds>(duration).count()) } },
        QStringLiteral("complete"));
}
