/*
 * Tests AppUpdateCubit, which compares the running version with the latest one and downloads an
 * installer from a local test server into a temporary folder. It checks the file's SHA-256 digest
 * and, on a platform that can run installers, its signature, then starts it and quits. The cubit
 * takes a Platform of callbacks: FakeWindows records signature checks, opens and quits, while
 * offWindows refuses each request. Every case calls start with UpdateSettings before update,
 * install, retry or close. awaitIdle waits for the download's task to end before the state and the
 * files on disk are checked.
 */
#include "app/features/updater/blocs/app_update_cubit.h"

#include "app/features/updater/services/installer_download.h"
#include "support/await_task.h"
#include "support/test_environment.h"
#include "support/test_server.h"

#include <QCoro/QCoroSignal>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using Reply = TestServer::Reply;
using Status = AppUpdateState::Status;

namespace
{
// 400 repeats of an 18-byte text make a 7200-byte body, enough to arrive in several trickled
// pieces.
const QByteArray installerBytes = QByteArray("MZ demo installer ").repeated(400);

QString sha256Of(const QByteArray &bytes)
{
    // Hex of the SHA-256 hash as toHex gives it, the form the settings carry in sha256.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // Empty when the file can't be opened, so a missing installer never equals installerBytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A system that can start installers, as Windows can: it records what it is asked to do.
struct FakeWindows {
    // Returned by every signature check.
    bool signatureTrusted = true;
    // Returned by every open, so a test can make starting the installer fail.
    bool opens = true;
    int signatureChecks = 0;
    QList<QUrl> opened;
    int quits = 0;

    // Unlike offWindows, this sets the leading flag to true. The lambdas capture this, so the
    // FakeWindows must outlive any cubit built from it; each test declares it first for that
    // reason.
    AppUpdateCubit::Platform platform()
    {
        return { true,
            [this](const QString &) {
                ++signatureChecks;
                return signatureTrusted;
            },
            [this](const QUrl &file) {
                opened.append(file);
                return opens;
            },
            [this] { ++quits; } };
    }
};

class AppUpdateCubitTest : public testing::Test
{
protected:
    TestEnvironment env;
    // Serves the installer download; its baseUrl becomes binaryUrl in settings().
    TestServer downloads { QString() };
    // Receives the downloaded installer; several tests require it to end empty.
    QTemporaryDir temp;

    void SetUp() override
    {
        // The default reply is the whole installer; tests replace it by registering the same route
        // again.
        downloads.on("GET", "/OrvantisSetup.exe", Reply::text(200, installerBytes, "application/octet-stream"));
    }

    // The running version is always 1.0.0 and the digest matches installerBytes, so a default
    // download passes its check; latest decides whether an update is offered.
    UpdateSettings settings(const QString &latest = QStringLiteral("1.1.0"))
    {
        UpdateSettings s;
        s.currentVersion = QStringLiteral("1.0.0");
        s.latestVersion = latest;
        s.binaryUrl = downloads.baseUrl() + QStringLiteral("/OrvantisSetup.exe");
        s.sha256 = sha256Of(installerBytes);
        s.downloadPath = temp.filePath(QStringLiteral("OrvantisSetup.exe"));
        return s;
    }

    // Counts download requests, to prove a case never reached the server or downloaded twice.
    int downloadRequests() const { return int(downloads.requests("GET", QStringLiteral("/OrvantisSetup.exe")).size()); }
};

// A system that cannot start installers: the download ends ready and is left where it is.
AppUpdateCubit::Platform offWindows()
{
    // The leading flag stays at its default, no signature is ever trusted, opening always fails
    // and quitting does nothing.
    AppUpdateCubit::Platform platform;
    platform.hasTrustedSignature = [](const QString &) { return false; };
    platform.open = [](const QUrl &) { return false; };
    platform.quit = [] {};
    return platform;
}
} // namespace

TEST_F(AppUpdateCubitTest, TheLatestVersionDecidesWhatTheControlShows)
{
    struct Case {
        std::optional<QString> latest;
        Status status;
    };
    // Pre-releases rank below their release: 2.0.0-beta.1 is still above 1.0.0, but 1.0.0-rc.1 is
    // below it. Build metadata is ignored, so 1.0.0+build.9 equals 1.0.0. A non-version gives
    // Error, and no latest version leaves the control Checking.
    const QList<Case> cases {
        { "1.1.0", Status::Available },
        { "2.0.0-beta.1", Status::Available },
        { "1.0.0", Status::UpToDate },
        { "1.0.0+build.9", Status::UpToDate },
        { "0.9.12", Status::UpToDate },
        { "1.0.0-rc.1", Status::UpToDate },
        { "latest", Status::Error },
        { std::nullopt, Status::Checking },
    };
    for (const Case &c : cases) {
        AppUpdateCubit cubit(offWindows());
        UpdateSettings s = settings();
        s.latestVersion = c.latest;
        cubit.start(s);
        EXPECT_EQ(cubit.state().status, c.status) << c.latest.value_or("none").toStdString();
    }
    // start alone never downloads.
    EXPECT_EQ(downloadRequests(), 0);
}

TEST_F(AppUpdateCubitTest, AnAvailableUpdateNamesItsVersion)
{
    AppUpdateCubit cubit(offWindows());
    cubit.start(settings(QStringLiteral("1.2.3")));
    // Available shows the control; UpToDate below hides it.
    EXPECT_TRUE(cubit.state().isShown());
    EXPECT_EQ(cubit.state().label(), QStringLiteral("Update available"));
    EXPECT_EQ(cubit.state().tooltip(), QStringLiteral("Update to version 1.2.3"));

    AppUpdateCubit current(offWindows());
    current.start(settings(QStringLiteral("1.0.0")));
    EXPECT_FALSE(current.state().isShown());
}

TEST_F(AppUpdateCubitTest, WhereInstallersCannotRunTheDownloadEndsReadyAndSaysWhereItIs)
{
    AppUpdateCubit cubit(offWindows());
    QSignalSpy saved(&cubit, &AppUpdateCubit::installerSaved);
    cubit.start(settings());
    cubit.update();
    awaitIdle(cubit);

    EXPECT_EQ(cubit.state().status, Status::ReadyToInstall);
    EXPECT_EQ(cubit.state().label(), QStringLiteral("Ready to install"));
    EXPECT_EQ(contentsOf(settings().downloadPath), installerBytes);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0][0].toString(), settings().downloadPath);
    EXPECT_TRUE(cubit.state().savedText().contains(settings().downloadPath));

    cubit.install(); // "Ready to install" says it again
    // Where installers can't run, install only announces the saved path again; the status stays
    // unchanged.
    EXPECT_EQ(saved.size(), 2);
    EXPECT_EQ(cubit.state().status, Status::ReadyToInstall);
}

TEST_F(AppUpdateCubitTest, ADownloadThatIsNotFoundEndsInTheErrorWithItsCode)
{
    downloads.on("GET", "/OrvantisSetup.exe", Reply::text(404, "gone"));
    AppUpdateCubit cubit(offWindows());
    cubit.start(settings());
    cubit.update();
    awaitIdle(cubit);

    EXPECT_EQ(cubit.state().status, Status::Error);
    EXPECT_EQ(cubit.state().label(), QStringLiteral("Error. Try Again."));
    EXPECT_EQ(cubit.state().tooltip(), QStringLiteral("There was an issue with the update. Please try again."));
    // The HTTP status follows the generic text on its own line, and no file is left behind.
    EXPECT_EQ(cubit.state().errorMessage,
        QStringLiteral("Exception: There was an issue downloading the file, please try again later.\nCode 404"));
    EXPECT_FALSE(QFile::exists(settings().downloadPath));
}

TEST_F(AppUpdateCubitTest, AnInstallerWhoseDigestDiffersIsDeletedAndNeverStarted)
{
    FakeWindows windows;
    AppUpdateCubit cubit(windows.platform());
    UpdateSettings s = settings();
    // A digest of other bytes makes the downloaded file fail its check.
    s.sha256 = sha256Of("another file");
    cubit.start(s);
    cubit.update();
    awaitIdle(cubit);

    EXPECT_EQ(cubit.state().status, Status::Error);
    EXPECT_TRUE(cubit.state().errorMessage.contains(QStringLiteral("digest")));
    EXPECT_FALSE(QFile::exists(s.downloadPath));
    EXPECT_TRUE(windows.opened.isEmpty());
    EXPECT_EQ(windows.quits, 0);
}

TEST_F(AppUpdateCubitTest, OnWindowsTheCheckedInstallerStartsAndTheAppEnds)
{
    FakeWindows windows;
    AppUpdateCubit cubit(windows.platform());
    cubit.start(settings());
    cubit.update();
    awaitIdle(cubit);

    EXPECT_EQ(cubit.state().status, Status::ReadyToInstall);
    // Checked once after the download and once more right before it was started.
    EXPECT_EQ(windows.signatureChecks, 2);
    // open receives the downloaded file as a local-file URL, and quit follows once.
    EXPECT_EQ(windows.opened, QList<QUrl> { QUrl::fromLocalFile(settings().downloadPath) });
    EXPECT_EQ(windows.quits, 1);
}

TEST_F(AppUpdateCubitTest, AnUntrustedSignatureDeletesTheInstaller)
{
    FakeWindows windows;
    // Every signature check fails, so the download ends in Error and the file is removed.
    windows.signatureTrusted = false;
    AppUpdateCubit cubit(windows.platform());
    cubit.start(settings());
    cubit.update();
    awaitIdle(cubit);

    EXPECT_EQ(cubit.state().status, Status::Error);
    EXPECT_FALSE(QFile::exists(settings().downloadPath));
    EXPECT_TRUE(windows.opened.isEmpty());
}

TEST_F(AppUpdateCubitTest, ReadyToInstallChecksTheFileAgainBeforeStartingIt)
{
    // What happened to the downloaded installer while it waited for the press.
    struct Case {
        const char *name;
        std::function<void(const QString &path)> change;
        const char *message;
    };
    const QList<Case> cases {
        { "replaced",
            [](const QString &path) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("tampered");
            },
            "Exception: The installer does not match its published digest; the file was deleted." },
        { "removed",
            [](const QString &path) { QFile::remove(path); },
            "Exception: Installer does not exists, you have to download it first" },
    };
    for (const Case &c : cases) {
        FakeWindows windows;
        AppUpdateCubit cubit(windows.platform());
        UpdateSettings s = settings();
        // Stops at ReadyToInstall after the download, so the file can be changed before install is
        // pressed.
        s.startAfterDownload = false;
        cubit.start(s);
        cubit.update();
        awaitIdle(cubit);
        ASSERT_EQ(cubit.state().status, Status::ReadyToInstall) << c.name;
        EXPECT_TRUE(windows.opened.isEmpty());

        // The change happens between the download and the press.
        c.change(s.downloadPath);
        cubit.install();
        EXPECT_EQ(cubit.state().status, Status::Error) << c.name;
        EXPECT_EQ(cubit.state().errorMessage, QLatin1String(c.message)) << c.name;
        // In both cases nothing is left on disk and nothing is opened.
        EXPECT_FALSE(QFile::exists(s.downloadPath)) << c.name;
        EXPECT_TRUE(windows.opened.isEmpty()) << c.name;
    }
}

TEST_F(AppUpdateCubitTest, TryingAgainAfterAFailedStartDownloadsAgain)
{
    FakeWindows windows;
    // The first start fails: Error and no quit.
    windows.opens = false;
    AppUpdateCubit cubit(windows.platform());
    cubit.start(settings());
    cubit.update();
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state().status, Status::Error);
    EXPECT_EQ(windows.quits, 0);

    windows.opens = true;
    cubit.retry();
    // retry starts a new download at once, before any await, and the second attempt ends with one
    // quit.
    EXPECT_TRUE(cubit.state().isDownloading());
    awaitIdle(cubit);
    EXPECT_EQ(downloadRequests(), 2);
    EXPECT_EQ(windows.quits, 1);
}

TEST_F(AppUpdateCubitTest, TryingAgainAfterAVersionThatCannotBeComparedAsksForANewCheck)
{
    AppUpdateCubit cubit(offWindows());
    QSignalSpy recheck(&cubit, &AppUpdateCubit::recheckRequested);
    // "next" can't be compared as a version, so retry asks for a new check instead of downloading.
    cubit.start(settings(QStringLiteral("next")));
    cubit.retry();
    EXPECT_EQ(recheck.size(), 1);
    EXPECT_EQ(downloadRequests(), 0);
}

TEST_F(AppUpdateCubitTest, TheDownloadReportsItsProgress)
{
    // Qt reports progress at most every 100 ms, so the pieces come further apart than that.
    downloads.on("GET",
        "/OrvantisSetup.exe",
        Reply::text(200, installerBytes, "application/octet-stream").trickled(3, std::chrono::milliseconds(150)));
    // The body is trickled in pieces spaced 150 ms apart.
    AppUpdateCubit cubit(offWindows());
    QList<double> progress;
    // Only Downloading states are recorded, so the list holds the download's progress fractions.
    QObject::connect(&cubit, &StateHolder::stateChanged, [&] {
        if (cubit.state().isDownloading())
            progress.append(cubit.state().progress);
    });
    cubit.start(settings());
    cubit.update();
    awaitIdle(cubit);

    EXPECT_EQ(cubit.state().status, Status::ReadyToInstall);
    // At least two readings that never decrease, one strictly between 0 and 1, which shows a
    // partial report.
    ASSERT_GE(progress.size(), 2);
    EXPECT_TRUE(std::is_sorted(progress.cbegin(), progress.cend()));
    EXPECT_TRUE(std::any_of(progress.cbegin(), progress.cend(), [](double p) { return p > 0 && p < 1; }));
}

TEST_F(AppUpdateCubitTest, ClosingAbortsTheDownloadAndKeepsNothing)
{
    downloads.on("GET",
        "/OrvantisSetup.exe",
        Reply::text(200, installerBytes, "application/octet-stream").trickled(20, std::chrono::milliseconds(100)));
    AppUpdateCubit cubit(offWindows());
    cubit.start(settings());
    cubit.update();
    // Closes only after the server has seen the request, so the transfer is really in flight.
    awaitCondition([&] { return downloadRequests() == 1; });
    cubit.close();
    // Aborted: a transfer left to run would end two seconds later with the whole installer kept.
    awaitIdle(cubit);
    EXPECT_TRUE(cubit.state().isDownloading()); // the closed control shows nothing new
    // Neither a partial nor a complete file remains.
    EXPECT_TRUE(QDir(temp.path()).isEmpty());
}

TEST_F(AppUpdateCubitTest, AControlDestroyedMidDownloadEndsTheTransfer)
{
    // Until the holder aborted its transfers, its reply went with its network manager and the download's
    // coroutine waited for ever, keeping the half-written file open.
    downloads.on("GET",
        "/OrvantisSetup.exe",
        Reply::text(200, installerBytes, "application/octet-stream").trickled(20, std::chrono::milliseconds(100)));
    auto cubit = std::make_unique<AppUpdateCubit>(offWindows());
    cubit->start(settings());
    cubit->update();
    awaitCondition([&] { return cubit->state().progress > 0; }); // a first piece has been written
    // Destroys the cubit while pieces are still arriving.
    cubit.reset();
    // The transfer ends and its coroutine with it, which removes the half-written file.
    awaitCondition([&] { return QDir(temp.path()).isEmpty(); });
    // The message lists any files that remain, if the check fails.
    EXPECT_TRUE(QDir(temp.path()).isEmpty()) << QDir(temp.path()).entryList(QDir::Files).join(u',').toStdString();
}

TEST_F(AppUpdateCubitTest, InstallersComeOnlyFromHttpsOrThisMachine)
{
    EXPECT_TRUE(isTrustedInstallerUrl(QUrl("https://downloads.example/OrvantisSetup.exe")));
    EXPECT_TRUE(isTrustedInstallerUrl(QUrl("http://127.0.0.1:8787/api/v2/app/installer")));
    EXPECT_TRUE(isTrustedInstallerUrl(QUrl("http://localhost/OrvantisSetup.exe")));
    EXPECT_FALSE(isTrustedInstallerUrl(QUrl("http://downloads.example/OrvantisSetup.exe")));
    EXPECT_FALSE(isTrustedInstallerUrl(QUrl("ftp://127.0.0.1/OrvantisSetup.exe")));
    EXPECT_FALSE(isTrustedInstallerUrl(QUrl("file:///tmp/OrvantisSetup.exe")));
    EXPECT_FALSE(isTrustedInstallerUrl(QUrl()));

    // An untrusted URL and an empty one both end in Error without a download request.
    for (const QString &url : { QStringLiteral("http://downloads.example/OrvantisSetup.exe"), QString() }) {
        AppUpdateCubit cubit(offWindows());
        UpdateSettings s = settings();
        s.binaryUrl = url;
        cubit.start(s);
        cubit.update();
        awaitIdle(cubit);
        EXPECT_EQ(cubit.state().status, Status::Error) << url.toStdString();
    }
    EXPECT_EQ(downloadRequests(), 0);
}
