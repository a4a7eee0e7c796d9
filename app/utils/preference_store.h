#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

// The persistent key-value store for preferences (text, boolean, integer and text-list values). Values
// keep their type: reading a key as another type gives nothing.
class PreferenceStore
{
public:
    // The user's store in the platform's usual place.
    PreferenceStore();
    // A store in the given file (tests, portable installs).
    explicit PreferenceStore(const QString &filePath);

    std::optional<QString> getString(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    std::optional<int64_t> getInt(const QString &key) const;
    std::optional<QStringList> getStringList(const QString &key) const;
    bool containsKey(const QString &key) const;

    void setString(const QString &key, const QString &value);
    void setBool(const QString &key, bool value);
    void setInt(const QString &key, int64_t value);
    void setStringList(const QString &key, const QStringList &value);
    void remove(const QString &key);
    void clear();

private:
    std::optional<QVariant> read(const QString &key, const char *type) const;
    void write(const QString &key, const char *type, const QVariant &value);

    std::unique_ptr<QSettings> m_settings;
};
