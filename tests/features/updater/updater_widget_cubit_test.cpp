/*
 * Tests UpdaterWidgetCubit, which reads the server's version map from /app/version and exposes the
 * latest version, the Windows installer URL and the digest. It also builds the UpdateSettings
 * passed on to the updater. Each case scripts the reply, calls load and waits with awaitIdle. A
 * failed read must end Loaded with nothing to offer and log one error line, and a closed or
 * destroyed cubit must neither ask nor publish.
 */
#include "app/features/updater/blocs/updater_widget_cubit.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/scoped_environment_variable.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Reply = TestServer::Reply;

namespace
{
// Includes a "mac" key that none of the getters read.
const Json release { { "appVersion", "1.4.0" },
    { "win", "https://downloads.example/OrvantisSetup.exe" },
    { "sha256", "ab12" },
    { "mac", "ignored" } };
}

TEST(UpdaterWidgetCubit, LoadsTheServersVersionsMap)
{
    ApiTestContext api;
    api.server.on("GET", "/app/version", Reply::data(release));
    UpdaterWidgetCubit cubit;
    std::vector<UpdaterWidgetState> states;
    QObject::connect(&cubit, &StateHolder::stateChanged, [&] { states.push_back(cubit.state()); });

    cubit.load();

    awaitIdle(cubit);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[0].isLoading());
    // The loaded state holds the map exactly as sent.
    EXPECT_EQ(states[1], UpdaterWidgetState::loaded(release));
    EXPECT_TRUE(cubit.state().hasVersions());
    EXPECT_EQ(cubit.getLatestVersion(), QStringLiteral("1.4.0"));
    EXPECT_EQ(cubit.getWindowsUrl(), QStringLiteral("https://downloads.example/OrvantisSetup.exe"));
    EXPECT_EQ(cubit.getSha256(), QStringLiteral("ab12"));
}

TEST(UpdaterWidgetCubit, AnyFailureOfTheCheckEndsLoadedWithNothingToOffer)
{
    ApiTestContext api;
    // An empty map, a list instead of an object, and two HTTP errors.
    const QList<std::pair<const char *, Reply>> cases {
        { "nothing named", Reply::data(Json::object()) },
        { "no object", Reply::data(Json::array({ "1.4.0" })) },
        { "not found", Reply::error(404, "NOT_FOUND", "No route") },
        { "server error", Reply::error(500, "SERVER_ERROR", "down") },
    };
    for (const auto &[name, reply] : cases) {
        api.server.on("GET", "/app/version", reply);
        // A fresh capture for each case, so error lines are counted per load.
        ConsoleCapture console;
        UpdaterWidgetCubit cubit;
        cubit.load();
        awaitIdle(cubit);
        EXPECT_TRUE(cubit.state().isLoaded()) << name;
        EXPECT_FALSE(cubit.state().hasVersions()) << name;
        EXPECT_FALSE(cubit.getLatestVersion().has_value()) << name;
        // An empty object is read without error, so only the other three log a line.
        if (std::string_view(name) != "nothing named") {
            EXPECT_TRUE(console.lines().filter(QStringLiteral("[E] Error getting app version: ")).size() == 1) << name;
        }
    }
}

TEST(UpdaterWidgetCubit, VersionsOfAnotherTypeCountAsAbsent)
{
    ApiTestContext api;
    // appVersion is a number and win is null: the map counts as loaded, but each getter gives
    // nullopt and binaryUrl becomes an empty string.
    api.server.on("GET", "/app/version", Reply::data({ { "appVersion", 2 }, { "win", nullptr } }));
    UpdaterWidgetCubit cubit;
    EXPECT_FALSE(cubit.getLatestVersion().has_value()); // not loaded yet
    cubit.load();
    awaitIdle(cubit);
    EXPECT_TRUE(cubit.state().hasVersions());
    EXPECT_FALSE(cubit.getLatestVersion().has_value());
    EXPECT_FALSE(cubit.getWindowsUrl().has_value());

    const UpdateSettings settings = cubit.updateSettings();
    EXPECT_FALSE(settings.latestVersion.has_value());
    EXPECT_EQ(settings.binaryUrl, QString());
}

TEST(UpdaterWidgetCubit, SettingsNameTheRunningVersionAndTheInstallerInTheTemporaryFolder)
{
    QTemporaryDir temp;
    // TMPDIR points at a known folder, so downloadPath can be compared; the path uses native
    // separators.
    ScopedEnvironmentVariable tmpdir("TMPDIR", temp.path().toUtf8());
    ApiTestContext api;
    api.server.on("GET", "/app/version", Reply::data(release));
    UpdaterWidgetCubit cubit;
    cubit.load();
    awaitIdle(cubit);

    const UpdateSettings settings = cubit.updateSettings();
    EXPECT_EQ(settings.appName, QStringLiteral("Orvantis"));
    EXPECT_EQ(settings.currentVersion, Environment::instance().packageInfo().version);
    EXPECT_EQ(settings.latestVersion, QStringLiteral("1.4.0"));
    EXPECT_EQ(settings.sha256, QStringLiteral("ab12"));
    EXPECT_EQ(settings.downloadPath, QDir::toNativeSeparators(temp.filePath(QStringLiteral("OrvantisSetup.exe"))));
    EXPECT_TRUE(settings.startAfterDownload);
    EXPECT_TRUE(settings.exitAfterStart);
}

TEST(UpdaterWidgetCubit, AWidgetDestroyedMidCheckIsLeftAlone)
{
    ApiTestContext api;
    api.server.on("GET", "/app/version", Reply::data(release).after(std::chrono::milliseconds(100)));
    auto cubit = std::make_unique<UpdaterWidgetCubit>();
    cubit->load();
    cubit.reset();
    awaitCondition([&] { return api.server.requests().size() == 1; });
    awaitRequestsEnded(); // the answer arrives with nobody to tell
}

TEST(UpdaterWidgetCubit, AClosedCubitAsksNothing)
{
    ApiTestContext api;
    UpdaterWidgetCubit cubit;
    // Closed before loading: no request is made and the state stays Initial.
    cubit.close();
    cubit.load();
    awaitIdle(cubit);
    EXPECT_TRUE(api.server.requests().isEmpty());
    EXPECT_EQ(cubit.state().kind, UpdaterWidgetState::Kind::Initial);
}
