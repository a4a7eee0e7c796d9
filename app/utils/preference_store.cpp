#include "app/utils/preference_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Each preference is stored as a group holding its type tag and its value, so that an INI file
// (which keeps only text) still tells "1" the integer from "1" the text.
namespace
{
QString typeKey(const QString &key)
{
    return key + QStringLiteral("/type");
}
QString valueKey(const QString &key)
{
    return key + QStringLiteral("/value");
}

// The store holds the user's phone number, names and user name: only the user may read it. The file is
// made that way before the first write (each later save keeps the permissions of the file it replaces),
// and a file that an earlier version left readable by others is closed to them.
void restrictToUser(const QString &path)
{
    constexpr QFileDevice::Permissions userOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile file(path);
    if (!file.exists()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, userOnly);
        file.close();
    }
    file.setPermissions(userOnly);
}
} // namespace

PreferenceStore::PreferenceStore()
    : m_settings(std::make_unique<QSettings>(
        QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvantis"), QStringLiteral("preferences")))
{
    restrictToUser(m_settings->fileName());
}

PreferenceStore::PreferenceStore(const QString &filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
    restrictToUser(filePath);
}

std::optional<QVariant> PreferenceStore::read(const QString &key, const char *type) const
{
    if (m_settings->value(typeKey(key)).toString() != QLatin1String(type))
        return std::nullopt;
    return m_settings->value(valueKey(key));
}

void PreferenceStore::write(const QString &key, const char *type, const QVariant &value)
{
    m_settings->setValue(typeKey(key), QLatin1String(type));
    m_settings->setValue(valueKey(key), value);
    m_settings->sync();
}

std::optional<QString> PreferenceStore::getString(const QString &key) const
{
    const auto v = read(key, "string");
    return v ? std::optional<QString>(v->toString()) : std::nullopt;
}

std::optional<bool> PreferenceStore::getBool(const QString &key) const
{
    const auto v = read(key, "bool");
    return v ? std::optional<bool>(v->toString() == QLatin1String("true")) : std::nullopt;
}

std::optional<int64_t> PreferenceStore::getInt(const QString &key) const
{
    const auto v = read(key, "int");
    return v ? std::optional<int64_t>(v->toString().toLongLong()) : std::nullopt;
}

std::optional<QStringList> PreferenceStore::getStringList(const QString &key) const
{
    // INI keeps a one-item list as plain text and an empty one as an invalid value; both read back here.
    const auto v = read(key, "stringList");
    return v ? std::optional<QStringList>(v->toStringList()) : std::nullopt;
}

bool PreferenceStore::containsKey(const QString &key) const
{
    return m_settings->contains(typeKey(key));
}

void PreferenceStore::setString(const QString &key, const QString &value)
{
    write(key, "string", value);
}

void PreferenceStore::setBool(const QString &key, bool value)
{
    write(key, "bool", value ? QStringLiteral("true") : QStringLiteral("false"));
}

void PreferenceStore::setInt(const QString &key, int64_t value)
{
    write(key, "int", QString::number(value));
}

void PreferenceStore::setStringList(const QString &key, const QStringList &value)
{
    write(key, "stringList", value);
}

void PreferenceStore::remove(const QString &key)
{
    m_settings->remove(key);
    m_settings->sync();
}

void PreferenceStore::clear()
{
    m_settings->clear();
    m_settings->sync();
}
