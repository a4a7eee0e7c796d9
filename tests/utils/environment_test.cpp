/*
 * Checks the Environment singleton: one shared instance, reads of preferences and package info
 * that fail until init() has run, an init() that loads its store once but tries again after a
 * failure, and a PreferenceStore that keeps value types and writes its file on a thread of its
 * own. Writes are read back at once. They reach the disk on flush() or on the application's
 * aboutToQuit, and the file ends up with owner-only permissions. Tracking only logs and tags the
 * platform. captureException records into CrashReporter, and eventAdded is delivered later through
 * the event loop rather than during addEvent.
 */
#include "app/utils/environment.h"

#include "app/core/errors.h"
#include "app/utils/crash_reporter.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Environment, IsOneInstance)
{
    EXPECT_EQ(&Environment::instance(), &Environment::instance());
}

TEST(Environment, StoreAndPackageInfoFailBeforeInit)
{
    TestEnvironment env(false);
    // FAIL() returns only from this lambda, so a read that does not throw is recorded as a failure
    // and the second check below still runs.
    const auto expectNotInitialized = [](auto &&read) {
        try {
            read();
            FAIL() << "expected a StateError";
        } catch (const StateError &error) {
            EXPECT_STREQ(error.what(), "Environment not initialized. Call Environment().init() first.");
        }
    };
    expectNotInitialized([] { Environment::instance().prefs(); });
    expectNotInitialized([] { Environment::instance().packageInfo(); });
}

TEST(Environment, InitLoadsOnceAndRetriesAfterAFailure)
{
    TestEnvironment env(false);
    int loads = 0;
    bool fail = true;
    Environment::Platform platform = Environment::defaultPlatform();
    const QString path = env.preferencesPath();
    // The flag is captured by reference, so setting it to false further down changes what the next
    // load does. Each call is counted, so the test can prove that a successful init is not
    // repeated.
    platform.loadPreferences = [&] {
        ++loads;
        if (fail)
            throw std::runtime_error("store unavailable");
        return std::make_unique<PreferenceStore>(path);
    };
    // The loader has to be installed before the first init(), since init() is what calls it.
    Environment::instance().resetForTesting(platform);

    EXPECT_THROW(awaitTask(Environment::instance().init()), std::runtime_error);
    EXPECT_FALSE(Environment::instance().isInitialized());
    fail = false;
    awaitTask(Environment::instance().init());
    awaitTask(Environment::instance().init());
    // 2 = the load that threw at the first init() plus the one that succeeded; the third init()
    // found the store already loaded and did not call the loader.
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(Environment::instance().isInitialized());
    EXPECT_EQ(Environment::instance().packageInfo().appName, QStringLiteral("Orvantis"));
    EXPECT_FALSE(Environment::instance().packageInfo().version.isEmpty());
}

TEST(Environment, PreferencesKeepTheirTypeAndPersist)
{
    TestEnvironment env;
    auto &prefs = env.prefs();
    prefs.setString(QStringLiteral("user_id_nodejs"), QStringLiteral("u-1"));
    prefs.setBool(QStringLiteral("onboarding_completed"), true);
    prefs.setInt(QStringLiteral("tool_usage_chat"), 3);
    // Without the flush the reopened store could read the file before the pending writes reach it.
    prefs.flush();

    PreferenceStore reopened(env.preferencesPath());
    EXPECT_EQ(reopened.getString(QStringLiteral("user_id_nodejs")), QStringLiteral("u-1"));
    EXPECT_EQ(reopened.getBool(QStringLiteral("onboarding_completed")), true);
    EXPECT_EQ(reopened.getInt(QStringLiteral("tool_usage_chat")), 3);
    // The key was written as an int, so reading it as a string gives nothing: a value is read back
    // only as the type it was stored with.
    EXPECT_FALSE(reopened.getString(QStringLiteral("tool_usage_chat")).has_value());
    EXPECT_FALSE(reopened.getInt(QStringLiteral("missing")).has_value());

    prefs.remove(QStringLiteral("user_id_nodejs"));
    EXPECT_FALSE(prefs.containsKey(QStringLiteral("user_id_nodejs")));
}

// The store holds the phone number, names and user name: it once was readable by every local user.
TEST(Environment, ThePreferenceFileIsTheUsersAlone)
{
    const QTemporaryDir dir;
    // Qt reports the running user's bits separately (ReadUser and so on). Masking them out leaves
    // the owner, group and other bits, which must be exactly owner read and write.
    constexpr QFileDevice::Permissions userOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto ownerGroupOther = [](const QString &path) {
        return QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    const QString fresh = dir.filePath(QStringLiteral("new/preferences.ini"));
    PreferenceStore store(fresh);
    // Each flush writes a fresh file, so the permissions are checked after every save and not only
    // after the first one.
    for (int write = 0; write < 3; ++write) { // every save replaces the file
        store.setString(QStringLiteral("phone"), QStringLiteral("+15555550100"));
        store.flush();
        EXPECT_EQ(ownerGroupOther(fresh), userOnly) << write;
    }

    const QString earlier = dir.filePath(QStringLiteral("earlier.ini"));
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The INI form the store reads: one section per key, holding its type and its value.
    file.write("[user_name_nodejs]\ntype=string\nvalue=Ada\n");
    file.close();
    // A file made earlier that group and others may read. Merely opening a store on it must take
    // those rights away (checked below), even though nothing is saved.
    file.setPermissions(userOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    EXPECT_EQ(PreferenceStore(earlier).getString(QStringLiteral("user_name_nodejs")), QStringLiteral("Ada"));
    EXPECT_EQ(ownerGroupOther(earlier), userOnly);
}

TEST(Environment, TextListsSurviveTheFileWhateverTheirLength)
{
    TestEnvironment env;
    // An empty list, a single item, and items holding a comma, quotes or empty text: a plain
    // comma-joined form could not tell these apart.
    const QList<QStringList> lists {
        {}, { QStringLiteral("feed") }, { QStringLiteral("a,b"), QStringLiteral("say \"hi\""), QStringLiteral("") }
    };
    for (const QStringList &list : lists) {
        env.prefs().setStringList(QStringLiteral("recent_tools"), list);
        env.prefs().flush();
        EXPECT_EQ(PreferenceStore(env.preferencesPath()).getStringList(QStringLiteral("recent_tools")), list);
    }
    env.prefs().setString(QStringLiteral("plain"), QStringLiteral("feed"));
    // A value stored as a string is not returned as a one-item list.
    EXPECT_FALSE(env.prefs().getStringList(QStringLiteral("plain")).has_value());
}

// Writes reach the file on a thread of the store's own: reads see them at once, and the file holds the
// newest of a burst once the store is flushed, by a call or by the application's quit.
TEST(Environment, PreferenceWritesAreReadAtOnceAndReachTheFile)
{
    TestEnvironment env;
    PreferenceStore &prefs = env.prefs();
    // Opens a new store on the path each time, so the result shows what is in the file, not what
    // is in prefs' memory.
    const auto onDisk = [&] { return PreferenceStore(env.preferencesPath()).getInt(QStringLiteral("counter")); };

    for (int value = 1; value <= 200; ++value) {
        prefs.setInt(QStringLiteral("counter"), value);
        ASSERT_EQ(prefs.getInt(QStringLiteral("counter")), value);
    }
    // Removing "gone" also takes "gone/inner" with it, but not "gone_not": a key counts as nested
    // only when the slash follows it directly.
    prefs.setString(QStringLiteral("gone/inner"), QStringLiteral("x"));
    prefs.setString(QStringLiteral("gone"), QStringLiteral("y"));
    prefs.setString(QStringLiteral("gone_not"), QStringLiteral("z"));
    prefs.remove(QStringLiteral("gone"));
    EXPECT_FALSE(prefs.containsKey(QStringLiteral("gone/inner")));
    EXPECT_FALSE(prefs.containsKey(QStringLiteral("gone")));
    prefs.flush();
    EXPECT_EQ(onDisk(), 200);
    const PreferenceStore reopened(env.preferencesPath());
    EXPECT_FALSE(reopened.containsKey(QStringLiteral("gone/inner")));
    EXPECT_FALSE(reopened.containsKey(QStringLiteral("gone")));
    EXPECT_EQ(reopened.getString(QStringLiteral("gone_not")), QStringLiteral("z"));

    for (int value = 201; value <= 250; ++value)
        prefs.setInt(QStringLiteral("counter"), value);
    // Emits aboutToQuit directly and synchronously. The store saves on that signal, so the 250
    // written just above are on disk when the call returns.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    EXPECT_EQ(onDisk(), 250);

    // clear() empties memory at once; the empty state reaches the file only once flushed.
    prefs.clear();
    EXPECT_FALSE(prefs.getInt(QStringLiteral("counter")).has_value());
    prefs.flush();
    EXPECT_FALSE(onDisk().has_value());
}

TEST(Environment, MixpanelTrackOnlyLogsAndTagsThePlatform)
{
    TestEnvironment env(false); // tracking needs no initialised store
    ConsoleCapture console;
    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Home") } };
    Environment::instance().mixpanelTrack(QStringLiteral("Screen Viewed"), properties);
    EXPECT_EQ(console.lines(), QStringList { QStringLiteral("Mixpanel track: Screen Viewed") });
    // The properties map is changed in place: the caller's own map gains platform "win", and its
    // existing keys are left as they were.
    EXPECT_EQ(properties.value(QStringLiteral("platform")).toString(), QStringLiteral("win"));
    EXPECT_EQ(properties.value(QStringLiteral("screen")).toString(), QStringLiteral("Home"));
    EXPECT_FALSE(Environment::instance().disableTracking());
}

TEST(Environment, TrackLoginUsesThePhoneLoginEvent)
{
    ConsoleCapture console;
    // Logs through the same track path, under the event name "Login Success".
    Environment::instance().trackLogin();
    EXPECT_EQ(console.lines(), QStringList { QStringLiteral("Mixpanel track: Login Success") });
}

TEST(Environment, CaptureExceptionRecordsLocallyAndNeverThrows)
{
    ConsoleCapture console;
    // Clearing first makes the reports below exactly the two from this test.
    CrashReporter::instance().clearReports();
    Environment::instance().captureException(
        std::make_exception_ptr(PlainException("Could not get user data")), QStringLiteral("#0 somewhere"));
    // A payload that is not an exception (here the int 42) is reported as "Unknown error" instead
    // of being rethrown.
    Environment::instance().captureException(std::make_exception_ptr(42));
    const auto reports = CrashReporter::instance().reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].message, QStringLiteral("Exception: Could not get user data"));
    EXPECT_EQ(reports[0].stackTrace, QStringLiteral("#0 somewhere"));
    EXPECT_EQ(reports[1].message, QStringLiteral("Unknown error"));
}

TEST(Environment, EventsArriveAfterTheAddingCodeContinues)
{
    QSignalSpy spy(&Environment::instance(), &Environment::eventAdded);
    Environment::instance().addEvent({ { QStringLiteral("type"), QStringLiteral("update_list") } });
    // Nothing arrives while addEvent runs: the signal is queued and only delivered once events are
    // processed.
    EXPECT_EQ(spy.count(), 0);
    processEvents();
    ASSERT_EQ(spy.count(), 1);
    // The event is carried as a QMap<QString, QString> argument.
    const auto event = spy.at(0).at(0).value<QMap<QString, QString>>();
    EXPECT_EQ(event.value(QStringLiteral("type")), QStringLiteral("update_list"));
}

TEST(Environment, BackgroundImageFollowsTheTheme)
{
    // true gives the dark background; false gives the light one.
    EXPECT_EQ(Environment::backgroundImage(true), QStringLiteral("assets/screen_background4.png"));
    EXPECT_EQ(Environment::backgroundImage(false), QStringLiteral("assets/screen_background_light.png"));
}
