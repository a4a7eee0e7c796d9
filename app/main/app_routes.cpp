/*
 * Builds the app's route table, its sign-in redirect and the router singleton that uses both. Each
 * route pairs a path pattern and a name with a builder that turns the matched RouteState into a
 * RouteScreen: a QML type name and its property map. The builders read optional arguments from the
 * route's extra or its path parameters and fall back to defaults when an argument is absent or of
 * the wrong type. The four tab routes carry branch indexes 0 to 3; every other route keeps -1.
 */
#include "app/main/app_routes.h"

#include "app/features/user/screens/user_profile_screen_arguments.h"
#include "app/main/app_state_holders.h"
#include "app/models/user/user.h"
#include "app/router/app_router.h"

#include <QJsonDocument>
#include <exception>

namespace
{
// The type name is captured by value, so the builder outlives the caller's string. The screen gets
// an empty property map.
AppRoute::Builder screen(const QString &type)
{
    return [type](const RouteState &) { return RouteScreen { type, {} }; };
}

// branch defaults to -1, which plain and page keep. Only the tab routes in table pass an index.
AppRoute route(const QString &path, const QString &name, AppRoute::Kind kind, AppRoute::Builder build, int branch = -1)
{
    return AppRoute { RoutePattern(path), name, kind, branch, std::move(build) };
}

// plain and page differ only in the Kind they pass.
AppRoute plain(const QString &path, const QString &name, const QString &type)
{
    return route(path, name, AppRoute::Kind::Plain, screen(type));
}

AppRoute page(const QString &path, const QString &name, const QString &type)
{
    return route(path, name, AppRoute::Kind::Page, screen(type));
}

// An entry of a string-keyed extra that must be the boolean true; anything else reads as false.
bool flag(const QVariant &extra, const QString &key)
{
    // An extra that is absent or not a map gives false for every key.
    if (extra.typeId() != QMetaType::QVariantMap)
        return false;
    const QVariant value = extra.toMap().value(key);
    // A string "true" or the number 1 still reads as false, because the type must be Bool.
    return value.typeId() == QMetaType::Bool && value.toBool();
}

RouteScreen companiesScreen(const RouteState &state)
{
    // Without an extra, /companies opens with both modes false.
    return { QStringLiteral("CompaniesListScreen"),
        { { QStringLiteral("isSearchSettingsMode"), flag(state.extra, QStringLiteral("isSearchSettingsMode")) },
            { QStringLiteral("isCorrelationMode"), flag(state.extra, QStringLiteral("isCorrelationMode")) } } };
}

// The list the find-users screen is opened for: the extra's text "mode" ("followers", "following",
// "suggestions"), else a search.
RouteScreen findUsersScreen(const RouteState &state)
{
    const QVariant mode = state.extra.typeId() == QMetaType::QVariantMap
        ? state.extra.toMap().value(QStringLiteral("mode"))
        : QVariant();
    // A missing mode, or one of another type such as a number, becomes the empty string. The
    // screen gets the key either way.
    return { QStringLiteral("FindUsersScreen"),
        { { QStringLiteral("mode"), mode.typeId() == QMetaType::QString ? mode.toString() : QString() } } };
}

RouteScreen userProfileScreen(const RouteState &state)
{
    UserProfileScreenArguments arguments;
    // Full arguments passed as the extra win over the path. Otherwise only the id is set, and both
    // flags stay false: /user/42 with no extra gives userId "42" and no user.
    if (state.extra.metaType() == QMetaType::fromType<UserProfileScreenArguments>())
        arguments = state.extra.value<UserProfileScreenArguments>();
    else
        arguments.userId = state.pathParameters.value(QStringLiteral("userId")).toString();
    return { QStringLiteral("UserProfileScreen"), arguments.toProperties() };
}

std::optional<QString> signedInUserId()
{
    try {
        return User::currentUserId();
    } catch (const std::exception &) {
        return std::nullopt; // no preferences yet: nobody is stored
    }
}

// The signed-in user's profile: by the stored id, else the user that the app holds, else a spinner
// until the tab is built again.
RouteScreen profileTab(const RouteState &)
{
    UserProfileScreenArguments arguments;
    arguments.openedAsTab = true;
    // A stored id that is empty counts as no id, so the tab falls through to the held user.
    if (const auto userId = signedInUserId(); userId && !userId->isEmpty()) {
        arguments.userId = *userId;
        return { QStringLiteral("UserProfileScreen"), arguments.toProperties() };
    }
    // The holders are null until the root view provides them; in that case no user is read and the
    // loading page opens.
    const AppStateHolders *holders = AppScope::instance().holders();
    // Reading myUserCubit creates that cubit on first access, so this line may construct it.
    if (const auto &user = holders ? holders->myUserCubit()->user() : std::nullopt) {
        // Unlike of(), this leaves userId empty; only the user map and the tab flag are set.
        arguments.user = QJsonDocument::fromJson(QByteArray::fromStdString(user->toJson().dump())).toVariant();
        return { QStringLiteral("UserProfileScreen"), arguments.toProperties() };
    }
    return { QStringLiteral("LoadingPage"), {} };
}
} // namespace

namespace AppRoutes
{

std::vector<AppRoute> table()
{
    using Kind = AppRoute::Kind;
    // The ticker is passed on as the path gives it: /company/ABC gives ticker "ABC".
    const auto companyDetails = [](const RouteState &state) {
        return RouteScreen { QStringLiteral("CompanyDetailsScreen"),
            { { QStringLiteral("ticker"), state.pathParameters.value(QStringLiteral("ticker")) } } };
    };
    // The screen is made before the router publishes the new route, so it gets the parameters with it.
    const auto tradeDetails = [](const RouteState &state) {
        // One builder serves three routes, so the map holds tradeId, sharedTradeId, or nothing for
        // /trade-details.
        return RouteScreen { QStringLiteral("TradeDetailsScreen"),
            { { QStringLiteral("routeParameters"), state.pathParameters } } };
    };
    const auto companiesTab = [](const RouteState &) {
        // The companies tab always opens in search-settings mode with its own title, unlike
        // /companies, which reads both modes from the extra.
        return RouteScreen { QStringLiteral("CompaniesListScreen"),
            { { QStringLiteral("isCorrelationMode"), false },
                { QStringLiteral("isSearchSettingsMode"), true },
                { QStringLiteral("title"), QStringLiteral("Company Fundamentals") } } };
    };
    // The tab routes come last with branches 0 to 3, in the order home, companies, options,
    // profile.
    return {
        plain(QStringLiteral("/"), QStringLiteral("splash"), QStringLiteral("SplashScreen")),
        plain(QStringLiteral("/login"), QStringLiteral("login"), QStringLiteral("LoginScreen")),
        page(QStringLiteral("/login-verification"),
            QStringLiteral("loginVerification"),
            QStringLiteral("LoginVerificationScreen")),
        plain(QStringLiteral("/onboarding"), QStringLiteral("onboarding"), QStringLiteral("OnboardingScreen")),
        plain(QStringLiteral("/settings"), QStringLiteral("settings"), QStringLiteral("SettingsScreen")),
        route(QStringLiteral("/find-users"), QStringLiteral("findUsers"), Kind::Plain, findUsersScreen),
        route(QStringLiteral("/user/:userId"), QStringLiteral("userProfile"), Kind::Page, userProfileScreen),
        route(QStringLiteral("/trade/:tradeId"), QStringLiteral("tradeDetails"), Kind::Page, tradeDetails),
        route(QStringLiteral("/shared-trade/:sharedTradeId"),
            QStringLiteral("sharedTradeDetails"),
            Kind::Page,
            tradeDetails),
        route(QStringLiteral("/trade-details"), QStringLiteral("tradeDetailsWithArgs"), Kind::Page, tradeDetails),
        page(QStringLiteral("/trade-entry"), QStringLiteral("tradeEntry"), QStringLiteral("TradeEntryDetailsScreen")),
        route(QStringLiteral("/companies"), QStringLiteral("companies"), Kind::Page, companiesScreen),
        route(QStringLiteral("/company/:ticker"), QStringLiteral("companyDetails"), Kind::Page, companyDetails),
        page(QStringLiteral("/strategies"), QStringLiteral("strategies"), QStringLiteral("StrategiesListScreenV2")),
        page(QStringLiteral("/strategy/:strategyId"),
            QStringLiteral("strategyDetails"),
            QStringLiteral("StrategyDetailsScreen")),
        page(QStringLiteral("/strategy-filter-options"),
            QStringLiteral("strategyFilterOptions"),
            QStringLiteral("StrategyFilterOptionsScreen")),
        page(QStringLiteral("/trades"), QStringLiteral("trades"), QStringLiteral("TradesListScreen")),
        page(QStringLiteral("/correlation-results"),
            QStringLiteral("correlationResults"),
            QStringLiteral("CorrelationResultsScreen")),
        page(QStringLiteral("/chat"), QStringLiteral("chat"), QStringLiteral("ChatScreen")),
        plain(QStringLiteral("/search-results"),
            QStringLiteral("searchResults"),
            QStringLiteral("SearchResultsListScreen")),
        page(QStringLiteral("/trade-log"), QStringLiteral("tradeLog"), QStringLiteral("TradeLogScreen")),
        page(QStringLiteral("/feed"), QStringLiteral("feed"), QStringLiteral("FeedScreen")),
        page(QStringLiteral("/tools-list"), QStringLiteral("toolsList"), QStringLiteral("ToolsListScreen")),
        route(QStringLiteral("/home"), QStringLiteral("home"), Kind::Plain, screen(QStringLiteral("HomeScreen")), 0),
        route(QStringLiteral("/companies-tab"), QStringLiteral("companiesTab"), Kind::Plain, companiesTab, 1),
        route(QStringLiteral("/options-tab"),
            QStringLiteral("optionsTab"),
            Kind::Plain,
            screen(QStringLiteral("OptionsScreen")),
            2),
        route(QStringLiteral("/profile"), QStringLiteral("profile"), Kind::Plain, profileTab, 3),
    };
}

std::optional<QString> redirect(const QString &location, bool signedIn)
{
    // The match is exact string equality, so a path such as "/login/" is not a sign-in route.
    const bool signInRoute = location == QStringLiteral("/login") || location == QStringLiteral("/login-verification");
    // Signed out, "/feed" gives "/login" while "/onboarding" stays as it is. Signed in, "/login"
    // and "/" give "/home" while "/onboarding" stays.
    if (!signedIn) {
        if (signInRoute || location == QStringLiteral("/onboarding"))
            return std::nullopt;
        return QStringLiteral("/login");
    }
    if (signInRoute || location == QStringLiteral("/"))
        return QStringLiteral("/home");
    return std::nullopt;
}

} // namespace AppRoutes

AppRouter &AppRouter::instance()
{
    // Built on first use from the table, the shell screen and a redirect that calls
    // User::isLoggedIn each time the router asks it.
    static AppRouter *router = new AppRouter(AppRoutes::table(), AppRoutes::shellScreen, [](const RouteState &state) {
        return AppRoutes::redirect(state.matchedLocation, User::isLoggedIn());
    }); // lives for the process
    return *router;
}
