#include "app_loader.h"

#include <QApplication>
#include <QQmlApplicationEngine>

// The launcher knows nothing of the app: it points the QML engine at the data folder beside the
// executable and imports the app's module, whose root view starts everything else.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QQmlApplicationEngine engine;
    QObject::connect(
        &engine,
        &QQmlApplicationEngine::objectCreationFailed,
        &application,
        [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    loadApp(engine);
    if (engine.rootObjects().isEmpty())
        return 1;
    return QApplication::exec();
}
