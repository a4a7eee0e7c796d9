#include "app/utils/secure_store.h"
#include "demo_server_process.h"
#include "host/app_loader.h"
#include "screen_tour.h"
#include "session_secure_store.h"
#include "tour_log.h"
#include "tour_options.h"

#include <QApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

// orvantis_screen_tour: pictures of the running app's screens, signed in as the demo user of the demo
// server. A development tool; the app it shows is the launcher's, loaded from the data folder beside it.
namespace
{
void fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// A service that a server given by URL plays on the same port, as the demo server does.
QString besideApi(const QString &apiBaseUrl, const QString &path)
{
    QUrl url(apiBaseUrl);
    url.setPath(path);
    return url.toString();
}

// Points the app at the server: its API, correlation, AI chat and IP-geolocation services, so that
// nothing goes anywhere else.
void useServer(const QString &apiBaseUrl, const QString &correlationBaseUrl)
{
    qputenv("ORVANTIS_API_BASE_URL", apiBaseUrl.toUtf8());
    qputenv("ORVANTIS_CORRELATION_BASE_URL", correlationBaseUrl.toUtf8());
    const QString aiChat = besideApi(apiBaseUrl, QStringLiteral("/assistant"));
    qputenv("ORVANTIS_AI_CHAT_BASE_URL", aiChat.toUtf8());
    qputenv("ORVANTIS_AI_USER_IMAGE_URL", (aiChat + QStringLiteral("/avatar.png")).toUtf8());
    qputenv("ORVANTIS_IP_GEOLOCATION_URL", (apiBaseUrl + QStringLiteral("/geolocation")).toUtf8());
}

QCoro::Task<void> tour(
    const TourOptions &options, DemoServerProcess &server, QQmlApplicationEngine &engine, const TourLog &log)
{
    int exitCode = 1;
    try {
        if (options.server.isEmpty()) {
            co_await server.start(
                QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("orvantis_demo_server")),
                std::chrono::seconds(30));
            useServer(server.apiBaseUrl(), server.correlationBaseUrl());
        } else {
            useServer(options.server, besideApi(options.server, QStringLiteral("/correlation")));
        }
        loadApp(engine);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window)
            throw TourFailure(QStringLiteral("The app's window could not be made (see the log)"));
        const int failed = co_await ScreenTour(options, *window).run();
        if (failed > 0)
            fail(QStringLiteral("%1 of %2 routes failed (log: %3)")
                     .arg(failed)
                     .arg(options.routes.size())
                     .arg(log.path()));
        exitCode = failed > 0 ? 1 : 0;
    } catch (const TourFailure &failure) {
        fail(failure.message() + QStringLiteral(" (log: %1)").arg(log.path()));
    } catch (const std::exception &error) {
        fail(QStringLiteral("The tour failed: %1 (log: %2)").arg(error.what(), log.path()));
    }
    server.stop();
    QCoreApplication::exit(exitCode);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    TourOptions options;
    try {
        options = parseTourOptions(application.arguments().mid(1));
    } catch (const TourFailure &failure) {
        fail(failure.message() + QStringLiteral("\n\n") + tourUsage());
        return 2;
    }
    if (options.helpRequested) {
        std::printf("%s", qPrintable(tourUsage()));
        return 0;
    }
    if (!QDir().mkpath(options.outputDir)) {
        fail(QStringLiteral("Cannot make the folder %1").arg(options.outputDir));
        return 1;
    }

    // A profile of its own for each run: the developer's preferences and keychain stay as they are, and
    // every tour starts from the same fresh installation.
    QTemporaryDir profile;
    if (!profile.isValid()) {
        fail(QStringLiteral("Cannot make a temporary profile: %1").arg(profile.errorString()));
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", profile.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", profile.filePath(QStringLiteral("data")).toUtf8());
    SecureStore::replaceInstance(std::make_unique<SessionSecureStore>());

    TourLog log(QDir(options.outputDir).absoluteFilePath(QStringLiteral("screen_tour.log")));
    DemoServerProcess server([&log](const QString &line) { log.write(QStringLiteral("demo server: ") + line); });
    QQmlApplicationEngine engine;
    QTimer::singleShot(0, &application, [&] { tour(options, server, engine, log); });
    return QApplication::exec();
}
