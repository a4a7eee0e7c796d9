/*
 * Checks AppRoutes::redirect, which maps a location and a signed-in flag to an optional new
 * location. Also checks that the route table has unique paths and names and the expected branch
 * roots.
 */
#include "app/main/app_routes.h"

#include <gtest/gtest.h>
#include <optional>

namespace
{
struct RedirectCase {
    const char *location;
    bool signedIn;
    // No value means the location is kept as it is.
    std::optional<QString> expected;
};

class AppRoutesRedirect : public testing::TestWithParam<RedirectCase>
{
};

TEST_P(AppRoutesRedirect, KeepsSignedOutUsersOnTheSignInRoutes)
{
    const RedirectCase &c = GetParam();
    EXPECT_EQ(AppRoutes::redirect(QString::fromUtf8(c.location), c.signedIn), c.expected);
}

// Signed-out users stay only on /login, /login-verification and /onboarding. Signed-in users are
// sent from / and the sign-in routes to /home, and /onboarding never redirects. /login/extra shows
// that sign-in routes are matched whole, not by prefix.
INSTANTIATE_TEST_SUITE_P(Locations,
    AppRoutesRedirect,
    testing::Values(RedirectCase { "/", false, "/login" },
        RedirectCase { "/", true, "/home" },
        RedirectCase { "/login", false, std::nullopt },
        RedirectCase { "/login", true, "/home" },
        RedirectCase { "/login-verification", false, std::nullopt },
        RedirectCase { "/login-verification", true, "/home" },
        RedirectCase { "/onboarding", false, std::nullopt },
        RedirectCase { "/onboarding", true, std::nullopt },
        RedirectCase { "/home", false, "/login" },
        RedirectCase { "/home", true, std::nullopt },
        RedirectCase { "/settings", false, "/login" },
        RedirectCase { "/user/42", false, "/login" },
        RedirectCase { "/user/42", true, std::nullopt },
        RedirectCase { "/no-such-page", false, "/login" },
        RedirectCase { "/no-such-page", true, std::nullopt },
        RedirectCase { "/login/extra", false, "/login" }));

TEST(AppRoutes, EveryPathAndNameIsUniqueAndTheBranchesStartWithTheirTabs)
{
    const std::vector<AppRoute> routes = AppRoutes::table();
    QStringList paths;
    QStringList names;
    for (const AppRoute &route : routes) {
        EXPECT_FALSE(paths.contains(route.path())) << route.path().toStdString();
        EXPECT_FALSE(names.contains(route.name)) << route.name.toStdString();
        paths.append(route.path());
        names.append(route.name);
    }
    // The table holds 27 routes, each with a distinct path and name.
    EXPECT_EQ(paths.size(), 27);
    QStringList branchPaths;
    for (const AppRoute &route : routes) {
        // A branch index of zero or more marks the first route of a tab; the expected list fixes
        // the four tabs and their indices 0 to 3 in table order.
        if (route.branch >= 0)
            branchPaths.append(route.path() + "@" + QString::number(route.branch));
    }
    EXPECT_EQ(branchPaths, (QStringList { "/home@0", "/companies-tab@1", "/options-tab@2", "/profile@3" }));
}
} // namespace
