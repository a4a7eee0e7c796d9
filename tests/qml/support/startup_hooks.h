#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

// Lets a view test choose how the app's start-up goes: on a fresh environment in a temporary folder
// (optionally one whose folder may not be written, or with a damaged file), or with an environment that
// fails to load.
class StartupHooks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void useFreshEnvironment();
    // Every save of its preferences fails with "Permission denied".
    Q_INVOKABLE void useReadOnlyEnvironment();
    // Its preference file is damaged and may not be replaced: the damage is told, then the failed save.
    Q_INVOKABLE void useDamagedReadOnlyEnvironment();
    Q_INVOKABLE void failEnvironment(const QString &message);

private:
    QTemporaryDir m_dir;
};
