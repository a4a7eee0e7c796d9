#include <QApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QUrl>

// The controls gallery: every shared control in every state, in the dark theme or, with "--light",
// the light one. Like the app's launcher it imports the app's module from the data folder beside it.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvantis Controls Gallery"));

    QQmlApplicationEngine engine;
    engine.addImportPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data")));
    engine.setInitialProperties(
        { { QStringLiteral("startLight"), QApplication::arguments().contains(QStringLiteral("--light")) } });
    QObject::connect(
        &engine,
        &QQmlApplicationEngine::objectCreationFailed,
        &application,
        [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/controls_gallery/ControlsGallery.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return QApplication::exec();
}
