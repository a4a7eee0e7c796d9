#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QString>
#include <QUrl>

// How a program starts the app: the application's names, then the QML engine's import path gets the
// data folder beside the executable (the app's library and its QML module) and the engine imports the
// module, whose window starts everything else. The launcher and the development tools that run the real
// app share it.
inline void loadApp(QQmlApplicationEngine &engine)
{
    QCoreApplication::setApplicationName(QStringLiteral("Orvantis"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvantis"));
    const QString dataDir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
    engine.addImportPath(dataDir);
    engine.loadData("import Orvantis\nMain {}\n", QUrl::fromLocalFile(dataDir + QStringLiteral("/root.qml")));
}
