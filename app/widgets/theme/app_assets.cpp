#include "app/widgets/theme/app_assets.h"

#include "app/utils/environment.h"

// Prefixes the path with the app's resource root under /Orvantis/.
QUrl AppAssets::url(const QString &path)
{
    return QUrl(QStringLiteral("qrc:/Orvantis/") + path);
}

QUrl AppAssets::backgroundImage()
{
    return url(Environment::backgroundImage(true));
}
