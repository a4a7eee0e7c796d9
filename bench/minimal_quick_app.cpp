// The smallest Qt Quick app worth the name, the yardstick of the app's start-up: a window of the app's
// size and colour with one line of text, loaded from QML as the app's window is. With
// ORVANTIS_STARTUP_TRACE set it prints the same "Startup: ..." lines as the app (the app's own trace is
// built in), and it ends a moment after its first frame. `startup_probe` runs it beside the app.
#include "app/main/startup_trace.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "Window {\n"
                    "    width: 1200; height: 700; color: \"#1a072e\"\n"
                    "    Text { anchors.centerIn: parent; text: \"Orvantis\"; color: \"white\"; font.pixelSize: 32 }\n"
                    "}\n");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    StartupTrace::watch(window);
    window->show();
    QObject::connect(window, &QQuickWindow::frameSwapped, &application, [] {
        QTimer::singleShot(100, QCoreApplication::instance(), &QCoreApplication::quit);
    });
    return QGuiApplication::exec();
}
