#pragma once

#include "app/router/app_route.h"

#include <QString>
#include <optional>
#include <vector>

// The app's route table and its sign-in redirect: the composition root's part of navigation (it names
// the screens and reads their arguments). app_routes.cpp also makes AppRouter::instance() with them.
namespace AppRoutes
{
inline const QString shellScreen = QStringLiteral("ContainerScreen");

// The top-level routes in table order, then the shell's branch routes (home, companies, options,
// profile).
std::vector<AppRoute> table();

// Where a navigation to `location` (a path) goes instead: without a stored sign-in only the sign-in
// and onboarding routes open, and a signed-in user skips "/" and the sign-in routes for "/home".
std::optional<QString> redirect(const QString &location, bool signedIn);
} // namespace AppRoutes
