#pragma once

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

// Gives view tests an initialised environment on an empty preference file of their own, or none at
// all, and lets them write and read its preferences.
class PreferenceFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A fresh, empty preference store, initialised unless `initialize` is false.
    Q_INVOKABLE void useEmptyStore(bool initialize = true);
    Q_INVOKABLE void initialize();

    Q_INVOKABLE void setInt(const QString &key, int value);
    Q_INVOKABLE void setBool(const QString &key, bool value);
    Q_INVOKABLE void setString(const QString &key, const QString &value);
    Q_INVOKABLE void setStringList(const QString &key, const QStringList &value);
    // The stored value, or undefined when there is none of that type.
    Q_INVOKABLE QVariant getInt(const QString &key) const;
    Q_INVOKABLE QVariant getBool(const QString &key) const;
    Q_INVOKABLE QVariant getString(const QString &key) const;
    Q_INVOKABLE QVariant getStringList(const QString &key) const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
