#include <QApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QUrl>

// The launcher knows nothing of the app: it points the QML engine at the data folder beside the
// executable and imports the app's module, whose root view starts everything else.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvantis"));
    QApplication::setOrganizationName(QStringLiteral("Orvantis"));

    QQmlApplicationEngine engine;
    const QString dataDir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
    engine.addImportPath(dataDir);
    QObject::connect(
        &engine,
        &QQmlApplicationEngine::objectCreationFailed,
        &application,
        [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.loadData("import Orvantis\nMain {}\n", QUrl::fromLocalFile(dataDir + QStringLiteral("/root.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return QApplication::exec();
}
