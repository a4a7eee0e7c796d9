/*
 * Keeps one shared configuration that strips every trailing slash from the base URL setting.
 */
#include "app/core/api_config.h"

#include "app/core/app_settings.h"

const ApiConfig &ApiConfig::instance()
{
    static const ApiConfig config;
    return config;
}

QString ApiConfig::baseUrl() const
{
    QString url = AppSettings::apiBaseUrl();
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}
