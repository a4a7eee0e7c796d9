#include "app/utils/preference_store.h"

#include "app/utils/preference_file.h"

#include <QCoreApplication>
#include <QDateTime>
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

// The store holds the user's phone number, names and user name: only the user may read it. Every save
// makes its file that way, and a file that an earlier version left readable by others is closed to them.
void restrictToUser(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.exists())
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The entries that make whole preferences: a type tag the store writes, and a value of that kind. Anything
// else came from damage (a cut line, bytes that were never a preference file) and is left out.
QMap<QString, QVariant> wholePreferences(const QMap<QString, QVariant> &entries)
{
    QMap<QString, QVariant> whole;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        if (!entry.key().endsWith(QLatin1String("/type")) || entry.value().typeId() != QMetaType::QString)
            continue;
        const QString key = entry.key().chopped(5);
        const auto value = entries.constFind(valueKey(key));
        if (value == entries.cend())
            continue;
        const QString type = entry.value().toString();
        const bool text = value->typeId() == QMetaType::QString;
        const bool fits = type == QLatin1String("stringList")
            ? text || value->typeId() == QMetaType::QStringList || !value->isValid()
            : text
                && (type == QLatin1String("string") || type == QLatin1String("bool") || type == QLatin1String("int"));
        if (fits) {
            whole.insert(entry.key(), entry.value());
            whole.insert(value.key(), value.value());
        }
    }
    return whole;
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

PreferenceStore::PreferenceStore(const QString &filePath, std::shared_ptr<FileLayer> files)
    : m_filePath(filePath)
    , m_files(std::move(files))
{
    m_writer.setMaxThreadCount(1);
    restrictToUser(filePath);
    load();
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

// A damaged file is copied before its readable part replaces it; without the copy it stays as it is
// until the next change is saved. A file that is there but cannot be read (another user's, after a run
// as administrator) is never replaced: every save fails and says why.
void PreferenceStore::load()
{
    QString error;
    const std::optional<QByteArray> read = m_files->read(m_filePath, error);
    if (!read) {
        if (!error.isEmpty()) {
            m_unreadable = QStringLiteral("the saved settings could not be read (%1)").arg(error);
            qWarning().noquote() << "The preferences could not be read from" << m_filePath << ":" << error;
        }
        return;
    }
    const QByteArray &text = *read;
    const PreferenceFile::Reading reading = PreferenceFile::read(text);
    m_entries = wholePreferences(reading.entries);
    const qsizetype strayKeys = reading.entries.size() - m_entries.size();
    if (reading.damagedLines == 0 && strayKeys == 0)
        return;
    const QString copy = m_filePath + QStringLiteral(".damaged-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (const std::optional<QString> failure = writeWholeFile(*m_files, copy, text)) {
        qWarning().noquote() << "The damaged preferences in" << m_filePath << "could not be copied to" << copy << ":"
                             << *failure;
        return;
    }
    qWarning().noquote() << "The preferences in" << m_filePath << "were damaged:" << reading.damagedLines << "lines and"
                         << strayKeys << "keys did not read; the file is kept as" << copy;
    scheduleSave();
}

// Hands the entries as they are now to the writer; a save under way takes them when it is done, so a
// burst of writes costs one or two saves.
void PreferenceStore::scheduleSave()
{
    const QMutexLocker lock(&m_lock);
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
            const QMutexLocker lock(&m_lock);
            if (!m_pending) {
                m_saving = false;
                return;
            }
            entries = std::move(*m_pending);
            m_pending.reset();
        }
        const std::optional<QString> failure
            = m_unreadable ? m_unreadable : writeWholeFile(*m_files, m_filePath, PreferenceFile::write(entries));
        std::function<void(const QString &)> tell;
        {
            const QMutexLocker lock(&m_lock);
            m_saveFailure = failure;
            if (!failure)
                m_failureTold = false;
            else if (!m_failureTold && m_failureHandler) {
                m_failureTold = true;
                tell = m_failureHandler;
            }
        }
        if (failure) {
            qWarning().noquote() << "The preferences could not be saved to" << m_filePath << ":" << *failure;
            if (tell)
                tell(*failure);
        }
    }
}

std::optional<QString> PreferenceStore::saveFailure() const
{
    const QMutexLocker lock(&m_lock);
    return m_saveFailure;
}

void PreferenceStore::onSaveFailure(std::function<void(const QString &reason)> handler)
{
    std::optional<QString> untold;
    {
        const QMutexLocker lock(&m_lock);
        m_failureHandler = handler;
        if (m_saveFailure && !m_failureTold && handler) {
            m_failureTold = true;
            untold = m_saveFailure;
        }
    }
    if (untold)
        handler(*untold);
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
