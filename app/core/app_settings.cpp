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

} // namespace AppSettings
