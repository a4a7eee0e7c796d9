/*
 * Tests the demo server's update route through the updater cubits. By default the running build is
 * reported as the latest. With ORVANTIS_DEMO_UPDATE set to "available", version 1.1.0 is
 * announced, downloaded and checked against its SHA-256 digest. settingsFromDemo loads the
 * settings from the server and moves the download into a temporary directory, and noInstallers
 * keeps the cubit from starting anything.
 */
#include "app/features/updater/blocs/app_update_cubit.h"
#include "app/features/updater/blocs/updater_widget_cubit.h"
#include "support/await_task.h"
#include "tools/demo_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// A system that cannot start installers.
AppUpdateCubit::Platform noInstallers()
{
    // Each callback refuses or does nothing, so the cubit can reach ready-to-install without
    // launching an installer.
    return { false, [](const QString &) { return false; }, [](const QUrl &) { return false; }, [] {} };
}

UpdateSettings settingsFromDemo(const QTemporaryDir &temp)
{
    UpdaterWidgetCubit widget;
    widget.load();
    awaitIdle(widget);
    UpdateSettings settings = widget.updateSettings();
    // The download goes into the temporary directory, which QTemporaryDir removes when it goes out
    // of scope.
    settings.downloadPath = temp.filePath(QStringLiteral("OrvantisSetup.exe"));
    return settings;
}
} // namespace

TEST(DemoAppRoutes, TheRunningBuildIsTheLatestByDefault)
{
    DemoFixture demo;
    QTemporaryDir temp;
    AppUpdateCubit cubit(noInstallers());
    cubit.start(settingsFromDemo(temp));
    EXPECT_TRUE(cubit.state().isUpToDate());
    EXPECT_FALSE(cubit.state().isShown());
}

TEST(DemoAppRoutes, AnAnnouncedUpdateDownloadsFromTheDemoServerAndPassesItsDigest)
{
    // Set before the fixture is built.
    ScopedEnvironmentVariable update("ORVANTIS_DEMO_UPDATE", "available");
    DemoFixture demo;
    QTemporaryDir temp;
    const UpdateSettings settings = settingsFromDemo(temp);
    EXPECT_EQ(settings.latestVersion, QStringLiteral("1.1.0"));
    ASSERT_TRUE(settings.sha256.has_value());

    AppUpdateCubit cubit(noInstallers());
    cubit.start(settings);
    EXPECT_EQ(cubit.state().tooltip(), QStringLiteral("Update to version 1.1.0"));
    cubit.update();
    awaitIdle(cubit);
    // Ready-to-install needs the download to finish and pass the digest check; on failure the
    // cubit's error message is printed.
    EXPECT_TRUE(cubit.state().isReadyToInstall()) << cubit.state().errorMessage.toStdString();
    EXPECT_GT(QFileInfo(settings.downloadPath).size(), 100'000);
}
