#include "app/utils/preference_store.h"

#include "app/utils/preference_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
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
    if (QFileInfo(path).isFile())
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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

// A preference file's text as the store takes it: its whole preferences, and what did not read.
struct PreferenceContents {
    QMap<QString, QVariant> entries;
    int damagedLines = 0;
    qsizetype strayKeys = 0;
    bool damaged() const { return damagedLines > 0 || strayKeys > 0; }
};

PreferenceContents preferenceContents(const QByteArray &text)
{
    const PreferenceFile::Reading reading = PreferenceFile::read(text);
    PreferenceContents contents { wholePreferences(reading.entries), reading.damagedLines, 0 };
    contents.strayKeys = reading.entries.size() - contents.entries.size();
    return contents;
}

// Removes the key and every key below it, as QSettings removes a group; an empty key is every key.
template <typename Map> void removeKeyTree(Map &map, const QString &key)
{
    const QString below = key + QLatin1Char('/');
    for (auto entry = map.begin(); entry != map.end();) {
        if (key.isEmpty() || entry.key() == key || entry.key().startsWith(below))
            entry = map.erase(entry);
        else
            ++entry;
    }
}

// The user's file in the platform's usual place.
QString userPreferencesPath()
{
    return QSettings(
        QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvantis"), QStringLiteral("preferences"))
        .fileName();
}

QString lockPath(const QString &filePath)
{
    return filePath + QStringLiteral(".lock");
}

// How long the application's quit waits for the last saves: one under way and the retry of what failed
// before, each of which may wait for another instance's lock, and their writes.
std::chrono::milliseconds quitWait(std::chrono::milliseconds lockWait)
{
    return 2 * lockWait + std::chrono::seconds(5);
}
} // namespace

PreferenceStore::PreferenceStore()
    : PreferenceStore(userPreferencesPath())
{
}

PreferenceStore::PreferenceStore(
    const QString &filePath, std::shared_ptr<FileLayer> files, std::chrono::milliseconds lockWait)
    : m_filePath(filePath)
    , m_files(std::move(files))
    , m_lockWait(lockWait)
{
    m_writer.setMaxThreadCount(1);
    restrictToUser(filePath);
    load();
    m_writer.start([this] { removeLeftovers(); });
    if (m_rewrite)
        scheduleSave();
    if (QCoreApplication *application = QCoreApplication::instance())
        QObject::connect(
            application, &QCoreApplication::aboutToQuit, &m_quitWatch, [this] { saveBeforeEnd(quitWait(m_lockWait)); });
}

PreferenceStore::~PreferenceStore()
{
    saveBeforeEnd(std::nullopt);
}

void PreferenceStore::flush()
{
    m_writer.waitForDone();
}

// What a failed save left is tried once more before the app ends, however long ago it failed.
void PreferenceStore::saveBeforeEnd(std::optional<std::chrono::milliseconds> wait)
{
    {
        const QMutexLocker lock(&m_lock);
        if (!m_changes.isEmpty() || m_rewrite)
            requestSave();
    }
    m_writer.waitForDone(wait ? int(wait->count()) : -1);
}

// Only reads: the file is written whole by every save and never torn. Damage (from outside) is dealt with
// by the next save, which copies the file first, so that reading it costs the UI thread nothing more.
void PreferenceStore::load()
{
    QString error;
    const std::optional<QByteArray> read = m_files->read(m_filePath, error);
    if (!read) {
        if (!error.isEmpty())
            qWarning().noquote() << "The preferences could not be read from" << m_filePath << ":" << error;
        return;
    }
    const PreferenceContents contents = preferenceContents(*read);
    m_entries = contents.entries;
    if (!contents.damaged())
        return;
    qWarning().noquote() << "The preferences in" << m_filePath << "were damaged:" << contents.damagedLines
                         << "lines and" << contents.strayKeys << "keys did not read";
    m_rewrite = true;
}

// Files that a save killed part-way left beside the file: only the store's own names, and only under the
// lock, so that another instance's save under way keeps its file.
void PreferenceStore::removeLeftovers()
{
    std::unique_ptr<FileLayer::Lock> lock;
    if (takeLock(lock))
        return; // the next start removes them
    const QFileInfo file(m_filePath);
    const QRegularExpression ours(QLatin1Char('^') + QRegularExpression::escape(file.fileName())
        + QStringLiteral(R"((\.damaged-\d{8}-\d{6}(-\d+)?|\.lock)?\.saving-[0-9a-z]{1,13}$)"));
    const QDir folder = file.absoluteDir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        if (ours.match(name).hasMatch())
            m_files->remove(folder.filePath(name));
}

// Nothing when the lock is held; else why it could not be taken: the system's reason when the folder
// takes no lock file, as a save's own write would have met it.
std::optional<QString> PreferenceStore::takeLock(std::unique_ptr<FileLayer::Lock> &lock) const
{
    FileLayer::LockRefusal refusal;
    lock = m_files->lock(lockPath(m_filePath), m_lockWait, refusal);
    if (lock)
        return std::nullopt;
    if (refusal.heldElsewhere)
        return QStringLiteral("another instance of the app kept the settings file locked");
    return refusal.reason;
}

// Hands the changes as they are now to the writer; a save under way takes them when it is done, so a
// burst of writes costs one or two saves.
void PreferenceStore::scheduleSave()
{
    const QMutexLocker lock(&m_lock);
    requestSave();
}

void PreferenceStore::requestSave()
{
    m_pending = true;
    if (m_saving)
        return;
    m_saving = true;
    m_writer.start([this] { saveWhilePending(); });
}

void PreferenceStore::saveWhilePending()
{
    for (;;) {
        Changes changes;
        quint64 newest = 0;
        {
            const QMutexLocker lock(&m_lock);
            if (!m_pending) {
                m_saving = false;
                return;
            }
            m_pending = false;
            changes = m_changes;
            newest = m_serial;
        }
        const std::optional<QString> failure = save(changes);
        std::function<void(const QString &)> tell;
        {
            const QMutexLocker lock(&m_lock);
            if (failure) {
                tell = m_saveFailure.tell(*failure);
            } else {
                // Changes made meanwhile are newer and wait for the next round.
                m_changes.removeIf([newest](Changes::iterator change) { return change->serial <= newest; });
                m_rewrite = false;
                m_saveFailure.reason.reset();
                m_saveFailure.told = false;
            }
        }
        if (failure) {
            qWarning().noquote() << "The preferences could not be saved to" << m_filePath << ":" << *failure;
            if (tell)
                tell(*failure);
        }
    }
}

// Under the lock: the file as it is now (another instance may have saved since this one started), with
// this store's changes over it. A file that does not read whole is copied first and never replaced
// without its copy.
std::optional<QString> PreferenceStore::save(const Changes &changes)
{
    std::unique_ptr<FileLayer::Lock> lock;
    const std::optional<QString> lockFailure = takeLock(lock);
    QString error;
    const std::optional<QByteArray> text = m_files->read(m_filePath, error);
    if (!text && !error.isEmpty())
        return lockFailure ? lockFailure : QStringLiteral("the saved settings could not be read (%1)").arg(error);
    PreferenceContents contents = text ? preferenceContents(*text) : PreferenceContents {};
    if (contents.damaged()) {
        // Nothing is written without the lock, and the file is never replaced without a copy: until a copy
        // is made, the damaged bytes are kept in the file itself, and the damage is told all the same.
        QString keptAt = m_filePath;
        std::optional<QString> copyFailure;
        if (!lockFailure) {
            QString copy;
            copyFailure = keepDamagedCopy(*text, copy);
            if (!copyFailure)
                keptAt = copy;
        }
        tellDamage(keptAt);
        if (copyFailure)
            return QStringLiteral("the damaged settings file could not be copied (%1)").arg(*copyFailure);
    }
    if (lockFailure)
        return lockFailure;
    Entries &entries = contents.entries;
    for (auto change = changes.cbegin(); change != changes.cend(); ++change) {
        if (change->removed)
            removeKeyTree(entries, change.key());
        if (change->type) {
            entries.insert(typeKey(change.key()), *change->type);
            entries.insert(valueKey(change.key()), change->value);
        }
    }
    return writeWholeFile(*m_files, m_filePath, PreferenceFile::write(entries));
}

// Told once per place of the damaged bytes: the file itself while no copy could be made, then its copy.
void PreferenceStore::tellDamage(const QString &keptAt)
{
    std::function<void(const QString &)> tell;
    {
        const QMutexLocker noticeLock(&m_lock);
        if (m_damagedFile.reason != keptAt)
            m_damagedFile.told = false;
        tell = m_damagedFile.tell(keptAt);
    }
    if (tell)
        tell(keptAt);
}

// A copy of these bytes beside the file, made once: a copy that holds them already serves (the file
// stays damaged while it cannot be replaced, and is read again at every start).
std::optional<QString> PreferenceStore::keepDamagedCopy(const QByteArray &text, QString &copyPath) const
{
    const QFileInfo file(m_filePath);
    const QDir folder = file.absoluteDir();
    const QString prefix = file.fileName() + QStringLiteral(".damaged-");
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (!name.startsWith(prefix) || name.contains(QLatin1String(".saving-")))
            continue;
        QString unreadable;
        if (m_files->read(folder.filePath(name), unreadable) == text) {
            copyPath = folder.filePath(name);
            return std::nullopt;
        }
    }
    const QString stamped = m_filePath + QStringLiteral(".damaged-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = stamped;
    for (int n = 2; QFileInfo::exists(copy); ++n) // another damage in the same second keeps its copy
        copy = stamped + u'-' + QString::number(n);
    if (const std::optional<QString> failure = writeWholeFile(*m_files, copy, text))
        return failure;
    copyPath = copy;
    qWarning().noquote() << "The damaged preferences in" << m_filePath << "are kept as" << copy;
    return std::nullopt;
}

std::function<void(const QString &)> PreferenceStore::Notice::tell(const QString &why)
{
    reason = why;
    if (told || !handler)
        return {};
    told = true;
    return handler;
}

void PreferenceStore::listen(Notice &notice, std::function<void(const QString &)> handler)
{
    std::optional<QString> untold;
    {
        const QMutexLocker lock(&m_lock);
        notice.handler = handler;
        if (notice.reason && !notice.told && handler) {
            notice.told = true;
            untold = notice.reason;
        }
    }
    if (untold)
        handler(*untold);
}

std::optional<QString> PreferenceStore::saveFailure() const
{
    const QMutexLocker lock(&m_lock);
    return m_saveFailure.reason;
}

void PreferenceStore::onSaveFailure(std::function<void(const QString &reason)> handler)
{
    listen(m_saveFailure, std::move(handler));
}

void PreferenceStore::onDamagedFile(std::function<void(const QString &copyPath)> handler)
{
    listen(m_damagedFile, std::move(handler));
}

std::optional<QVariant> PreferenceStore::read(const QString &key, const char *type) const
{
    if (m_entries.value(typeKey(key)).toString() != QLatin1String(type))
        return std::nullopt;
    return m_entries.value(valueKey(key));
}

void PreferenceStore::change(const QString &key, std::optional<QString> type, const QVariant &value)
{
    if (type) {
        m_entries.insert(typeKey(key), *type);
        m_entries.insert(valueKey(key), value);
    } else {
        removeKeyTree(m_entries, key);
    }
    const QMutexLocker lock(&m_lock);
    const bool removedBefore = m_changes.value(key).removed;
    if (!type)
        removeKeyTree(m_changes, key); // a removal covers the changes below the key
    m_changes.insert(key, Change { ++m_serial, !type || removedBefore, type, value });
    requestSave();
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
    change(key, QStringLiteral("string"), value);
}

void PreferenceStore::setBool(const QString &key, bool value)
{
    change(key, QStringLiteral("bool"), value ? QStringLiteral("true") : QStringLiteral("false"));
}

void PreferenceStore::setInt(const QString &key, int64_t value)
{
    change(key, QStringLiteral("int"), QString::number(value));
}

void PreferenceStore::setStringList(const QString &key, const QStringList &value)
{
    change(key, QStringLiteral("stringList"), value);
}

void PreferenceStore::remove(const QString &key)
{
    change(key, std::nullopt);
}

void PreferenceStore::clear()
{
    change(QString(), std::nullopt);
}
