/*
 * Checks the drawer's menu catalogue and what choosing an entry does. Each entry becomes one line
 * of index, title, icon code point in hex, solid or regular, route and extra keys, and the lines
 * are compared whole in drawer order. handleNavigation should switch tabs for entries 0, 1, 2 and
 * 6 and return the tab. For every other entry it should push the route onto the root navigator and
 * return -1.
 */
#include "app/features/container/widgets/drawer_menu_items.h"
#include "app/router/app_router.h"
#include "support/api_test_context.h"

#include <gtest/gtest.h>

namespace
{
TEST(DrawerMenuItems, TheCatalogueInDrawerOrder)
{
    // With no extra keys the join is empty, so the line ends in a space as the Home line does; an
    // empty icon would print as U+0000.
    QStringList lines;
    for (const DrawerMenuConfig &config : DrawerMenuItems::getMainMenuItems()) {
        lines.append(QStringLiteral("%1 %2 U+%3 %4 %5 %6")
                         .arg(config.index)
                         .arg(config.title)
                         .arg(config.icon.toUcs4().value(0), 4, 16, QLatin1Char('0'))
                         .arg(config.solidIcon ? "solid" : "regular")
                         .arg(config.route)
                         .arg(config.extra.keys().join(',')));
    }
    EXPECT_EQ(lines,
        (QStringList { "0 Home U+f015 solid /home ",
            "1 Company Fundamentals U+e473 solid /companies isSearchSettingsMode",
            "2 Options Trades Finder U+f002 solid /options ",
            "3 Historical Correlations U+f201 solid /companies isCorrelationMode",
            "4 Trades Log U+f02d solid /trade-log ",
            "5 Feed U+f086 regular /feed ",
            "6 Your Profile U+f007 regular /user ",
            "7 Settings U+f013 solid /settings " }));
}

TEST(DrawerMenuItems, TabEntriesAnswerTheirTabAndTheOthersPushTheirRoute)
{
    ApiTestContext api;
    api.setToken(QStringLiteral("t-1"));
    AppRouter &router = AppRouter::instance();
    router.go(QStringLiteral("/home"));
    // Index 6 maps to tab 3; nothing is pushed, so the root navigator keeps one page, and ending
    // on 0 returns to home.
    for (const auto &[index, tab] : { std::pair { 1, 1 }, { 2, 2 }, { 6, 3 }, { 0, 0 } }) {
        EXPECT_EQ(DrawerMenuItems::handleNavigation(index), tab);
        EXPECT_EQ(router.currentBranch(), tab);
        EXPECT_EQ(router.rootNavigator()->count(), 1);
    }

    struct Pushed {
        int index;
        const char *location;
        QVariant extra;
    };
    const Pushed pushed[] = {
        { 3, "/companies", QVariantMap { { "isCorrelationMode", true } } },
        { 4, "/trade-log", QVariant() },
        { 5, "/feed", QVariant() },
        { 7, "/settings", QVariant() },
    };
    // Each pushed page is popped so the next entry starts from a one-page navigator.
    for (const Pushed &p : pushed) {
        SCOPED_TRACE(p.location);
        EXPECT_EQ(DrawerMenuItems::handleNavigation(p.index), -1);
        EXPECT_EQ(router.state().location, p.location);
        EXPECT_EQ(router.state().extra, p.extra);
        EXPECT_EQ(router.rootNavigator()->count(), 2);
        router.pop();
    }
}
} // namespace
