#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

// Lets a view test choose how the app's start-up goes: on a fresh environment in a temporary folder,
// or with an environment that fails to load.
class StartupHooks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void useFreshEnvironment();
    Q_INVOKABLE void failEnvironment(const QString &message);

private:
    QTemporaryDir m_dir;
};
