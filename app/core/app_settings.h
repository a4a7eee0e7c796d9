#pragma once

#include <QString>
#include <QStringList>

// Compiled-in settings. Each has a built-in value; an environment variable of the same name overrides
// it, which is how the demo server, tests and deployments point the app elsewhere.
namespace AppSettings
{

QString value(const char *name, const QString &builtIn);
double number(const char *name, double builtIn);
// A whole number of at least 1; the built-in value for anything else.
qint64 count(const char *name, qint64 builtIn);

// The product's REST server: scheme, host, port and the API's path prefix.
inline QString apiBaseUrl()
{
    return value("ORVANTIS_API_BASE_URL", QStringLiteral("http://localhost:3000/api/v2"));
}

// The correlation service that finds similar past charts (scheme, host, port and path prefix, no
// trailing slash); it is not the REST server and answers without its envelope.
inline QString correlationBaseUrl()
{
    return value("ORVANTIS_CORRELATION_BASE_URL", QStringLiteral("http://localhost:8000"));
}

// The AI chat service (scheme, host, port and path prefix, no trailing slash); not the REST server, and it
// answers without its envelope.
inline QString aiChatBaseUrl()
{
    return value("ORVANTIS_AI_CHAT_BASE_URL", QStringLiteral("http://localhost:8080"));
}
// The web address of the AI assistant's picture in the chat (the product's icon).
inline QString aiUserImageUrl()
{
    return value("ORVANTIS_AI_USER_IMAGE_URL", QStringLiteral("https://orvantis.invalid/assets/app_icon.png"));
}

// The largest response body that the app reads from a server; a larger one fails the request. The
// largest real answer, the option chain of a heavily traded index (some 24,000 options with greeks), is
// about 12 MB: the limit leaves more than twice that, while a hostile reply costs bounded memory.
inline qint64 maxResponseBytes()
{
    return count("ORVANTIS_MAX_RESPONSE_BYTES", 32LL * 1024 * 1024);
}

// Crash reports: where they would go and the share of traces kept.
inline QString crashReportDsn()
{
    return value("ORVANTIS_CRASH_REPORT_DSN", QStringLiteral("https://public@crash-reports.orvantis.invalid/1"));
}
inline double tracesSampleRate()
{
    return number("ORVANTIS_TRACES_SAMPLE_RATE", 0.5);
}

// The product's web app (scheme and host, no trailing slash), from which share links are built.
inline QString webAppBaseUrl()
{
    return value("ORVANTIS_WEB_APP_URL", QStringLiteral("https://app.orvantis.invalid"));
}

// Answers an HTTP GET with a JSON object whose "countryCode" names the caller's country; the sign-in
// screen suggests that country.
inline QString ipGeolocationUrl()
{
    return value("ORVANTIS_IP_GEOLOCATION_URL", QStringLiteral("https://geolocation.orvantis.invalid/json"));
}

// The product's web site (scheme and host, no trailing slash).
inline QString webSiteUrl()
{
    return value("ORVANTIS_WEB_SITE_URL", QStringLiteral("https://orvantis.invalid"));
}
inline QString privacyPolicyUrl()
{
    return webSiteUrl() + QStringLiteral("/privacy-policy");
}

// The user ids (comma-separated) whose options tab may start the search while the market is closed;
// none built in.
QStringList marketHoursExemptUserIds();

} // namespace AppSettings
