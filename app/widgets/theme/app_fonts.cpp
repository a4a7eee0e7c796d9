#include "app/widgets/theme/app_fonts.h"

#include "app/core/theme_data.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace AppFonts
{

void load()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;

    bool poppinsLoaded = true;
    for (const char *weight : { "400", "500", "600", "700" }) {
        const QString file
            = QStringLiteral(":/Orvantis/assets/fonts/poppins/poppins-latin-%1-normal.woff").arg(QLatin1String(weight));
        poppinsLoaded = QFontDatabase::addApplicationFont(file) >= 0 && poppinsLoaded;
    }
    // The icon font of the side drawer (Font Awesome Free: solid and regular faces of one family).
    for (const char *face : { "fa-solid-900", "fa-regular-400" })
        QFontDatabase::addApplicationFont(
            QStringLiteral(":/Orvantis/assets/fonts/fontawesome/%1.ttf").arg(QLatin1String(face)));
    // Apple's display face is not shipped; Inter Display (a Debian font) is the closest in shape.
    QFont::insertSubstitutions(FontFamilies::sfProDisplay,
        { QStringLiteral("Inter Display"), QStringLiteral("Inter"), QStringLiteral("DejaVu Sans") });
    if (!poppinsLoaded)
        QFont::insertSubstitutions(FontFamilies::poppins, { QStringLiteral("Inter"), QStringLiteral("DejaVu Sans") });
}

} // namespace AppFonts
