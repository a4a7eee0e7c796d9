/*
 * Builds the side drawer's fixed catalogue and turns a pressed entry into navigation. Entries that
 * stand for a shell tab switch branch on the app router; the rest push their route. Entry numbers
 * serve both as list positions and as the keys handleNavigation looks up.
 */
#include "app/features/container/widgets/drawer_menu_items.h"

#include "app/router/app_router.h"

namespace
{
// Turns the glyph's code point into a one-character string; the navigation extra defaults to an
// empty map.
DrawerMenuConfig entry(
    int index, const char *title, char32_t glyph, bool solid, const char *route, QVariantMap extra = {})
{
    return {
        QString::fromUtf8(title), QString::fromUcs4(&glyph, 1), solid, index, QString::fromUtf8(route), std::move(extra)
    };
}
} // namespace

QList<DrawerMenuConfig> DrawerMenuItems::getMainMenuItems()
{
    return {
        entry(0, "Home", 0xF015, true, "/home"),
        entry(1,
            "Company Fundamentals",
            0xE473,
            true,
            "/companies",
            { { QStringLiteral("isSearchSettingsMode"), true } }),
        entry(2, "Options Trades Finder", 0xF002, true, "/options"),
        entry(3,
            "Historical Correlations",
            0xF201,
            true,
            "/companies",
            { { QStringLiteral("isCorrelationMode"), true } }),
        entry(4, "Trades Log", 0xF02D, true, "/trade-log"),
        entry(5, "Feed", 0xF086, false, "/feed"),
        entry(6, "Your Profile", 0xF007, false, "/user"),
        entry(7, "Settings", 0xF013, true, "/settings"),
    };
}

namespace
{
// The tab an entry stands for, or -1.
int tabOf(int index)
{
    // Entries 0 to 2 keep their own number as the tab and entry 6 maps to tab 3, so entry 3, which
    // shares entry 1's route, is pushed instead.
    switch (index) {
    case 0:
    case 1:
    case 2:
        return index;
    case 6:
        return 3;
    default:
        return -1;
    }
}
} // namespace

int DrawerMenuItems::handleNavigation(int index)
{
    if (const int tab = tabOf(index); tab >= 0) {
        AppRouter::instance().goBranch(tab);
        return tab;
    }
    for (const DrawerMenuConfig &config : getMainMenuItems()) {
        if (config.index == index)
            AppRouter::instance().push(config.route, config.extra.isEmpty() ? QVariant() : QVariant(config.extra));
    }
    return -1;
}
