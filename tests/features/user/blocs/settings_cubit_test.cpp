/*
 * Tests SettingsCubit, which shows the settings list at once from the locally stored user and then
 * refreshes it from /users/profile. It passes the fresh user to the MyUserCubit it is given. Taps
 * on entries turn into navigation, a browser open, sign-out or a delete confirmation. Before each
 * test the fixture sets a token, serves the fresh profile and wires the cubit to a MyUserCubit.
 * StateRecorder keeps every published state and a spy counts signedOut. Deletion and sign-out are
 * checked against the server's requests and against local storage.
 */
#include "app/features/user/blocs/settings_cubit.h"

#include "app/core/app_settings.h"
#include "app/services/user/user_storage_helper.h"
#include "features/auth/blocs/state_recorder.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/poisoned_box.h"
#include "support/tracked_events.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QUrl>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;
using SettingsKind = SettingsState::Kind;

namespace
{
// One watchlist symbol and no strategy filters, shown as the counts 1 and 0.
const Json storedJson { { "id", "u1" }, { "watchlist", Json::array({ "AAPL" }) } };
// Three symbols and two filters with one enabled, so the counts become 3 and 1.
const Json freshJson { { "id", "u1" },
    { "watchlist", Json::array({ "AAPL", "MSFT", "SPY" }) },
    { "strategyFilters", { { "BULL_PUT", { { "enabled", true } } }, { "IRON_CONDOR", { { "enabled", false } } } } } };

// Each entry's valueText in order; entries without a count give an empty string.
QStringList settingsValues(const SettingsState &state)
{
    QStringList result;
    for (const SettingsEntry &entry : state.entries)
        result.append(entry.valueText);
    return result;
}

// Collects the addresses the app asks the desktop to open.
class SettingsUrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Routes every https URL the app opens to open() instead of a browser; the destructor removes
    // the handler so it doesn't outlive the catcher.
    SettingsUrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~SettingsUrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

class SettingsCubitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        api.setToken(QStringLiteral("t-1"));
        api.server.on("GET", "/users/profile", Reply::data(freshJson));
        // The fresh profile reaches me, so tests can read it through me.user().
        cubit.setMyUser(&me);
    }

    ApiTestContext api;
    MyUserCubit me;
    SettingsCubit cubit;
    // Declared after the cubit, so it attaches to a constructed cubit and sees every state from
    // the first.
    StateRecorder<SettingsCubit> recorder { cubit };
    QSignalSpy signedOut { &cubit, &SettingsCubit::signedOut };
};
} // namespace

TEST_F(SettingsCubitTest, TheStoredCountsShowAtOnceThenTheServers)
{
    UserStorageHelper::writeUser(User::fromJson(storedJson));
    TrackedEvents events;

    // Loading and the stored counts are published synchronously, before any reply.
    cubit.initialize();
    ASSERT_EQ(recorder.states().size(), 2);
    EXPECT_EQ(recorder.states()[0].kind, SettingsKind::Loading);
    EXPECT_EQ(settingsValues(recorder.states()[1]), (QStringList { "1", "0", "", "", "", "" }));
    awaitIdle(cubit);

    // After the reply the counts come from the server's user, which also reaches me.
    EXPECT_EQ(settingsValues(cubit.state()), (QStringList { "3", "1", "", "", "", "" }));
    EXPECT_EQ(cubit.state().userJson.at("id"), "u1");
    EXPECT_EQ(me.user()->watchlist.size(), 3);
    // Exactly one screen-open event for Settings, with an empty action.
    const QList<QVariantMap> opens = events.named(QStringLiteral("Screen Open"));
    ASSERT_EQ(opens.size(), 1);
    EXPECT_EQ(opens[0].value("screen"), QStringLiteral("Settings"));
    EXPECT_EQ(opens[0].value("matomoName"), QStringLiteral("Settings"));
    EXPECT_EQ(opens[0].value("matomoAction"), QString());

    // Titles, and which entries show the chevron.
    QStringList titles;
    // hasValue decides which entries show the chevron.
    QList<bool> chevrons;
    for (const SettingsEntry &entry : cubit.state().entries) {
        titles.append(entry.title);
        chevrons.append(entry.hasValue);
    }
    EXPECT_EQ(titles,
        (QStringList { "🏦 Companies",
            "🎯 Strategies",
            "🧩 Strategies Filter Options",
            "🥱 Privacy Policy",
            "🚪 Sign Out",
            "❌ Delete Account" }));
    // Sign Out and Delete Account have no chevron.
    EXPECT_EQ(chevrons, (QList<bool> { true, true, true, true, false, false }));
}

TEST_F(SettingsCubitTest, WithoutAStoredUserCountsAreZeroUntilTheServerAnswers)
{
    // Delayed, so the state can be read before the reply.
    api.server.on("GET", "/users/profile", Reply::data({ { "id", "u1" } }).after(100ms));
    cubit.updateUserData();
    // With no stored user and no reply yet, both counts read 0.
    EXPECT_EQ(settingsValues(cubit.state()), (QStringList { "0", "0", "", "", "", "" }));
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state().kind, SettingsKind::Loaded);

    // Clears what the first answer stored, so the 401 below has no stored user to fall back on.
    awaitTask(UserStorageHelper::clearUserData()); // the answer was stored
    api.server.on("GET", "/users/profile", Reply::error(401, "UNAUTHORIZED", "Token expired"));
    cubit.updateUserData();
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state().kind, SettingsKind::Error);
    // The message is the server's text after "Exception: ", without its code.
    EXPECT_EQ(cubit.state().message, QStringLiteral("Exception: Token expired"));
}

TEST_F(SettingsCubitTest, AFailedReadKeepsTheStoredUsersEntries)
{
    UserStorageHelper::writeUser(User::fromJson(storedJson));
    api.server.on("GET", "/users/profile", Reply::error(500, "SERVER_ERROR", "Down"));
    cubit.updateUserData();
    awaitIdle(cubit);
    // With a stored user a failed read stays Loaded and keeps the stored counts.
    EXPECT_EQ(cubit.state().kind, SettingsKind::Loaded);
    EXPECT_EQ(settingsValues(cubit.state()).first(), QStringLiteral("1"));
}

TEST_F(SettingsCubitTest, EachEntryLeadsWhereItSays)
{
    SettingsUrlCatcher browser;
    QSignalSpy navigation(&cubit, &SettingsCubit::navigationRequested);
    QSignalSpy confirmation(&cubit, &SettingsCubit::deleteConfirmationRequested);
    cubit.tap(QStringLiteral("🏦 Companies")); // nothing before the entries show
    EXPECT_TRUE(navigation.isEmpty());
    cubit.updateUserData();
    awaitIdle(cubit);

    cubit.tap(QStringLiteral("🏦 Companies"));
    cubit.tap(QStringLiteral("🎯 Strategies"));
    cubit.tap(QStringLiteral("🧩 Strategies Filter Options"));
    cubit.tap(QStringLiteral("🥱 Privacy Policy"));
    cubit.tap(QStringLiteral("❌ Delete Account"));
    // An unknown title does nothing.
    cubit.tap(QStringLiteral("Something else"));

    ASSERT_EQ(navigation.size(), 3);
    const QVariantMap settingsMode { { "isSearchSettingsMode", true } };
    // Each navigation carries a route, its arguments and a flag that is true for the two
    // search-settings routes and false for filter options.
    EXPECT_EQ(navigation[0], (QList<QVariant> { "/companies", settingsMode, true }));
    EXPECT_EQ(navigation[1], (QList<QVariant> { "/strategies", settingsMode, true }));
    EXPECT_EQ(navigation[2], (QList<QVariant> { "/strategies", QVariantMap { { "isFilterOptions", true } }, false }));
    EXPECT_EQ(browser.opened, QList<QUrl> { QUrl(AppSettings::privacyPolicyUrl()) });
    EXPECT_EQ(confirmation.size(), 1);
    // Delete Account only asks for confirmation; no DELETE is sent.
    EXPECT_TRUE(api.server.requests("DELETE", "/users/profile").isEmpty());
}

TEST_F(SettingsCubitTest, SignOutAsksNothingAndForgetsTheUser)
{
    UserStorageHelper::writeUser(User::fromJson(storedJson));
    api.server.on("POST", "/auth/logout", Reply::data({ { "loggedOut", true } }));
    cubit.updateUserData();
    awaitIdle(cubit);
    ASSERT_TRUE(me.user());

    cubit.tap(QStringLiteral("🚪 Sign Out"));
    awaitIdle(cubit);

    // One logout request, then signedOut, with the user gone from me, from storage and from the
    // logged-in check.
    EXPECT_EQ(api.server.requests("POST", "/auth/logout").size(), 1);
    EXPECT_EQ(signedOut.size(), 1);
    EXPECT_FALSE(me.user());
    EXPECT_FALSE(UserStorageHelper::getLocalUserData());
    EXPECT_FALSE(User::isLoggedIn());
}

TEST_F(SettingsCubitTest, DeletingEndsSignedOutOrFailsKeepingTheData)
{
    UserStorageHelper::writeUser(User::fromJson(storedJson));
    api.server.on("DELETE", "/users/profile", Reply::error(500, "SERVER_ERROR", "Down"));
    cubit.deleteAccount();
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state().kind, SettingsKind::Error);
    // A fixed message rather than the server's, and the stored user is kept.
    EXPECT_EQ(cubit.state().message, QStringLiteral("Failed to delete account"));
    EXPECT_TRUE(UserStorageHelper::getLocalUserData());
    EXPECT_TRUE(signedOut.isEmpty());

    // A null body counts as success: signed out and storage cleared.
    api.server.on("DELETE", "/users/profile", Reply::data(nullptr));
    cubit.deleteAccount();
    awaitIdle(cubit);
    EXPECT_EQ(signedOut.size(), 1);
    EXPECT_FALSE(UserStorageHelper::getLocalUserData());
}

// The profile read that answers after a failed deletion does not hide the failure.
TEST_F(SettingsCubitTest, AFailedDeletionOutlivesTheProfileReadInFlight)
{
    UserStorageHelper::writeUser(User::fromJson(storedJson));
    // The profile reply waits until the cubit is in Error, so it lands after the deletion has
    // failed.
    api.server.on("GET", "/users/profile", Reply::data(freshJson).once([&] {
        return cubit.state().kind == SettingsKind::Error;
    }));
    api.server.on("DELETE", "/users/profile", Reply::error(500, "SERVER_ERROR", "Down"));
    cubit.initialize();
    cubit.deleteAccount();
    awaitIdle(cubit);
    ASSERT_EQ(api.server.requests("GET", "/users/profile").size(), 1);
    EXPECT_EQ(cubit.state().kind, SettingsKind::Error);
    EXPECT_EQ(cubit.state().message, QStringLiteral("Failed to delete account"));
    EXPECT_EQ(me.user()->watchlist.size(), 3); // the fresh profile still reached the signed-in user
}

// The profile read is delayed 200 ms and the cubit is destroyed while it waits.
TEST(SettingsCubitLifetime, DestroyedMidReadTouchesNothing)
{
    ApiTestContext api;
    api.server.on("GET", "/users/profile", Reply::data(freshJson).after(200ms));
    MyUserCubit me;
    PoisonedBox<SettingsCubit> box;
    SettingsCubit *cubit = box.make();
    cubit->setMyUser(&me);
    cubit->updateUserData();
    box.destroy();
    awaitRequestsEnded(); // the answer arrives with nobody to tell
    // me never receives the user the late answer carried.
    EXPECT_FALSE(me.user());
}

#include "settings_cubit_test.moc"
