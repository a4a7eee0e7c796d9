#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Text lines that show what a screen was opened with, for screens that are not built yet.
class ScreenArguments : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // One "name: value" line per argument, values in JSON form; "No arguments" when there are none.
    Q_INVOKABLE static QStringList describe(const QVariantMap &arguments);
};
