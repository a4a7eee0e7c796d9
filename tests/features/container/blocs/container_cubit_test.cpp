/*
 * Drives ContainerCubit through its start-up against a fake server, fake push messaging and a fake
 * connectivity source. Initializing with a shell object publishes loaded(true) and asks the
 * sleeper for three waits in turn: 0ms, 100ms and 300ms. ManualWaits holds each wait until the
 * test releases it. After the third wait the cubit registers the device with POST
 * /users/me/devices, unless asking for push permission failed, and then refreshes the user with
 * GET /users/profile. The tests check that a destroyed shell or a closed cubit stops this
 * sequence, how push permission and tokens shape the registration body, and which profile replies
 * sign the user out.
 */
#include "app/core/app_settings.h"
#include "app/features/container/blocs/container_cubit.h"
#include "app/main/app_state_holders.h"
#include "app/platform/connectivity/connectivity_manager.h"
#include "app/services/user/user_storage_helper.h"
#include "app/utils/firebase_core.h"
#include "app/utils/token_storage.h"
#include "app/utils/user_preference_keys.h"
#include "platform/notifications/fake_push_messaging.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/manual_waits.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
// The profile the fake server answers with and the one signInLocally stores; tests look for its id
// "u1" in the user cubit and in preferences.
const Json demoUser = { { "id", "u1" }, { "phoneNumber", "+15555550100" }, { "displayName", "Demo Trader" } };

class ContainerStart : public testing::Test
{
protected:
    // The token is set first so the cubit's requests carry it, and Firebase is reset and
    // initialized again so nothing from an earlier test remains. The raw pointers to the fakes
    // stay usable because the singletons own them until the destructor puts the previous instances
    // back.
    ContainerStart()
    {
        api.setToken(QStringLiteral("t-1"));
        FirebaseCore::instance().resetForTesting();
        awaitTask(FirebaseCore::instance().initializeApp(AppSettings::firebaseOptions()));
        auto push = std::make_unique<FakePushMessaging>();
        m_push = push.get();
        m_previousPush = PushMessaging::replaceInstance(std::move(push));
        auto source = std::make_unique<ConnectivitySource>();
        m_source = source.get();
        m_previousSource = ConnectivityManager::instance().replaceSource(std::move(source));
        // Every device registration is answered with an empty object, so tests need no route of
        // their own for it.
        api.server.on("POST", "/users/me/devices", Reply::data(Json::object()));
        cubit.setMyUser(holders.myUserCubit());
    }

    // The connectivity dialog is closed first because a test may leave it showing, and the shared
    // ConnectivityManager would carry it into the next test.
    ~ContainerStart() override
    {
        ConnectivityManager::instance().dialogClosed();
        ConnectivityManager::instance().replaceSource(std::move(m_previousSource));
        PushMessaging::replaceInstance(std::move(m_previousPush));
        FirebaseCore::instance().resetForTesting();
    }

    // Lets released waits and the work after them run.
    static void settle()
    {
        // A fixed five turns of the event loop rather than a wait on a condition, so any work
        // needing more turns is not seen by the checks that follow.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Ends the start sequence's three waits.
    void runWaits()
    {
        // One release for each of the 0ms, 100ms and 300ms waits, each followed by a settle so the
        // next wait or the requests can be made.
        for (int i = 0; i < 3; ++i) {
            waits.release();
            settle();
        }
    }
    // Replies arrive through the event loop, so this spins until at least count requests of any
    // method and path are recorded.
    void awaitRequests(qsizetype count) const
    {
        awaitCondition([&] { return api.server.requests().size() >= count; });
    }
    // One "METHOD path" line per request in arrival order, so a test can compare the whole
    // sequence of calls at once.
    QStringList requestLines() const
    {
        QStringList lines;
        for (const TestServer::Request &request : api.server.requests())
            lines.append(QString::fromLatin1(request.method) + ' ' + request.path);
        return lines;
    }
    // Stores and publishes the demo user as if an earlier session had signed in, so the refusal
    // and timeout tests have a session to keep or clear.
    void signInLocally()
    {
        User user = User::fromJson(demoUser);
        awaitTask(UserStorageHelper::saveCurrentUserData(user));
        holders.myUserCubit()->publish(user);
    }

    ApiTestContext api { 200ms };
    AppStateHolders holders;
    // Records each duration the cubit asks to sleep and holds it until release(), so the sequence
    // moves only when a test lets it.
    ManualWaits waits;
    // The shell given to initialize; resetting it makes the shell go away mid-sequence.
    std::unique_ptr<QObject> view = std::make_unique<QObject>();
    // Declared after waits and holders, so it is destroyed before them and never outlives the
    // sleeper or the user cubit it uses.
    ContainerCubit cubit { waits.sleeper() };
    FakePushMessaging *m_push;
    ConnectivitySource *m_source;

private:
    std::unique_ptr<PushMessaging> m_previousPush;
    std::unique_ptr<ConnectivitySource> m_previousSource;
};

// Destroying the shell while the 100ms wait is pending ends the sequence: releasing that wait
// requests no 300ms wait and sends nothing.
TEST_F(ContainerStart, AShellThatGoesWithinItsFirstWaitDoesNothingFurther)
{
    cubit.initialize(view.get());
    EXPECT_EQ(cubit.state(), ContainerState::loaded(true));
    EXPECT_EQ(waits.requested(), (std::vector { 0ms }));

    waits.release();
    settle();
    EXPECT_EQ(waits.requested(), (std::vector { 0ms, 100ms }));
    // The connectivity watch runs from the first frame on.
    Q_EMIT m_source->changed({ ConnectivitySource::Kind::None });
    settle();
    EXPECT_TRUE(ConnectivityManager::instance().isDialogShowing());

    view.reset();
    waits.release();
    settle();
    EXPECT_EQ(waits.requested(), (std::vector { 0ms, 100ms }));
    EXPECT_TRUE(api.server.requests().isEmpty());
}

// The 300ms wait is already requested before close, so releasing it afterwards shows that a closed
// cubit neither registers nor refreshes.
TEST_F(ContainerStart, AClosedHolderStopsBeforePushAndRefresh)
{
    cubit.initialize(view.get());
    waits.release();
    settle();
    waits.release();
    settle();
    cubit.close();
    waits.release();
    settle();
    EXPECT_EQ(waits.requested(), (std::vector { 0ms, 100ms, 300ms }));
    EXPECT_TRUE(api.server.requests().isEmpty());
}

// With push denied the registration still goes out first, with pushAllowed false and no token key;
// the fetched user's id then reaches both the user cubit and preferences.
TEST_F(ContainerStart, WithoutPushesTheDeviceRegistersWithoutATokenAndTheUserIsRefreshed)
{
    m_push->status = PushMessaging::AuthorizationStatus::Denied;
    api.server.on("GET", "/users/profile", Reply::data(demoUser));
    cubit.initialize(view.get());
    runWaits();
    awaitCondition([&] { return holders.myUserCubit()->state().hasUser(); });

    EXPECT_EQ(requestLines(), (QStringList { "POST /users/me/devices", "GET /users/profile" }));
    const Json body = api.server.requests().first().json();
    EXPECT_EQ(body.at("pushAllowed"), false);
    EXPECT_FALSE(body.contains("token"));
    EXPECT_EQ(body.begin().key(), "pushAllowed");
    EXPECT_TRUE(body.contains("appVersion"));
    EXPECT_TRUE(body.contains("deviceType"));
    EXPECT_EQ(holders.myUserCubit()->user()->id, "u1");
    EXPECT_EQ(api.environment.prefs().getString(UserPreferenceKeys::userId), "u1");
}

// The token issued at start and the one sent through tokenRefreshed each give a registration with
// pushAllowed true; the console may only say a token is present, never its value.
TEST_F(ContainerStart, IssuedAndRefreshedTokensRegisterWithPushesAllowedAndAreNeverLogged)
{
    ConsoleCapture console;
    m_push->token = QStringLiteral("push-secret-1");
    api.server.on("GET", "/users/profile", Reply::data(demoUser));
    cubit.initialize(view.get());
    runWaits();
    // The first registration and the profile fetch.
    awaitRequests(2);
    Q_EMIT PushMessaging::instance().tokenRefreshed(QStringLiteral("push-secret-2"));
    awaitRequests(3);

    QList<Json> registrations;
    for (const TestServer::Request &request : api.server.requests()) {
        if (request.path == "/users/me/devices")
            registrations.append(request.json());
    }
    ASSERT_EQ(registrations.size(), 2);
    EXPECT_EQ(registrations.at(0).at("token"), "push-secret-1");
    EXPECT_EQ(registrations.at(0).at("pushAllowed"), true);
    EXPECT_EQ(registrations.at(1).at("token"), "push-secret-2");
    EXPECT_EQ(registrations.at(1).at("pushAllowed"), true);
    for (const QString &line : console.lines())
        EXPECT_FALSE(line.contains("push-secret")) << line.toStdString();
    EXPECT_TRUE(console.lines().contains("[I] Token: Present"));

    // The shell's subscriptions end with it.
    cubit.close();
    Q_EMIT PushMessaging::instance().tokenRefreshed(QStringLiteral("push-secret-3"));
    settle(); // turns in which a registration would start
    awaitRequestsEnded();
    // Two registrations and one profile fetch; the token sent after close added nothing.
    EXPECT_EQ(api.server.requests().size(), 3);
}

// A failed permission request sends no registration at all, logs the error, and the profile fetch
// still runs.
TEST_F(ContainerStart, AFailingPushServiceStillLetsTheUserBeRefreshed)
{
    ConsoleCapture console;
    m_push->failPermission = true;
    api.server.on("GET", "/users/profile", Reply::data(demoUser));
    cubit.initialize(view.get());
    runWaits();
    awaitCondition([&] { return holders.myUserCubit()->state().hasUser(); });
    EXPECT_EQ(requestLines(), QStringList { "GET /users/profile" });
    EXPECT_TRUE(console.lines().contains("[E] Error initializing push notifications: push service unavailable"));
}

// Three replies count as a refused sign-in: status 401, code UNAUTHORIZED on a 403, and a 400
// whose message reads "Unauthorized device". Each must emit signedOut once and clear the user, the
// stored token and both user preference keys.
TEST_F(ContainerStart, ARefusedSignInClearsTheLocalUserAndSignsOut)
{
    struct Case {
        const char *name;
        Reply reply;
    };
    const Case cases[] = {
        { "status 401", Reply::error(401, QStringLiteral("INVALID_TOKEN"), QStringLiteral("Token expired")) },
        { "code UNAUTHORIZED", Reply::error(403, QStringLiteral("UNAUTHORIZED"), QStringLiteral("Nope")) },
        { "text only", Reply::error(400, QStringLiteral("BAD_REQUEST"), QStringLiteral("Unauthorized device")) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case removed the token and the stored user, so both are restored before
        // each run.
        api.setToken(QStringLiteral("t-1"));
        signInLocally();
        api.server.on("GET", "/users/profile", c.reply);
        auto shell = std::make_unique<QObject>();
        // A new cubit and shell per case, so the spy counts only this case's sign-out; runWaits
        // releases the shared waits again for it.
        ContainerCubit holder(waits.sleeper());
        holder.setMyUser(holders.myUserCubit());
        QSignalSpy signedOut(&holder, &ContainerCubit::signedOut);
        holder.initialize(shell.get());
        runWaits();
        awaitCondition([&] { return signedOut.size() == 1; });
        EXPECT_FALSE(holders.myUserCubit()->state().hasUser());
        EXPECT_FALSE(SecureStorageTokenStorage::hasToken());
        EXPECT_FALSE(api.environment.prefs().containsKey(UserPreferenceKeys::user));
        EXPECT_FALSE(api.environment.prefs().containsKey(UserPreferenceKeys::userId));
    }
}

// A profile reply delayed two seconds ends in one logged "Error getting user data" and no
// sign-out; the user, token and stored id stay.
TEST_F(ContainerStart, ARefreshThatTimesOutChangesNothing)
{
    signInLocally();
    api.server.on("GET", "/users/profile", Reply::data(demoUser).after(2s));
    QSignalSpy signedOut(&cubit, &ContainerCubit::signedOut);
    ConsoleCapture console;
    cubit.initialize(view.get());
    runWaits();
    awaitCondition([&] { return console.lines().filter("Error getting user data").size() == 1; });
    EXPECT_TRUE(holders.myUserCubit()->state().hasUser());
    EXPECT_TRUE(SecureStorageTokenStorage::hasToken());
    EXPECT_EQ(api.environment.prefs().getString(UserPreferenceKeys::userId), "u1");
    EXPECT_EQ(signedOut.count(), 0);
}

// The 401 is delayed 100ms so the cubit can be destroyed after its request went out but before the
// refusal returns; nothing is then cleared.
TEST_F(ContainerStart, AShellDestroyedMidRefreshIsLeftAlone)
{
    signInLocally();
    api.server.on("GET",
        "/users/profile",
        Reply::error(401, QStringLiteral("INVALID_TOKEN"), QStringLiteral("Expired")).after(100ms));
    auto shell = std::make_unique<ContainerCubit>(waits.sleeper());
    shell->setMyUser(holders.myUserCubit());
    shell->initialize(view.get());
    runWaits();
    awaitCondition([&] { return !api.server.requests("GET", "/users/profile").isEmpty(); });
    shell.reset();
    awaitRequestsEnded(); // the refusal arrives with no shell to sign out
    EXPECT_TRUE(holders.myUserCubit()->state().hasUser());
    EXPECT_TRUE(SecureStorageTokenStorage::hasToken());
}

// Before initialize a toggle leaves the state initial with the drawer expanded; once running, each
// toggle flips loaded between true and false.
TEST_F(ContainerStart, TheSidebarTogglesOnlyOnceTheShellRuns)
{
    cubit.toggleSidebar();
    settle();
    EXPECT_TRUE(cubit.state().isInitial());
    EXPECT_TRUE(cubit.state().isDrawerExpanded());

    cubit.initialize(view.get());
    cubit.toggleSidebar();
    awaitCondition([&] { return cubit.state() == ContainerState::loaded(false); });
    EXPECT_FALSE(cubit.state().isDrawerExpanded());
    cubit.toggleSidebar();
    awaitCondition([&] { return cubit.state() == ContainerState::loaded(true); });
}
} // namespace
