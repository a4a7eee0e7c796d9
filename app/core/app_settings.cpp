/*
 * Reads each setting from the environment and falls back to the built-in value when the variable
 * is unset or empty; numbers and the exempt ids are parsed from that text.
 */
#include "app/core/app_settings.h"

#include <QByteArray>
#include <QtGlobal>

namespace AppSettings
{

QString value(const char *name, const QString &builtIn)
{
    const QByteArray fromEnvironment = qgetenv(name);
    return fromEnvironment.isEmpty() ? builtIn : QString::fromUtf8(fromEnvironment);
}

double number(const char *name, double builtIn)
{
    bool ok = false;
    const double parsed = value(name, QString()).toDouble(&ok);
    return ok ? parsed : builtIn;
}

qint64 count(const char *name, qint64 builtIn)
{
    bool ok = false;
    const qint64 parsed = value(name, QString()).toLongLong(&ok);
    // "0", "-5" and "12x" each give builtIn, while "1048576" is used as it stands.
    return ok && parsed >= 1 ? parsed : builtIn;
}

QStringList marketHoursExemptUserIds()
{
    QStringList ids;
    // " a, ,b " yields "a" and "b"; an unset variable splits into one empty part and so yields no
    // ids.
    for (const QString &id : value("ORVANTIS_MARKET_HOURS_EXEMPT_USER_IDS", QString()).split(QLatin1Char(',')))
        if (const QString trimmed = id.trimmed(); !trimmed.isEmpty())
            ids.append(trimmed);
    return ids;
}

} // namespace AppSettings
