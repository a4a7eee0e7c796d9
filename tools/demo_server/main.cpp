#include "routes/routes.h"
#include "tools/demo_server/demo_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

// The product's REST server stand-in for development: `orvantis_demo_server --port 8787`. It listens on
// the loopback interface only and prints "Listening on <base URL>" once it is ready, after the
// correlation service's and the AI chat service's base URLs ("Correlation service on <base URL>", "AI chat
// service on <base URL>").
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in for the Orvantis REST server"));
    parser.addHelpOption();
    const QCommandLineOption port(
        QStringLiteral("port"), QStringLiteral("Port (0: any free one)."), QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption fixtures(QStringLiteral("fixtures"),
        QStringLiteral("Folder of the fixture files."),
        QStringLiteral("dir"),
        QStringLiteral(ORVANTIS_DEMO_FIXTURES_DIR));
    parser.addOptions({ port, fixtures });
    parser.process(application);

    DemoServer server(parser.value(fixtures));
    addAllRoutes(server);
    const quint16 listening = server.listen(QHostAddress::LocalHost, quint16(parser.value(port).toUInt()));
    if (listening == 0) {
        std::fprintf(stderr, "Cannot listen on 127.0.0.1:%s\n", qPrintable(parser.value(port)));
        return 1;
    }
    std::printf("Correlation service on http://127.0.0.1:%u%s\n", unsigned(listening), DemoServer::correlationPrefix);
    std::printf("AI chat service on http://127.0.0.1:%u%s\n", unsigned(listening), DemoServer::aiChatPrefix);
    std::printf("Listening on http://127.0.0.1:%u%s\n", unsigned(listening), DemoServer::apiPrefix);
    std::fflush(stdout);
    return QCoreApplication::exec();
}
