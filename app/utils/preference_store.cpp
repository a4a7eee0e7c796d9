#include "app/utils/preference_store.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>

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

// The user's file in the platform's usual place.
QString userPreferencesPath()
{
    return QSettings(
        QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvantis"), QStringLiteral("preferences"))
        .fileName();
}
} // namespace

PreferenceStore::PreferenceStore()
    : PreferenceStore(userPreferencesPath())
{
}

PreferenceStore::PreferenceStore(const QString &filePath)
    : m_filePath(filePath)
{
    restrictToUser(filePath);
    const QSettings file(filePath, QSettings::IniFormat);
    for (const QString &key : file.allKeys())
        m_entries.insert(key, file.value(key));
    m_writer.setMaxThreadCount(1);
    if (QCoreApplication *application = QCoreApplication::instance())
        QObject::connect(application, &QCoreApplication::aboutToQuit, &m_quitWatch, [this] { flush(); });
}

PreferenceStore::~PreferenceStore()
{
    flush();
}

void PreferenceStore::flush()
{
    m_writer.waitForDone();
}

// Hands the entries as they are now to the writer; a save under way takes them when it is done, so a
// burst of writes costs one or two saves.
void PreferenceStore::scheduleSave()
{
    const QMutexLocker lock(&m_pendingLock);
    m_pending = m_entries;
    if (m_saving)
        return;
    m_saving = true;
    m_writer.start([this] { saveWhilePending(); });
}

void PreferenceStore::saveWhilePending()
{
    for (;;) {
        Entries entries;
        {
            const QMutexLocker lock(&m_pendingLock);
            if (!m_pending) {
                m_saving = false;
                return;
            }
            entries = std::move(*m_pending);
            m_pending.reset();
        }
        QSettings file(m_filePath, QSettings::IniFormat);
        file.clear();
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
            file.setValue(entry.key(), entry.value());
        file.sync();
        if (file.status() != QSettings::NoError)
            qWarning().noquote() << "The preferences could not be saved to" << m_filePath;
    }
}

std::optional<QVariant> PreferenceStore::read(const QString &key, const char *type) const
{
    if (m_entries.value(typeKey(key)).toString() != QLatin1String(type))
        return std::nullopt;
    return m_entries.value(valueKey(key));
}

void PreferenceStore::write(const QString &key, const char *type, const QVariant &value)
{
    m_entries.insert(typeKey(key), QString::fromLatin1(type));
    m_entries.insert(valueKey(key), value);
    scheduleSave();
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
    return m_entries.contains(typeKey(key));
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

// The key and every key below it, as QSettings removes a group; an empty key is every key.
void PreferenceStore::remove(const QString &key)
{
    const QString below = key + QLatin1Char('/');
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (key.isEmpty() || entry.key() == key || entry.key().startsWith(below))
            entry = m_entries.erase(entry);
        else
            ++entry;
    }
    scheduleSave();
}

void PreferenceStore::clear()
{
    m_entries.clear();
    scheduleSave();
}
