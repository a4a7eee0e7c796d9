#include "app/utils/preference_file.h"
#include "app/utils/preference_store.h"

#include "support/faulty_file_layer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <future>
#include <gtest/gtest.h>
#include <random>

#if defined(Q_OS_LINUX)
#include <sys/mount.h>
#endif
#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList filesIn(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A value with its kind, for failure messages.
std::string described(const QVariant &value)
{
    if (!value.isValid())
        return "nothing";
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList)
        return "list [" + value.toStringList().join(QStringLiteral("|")).toStdString() + "]";
    return std::string(value.typeName()) + " \"" + value.toString().toStdString() + '"';
}

bool userOnly(const QString &path)
{
    return (QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser))
        == (QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Preferences as the app keeps them, about 20 KB: the signed-in user's profile as JSON text (quotes,
// commas, non-ASCII), the keys that sort after it (its id among them), flags, counts and lists.
void fillLikeTheApp(PreferenceStore &store)
{
    QString watchlist;
    for (int i = 0; i < 2200; ++i)
        watchlist += (i ? QStringLiteral(",\"T") : QStringLiteral("\"T")) + QString::number(i) + u'"';
    store.setString(QStringLiteral("user"),
        QStringLiteral(R"({"id":"u-1","displayName":"Zoë \"Z\" Adams","bio":"Options; puts = income","watchlist":[)")
            + watchlist + QStringLiteral("]}"));
    store.setString(QStringLiteral("user_id_nodejs"), QStringLiteral("u-1"));
    store.setString(QStringLiteral("user_login_nodejs"), QStringLiteral("+15555550100"));
    store.setBool(QStringLiteral("onboarding_completed"), true);
    store.setInt(QStringLiteral("tool_usage_chat"), 12);
    store.setStringList(QStringLiteral("recent_tools"), { QStringLiteral("chat"), QStringLiteral("feed") });
    store.setStringList(QStringLiteral("saved_searches"), {});
}

// --- The file's form ---------------------------------------------------------------------------------

// Texts with everything the INI form escapes or quotes, from a fixed seed.
class TrickyTexts
{
public:
    QString next()
    {
        static const QList<QString> pieces { QStringLiteral("a"),
            QStringLiteral("Z"),
            QStringLiteral("0"),
            QStringLiteral("f"),
            QStringLiteral(" "),
            QStringLiteral("\""),
            QStringLiteral("\\"),
            QStringLiteral(","),
            QStringLiteral(";"),
            QStringLiteral("="),
            QStringLiteral("@"),
            QStringLiteral("\n"),
            QStringLiteral("\t"),
            QStringLiteral("\r"),
            QString(QChar(1)),
            QString(QChar(0x1f)),
            QString(QChar(0x7f)),
            QString(QChar(0)),
            QStringLiteral("é"),
            QStringLiteral("€"),
            QStringLiteral("😀"),
            QStringLiteral("["),
            QStringLiteral("%"),
            QStringLiteral("#"),
            QStringLiteral("'") };
        QString text;
        for (int length = std::uniform_int_distribution(0, 10)(m_random); length > 0; --length)
            text += pieces[std::uniform_int_distribution<int>(0, int(pieces.size()) - 1)(m_random)];
        return text;
    }
    int below(int n) { return std::uniform_int_distribution(0, n - 1)(m_random); }

private:
    std::mt19937 m_random { 80 };
};

PreferenceFile::Entries trickyEntries()
{
    PreferenceFile::Entries entries {
        { QStringLiteral("user/type"), QStringLiteral("string") },
        { QStringLiteral("user/value"), QStringLiteral(R"({"id":"u-1","name":"Zoë, \"x\"","n":1})") },
        { QStringLiteral("gone/inner/value"), QStringLiteral("x") },
        { QStringLiteral("a b/value"), QStringLiteral(" lead and trail ") },
        { QStringLiteral("General/value"), QStringLiteral("a section named as the keys outside any") },
        { QStringLiteral("top"), QStringLiteral("outside any section") },
        { QStringLiteral("k%[]\\é€😀/value"), QStringLiteral("escaped key") },
        { QStringLiteral("empty/value"), QString() },
        { QStringLiteral("none/value"), QVariant() },
        { QStringLiteral("list0/value"), QStringList {} },
        { QStringLiteral("list1/value"), QStringList { QStringLiteral("feed") } },
        { QStringLiteral("listEmptyText/value"), QStringList { QString() } },
        { QStringLiteral("list3/value"),
            QStringList { QStringLiteral("a,b"), QStringLiteral("say \"hi\""), QString(), QStringLiteral("@at") } },
    };
    TrickyTexts texts;
    for (int i = 0; i < 300; ++i) {
        const QString key = QStringLiteral("k") + QString::number(i) + texts.next().remove(u'\\').remove(QChar(0))
            + (texts.below(2) ? QStringLiteral("/value") : QStringLiteral("/deeper/value"));
        if (texts.below(3) == 0) {
            QStringList list;
            for (int n = texts.below(4); n > 0; --n)
                list += texts.next();
            entries.insert(key, list);
        } else {
            entries.insert(key, texts.next());
        }
    }
    return entries;
}
} // namespace

// The store writes and reads its file itself, byte for byte as QSettings does: files of earlier versions
// read as they did, and a file written now reads in QSettings (and so in any earlier version).
TEST(PreferenceFile, IsQSettingsOwnIniForm)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    const PreferenceFile::Entries entries = trickyEntries();
    {
        QSettings settings(path, QSettings::IniFormat);
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
            settings.setValue(entry.key(), entry.value());
    }
    const QByteArray written = bytesOf(path);
    EXPECT_EQ(PreferenceFile::write(entries), written);

    const PreferenceFile::Reading reading = PreferenceFile::read(written);
    EXPECT_EQ(reading.damagedLines, 0);
    // QSettings keeps what it wrote in memory: a file of another name is read from the disk.
    const QString copy = dir.filePath(QStringLiteral("copy.ini"));
    writeBytes(copy, written);
    const QSettings settings(copy, QSettings::IniFormat);
    ASSERT_EQ(reading.entries.keys(), settings.allKeys());
    for (auto entry = reading.entries.cbegin(); entry != reading.entries.cend(); ++entry)
        EXPECT_EQ(described(entry.value()), described(settings.value(entry.key()))) << entry.key().toStdString();
}

// Each line that does not read costs its own key; the lines after it read.
TEST(PreferenceFile, ADamagedLineCostsOnlyItsKey)
{
    const struct {
        const char *name, *text;
        int damagedLines;
    } cases[] = {
        { "cut inside quotes", "[a]\nvalue=\"{\\\"id\\\": 1, \\\"na\n[b]\nvalue=2\n", 1 },
        { "cut after a backslash", "[a]\nvalue=x\\\n[b]\nvalue=2\n", 1 },
        { "not a key", "[a]\n\x01\x02garbage\n[b]\nvalue=2\n", 1 },
        { "not UTF-8", "[a]\nvalue=\xff\xfe\n[b]\nvalue=2\n", 1 },
        { "a kind the store never writes", "[a]\nvalue=@Variant(\\0\\0\\0\\x7f)\n[b]\nvalue=2\n", 1 },
        { "a section cut short, with its key", "[a\nvalue=1\n[b]\nvalue=2\n", 2 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const PreferenceFile::Reading reading = PreferenceFile::read(QByteArray(c.text));
        EXPECT_EQ(reading.damagedLines, c.damagedLines);
        EXPECT_EQ(reading.entries, (PreferenceFile::Entries { { QStringLiteral("b/value"), QStringLiteral("2") } }));
    }
}

// --- Saving ------------------------------------------------------------------------------------------

// With 4 KB left on the disk the new file's first write is cut short and the next one fails: the old
// file stays byte for byte, the half-written one is gone, and the failure is told once. The next change
// is saved again, and once there is room again it reaches the file.
TEST(PreferenceStore, AFullDiskKeepsTheOldFileWholeAndTellsOnce)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.ini"));
    const auto disk = std::make_shared<FaultyFileLayer>();
    PreferenceStore store(path, disk);
    QStringList told;
    store.onSaveFailure([&](const QString &reason) { told += reason; });
    fillLikeTheApp(store);
    store.flush();
    const QByteArray good = bytesOf(path);
    ASSERT_GT(good.size(), 20000);
    EXPECT_EQ(store.saveFailure(), std::nullopt);

    disk->setFreeBytes(4096);
    store.setString(QStringLiteral("phone"), QStringLiteral("+15555550100"));
    store.flush();
    EXPECT_TRUE(bytesOf(path) == good) << "now " << bytesOf(path).size() << " bytes, before " << good.size();
    EXPECT_EQ(filesIn(dir), QStringList { QStringLiteral("preferences.ini") });
    EXPECT_EQ(store.saveFailure(), QStringLiteral("No space left on device"));
    EXPECT_EQ(told, QStringList { QStringLiteral("No space left on device") });
    EXPECT_EQ(store.getString(QStringLiteral("phone")), QStringLiteral("+15555550100")); // kept for the session

    const int savesBefore = disk->created();
    disk->setFreeBytes(4096); // room for a lock file, still not for the file
    store.setBool(QStringLiteral("onboarding_shown"), true);
    store.flush();
    EXPECT_EQ(disk->created(), savesBefore + 1); // tried again
    EXPECT_TRUE(bytesOf(path) == good) << "now " << bytesOf(path).size() << " bytes, before " << good.size();
    EXPECT_EQ(told.size(), 1); // but told once

    disk->setFreeBytes(FaultyFileLayer::unlimited);
    store.setInt(QStringLiteral("tool_usage_feed"), 1);
    store.flush();
    EXPECT_EQ(store.saveFailure(), std::nullopt);
    const PreferenceStore reopened(path);
    EXPECT_EQ(reopened.getString(QStringLiteral("phone")), QStringLiteral("+15555550100"));
    EXPECT_EQ(reopened.getBool(QStringLiteral("onboarding_shown")), true);
    EXPECT_EQ(reopened.getString(QStringLiteral("user_id_nodejs")), QStringLiteral("u-1"));
    EXPECT_TRUE(userOnly(path));

    // A new failure after a success is told again.
    disk->setReadOnly(true);
    store.setInt(QStringLiteral("tool_usage_feed"), 2);
    store.flush();
    EXPECT_EQ(told.size(), 2);
    EXPECT_EQ(told.last(), QStringLiteral("Permission denied"));
}

// A failure from before anyone listened is told to the first listener, once.
TEST(PreferenceStore, AFailureBeforeAnyListenerIsToldToTheFirst)
{
    const QTemporaryDir dir;
    const auto disk = std::make_shared<FaultyFileLayer>();
    disk->setReadOnly(true);
    PreferenceStore store(dir.filePath(QStringLiteral("preferences.ini")), disk);
    store.setString(QStringLiteral("phone"), QStringLiteral("+15555550100"));
    store.flush();
    QStringList told;
    store.onSaveFailure([&](const QString &reason) { told += reason; });
    store.onSaveFailure([&](const QString &reason) { told += reason; });
    EXPECT_EQ(told, QStringList { QStringLiteral("Permission denied") });
}

// A file the user made read-only stays as it is (a rename would replace it: the folder allows it).
TEST(PreferenceStore, AReadOnlyFileIsNotReplaced)
{
#if defined(Q_OS_UNIX)
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
#endif
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.ini"));
    writeBytes(path, "[phone]\ntype=string\nvalue=1\n");
    PreferenceStore store(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    store.setString(QStringLiteral("phone"), QStringLiteral("2"));
    store.flush();
    EXPECT_EQ(store.saveFailure(), QStringLiteral("Permission denied"));
    EXPECT_EQ(bytesOf(path), "[phone]\ntype=string\nvalue=1\n");
    EXPECT_EQ(filesIn(dir), QStringList { QStringLiteral("preferences.ini") });
}

// A folder that takes no new file (the user made it read-only) refuses the lock file: saves fail with the
// system's reason, nothing is left in the folder, and a damaged file there is told as damaged, where it is.
TEST(PreferenceStore, AReadOnlyFolderNamesItsReason)
{
#if defined(Q_OS_UNIX)
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into any folder";
#endif
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.ini"));
    const QByteArray damaged = "[phone]\ntype=string\nvalue=1\n\x01\x02 not a preference\n";
    writeBytes(path, damaged);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto writable = qScopeGuard([&] {
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    PreferenceStore store(path);
    QStringList keptAt;
    store.onDamagedFile([&](const QString &place) { keptAt += place; });
    store.setString(QStringLiteral("phone"), QStringLiteral("2"));
    store.flush();
    EXPECT_EQ(store.saveFailure(), QStringLiteral("Permission denied"));
    EXPECT_EQ(bytesOf(path), damaged);
    EXPECT_EQ(filesIn(dir), QStringList { QStringLiteral("preferences.ini") });
    EXPECT_EQ(keptAt, QStringList { path });
}

// A file that is there but cannot be read (left by a run under another user) holds settings the store
// does not know: saving over it would lose them, so every save fails, says why once, and leaves it whole.
TEST(PreferenceStore, AnUnreadableFileIsNeverReplaced)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.ini"));
    const QByteArray stored = "[user_id_nodejs]\ntype=string\nvalue=u-1\n";
    writeBytes(path, stored);
    const auto disk = std::make_shared<FaultyFileLayer>();
    disk->setUnreadable(true);
    PreferenceStore store(path, disk);
    QStringList told;
    store.onSaveFailure([&](const QString &reason) { told += reason; });
    EXPECT_EQ(store.getString(QStringLiteral("user_id_nodejs")), std::nullopt);

    store.setString(QStringLiteral("phone"), QStringLiteral("+15555550100"));
    store.setBool(QStringLiteral("onboarding_shown"), true);
    store.flush();
    store.setInt(QStringLiteral("tool_usage_feed"), 1);
    store.flush();
    EXPECT_EQ(bytesOf(path), stored);
    EXPECT_EQ(filesIn(dir), QStringList { QStringLiteral("preferences.ini") });
    EXPECT_EQ(disk->created(), 0);
    EXPECT_EQ(told, QStringList { QStringLiteral("the saved settings could not be read (Permission denied)") });
    EXPECT_EQ(store.getString(QStringLiteral("phone")), QStringLiteral("+15555550100")); // kept for the session
}

// The same on a real file system that is full: a 64 KiB tmpfs with 8 KiB left. It needs the right to
// mount (root, outside a locked-down container) and is skipped without it.
TEST(PreferenceStore, AFullTmpfsKeepsTheOldFileWhole)
{
#if defined(Q_OS_LINUX)
    const QTemporaryDir dir;
    if (::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH); });
    const QString path = dir.filePath(QStringLiteral("preferences.ini"));
    PreferenceStore store(path);
    fillLikeTheApp(store);
    store.flush();
    const QByteArray good = bytesOf(path);
    ASSERT_GT(good.size(), 20000);

    QFile filler(dir.filePath(QStringLiteral("filler")));
    const auto fill = [&] {
        ASSERT_TRUE(filler.open(QIODevice::Append));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) { }
        filler.close();
    };
    fill();
    ASSERT_TRUE(filler.resize(filler.size() - 8 * 1024)); // 8 KiB left: room for the lock file, not the file

    store.setString(QStringLiteral("phone"), QStringLiteral("+15555550100"));
    store.flush();
    EXPECT_TRUE(bytesOf(path) == good) << "now " << bytesOf(path).size() << " bytes, before " << good.size();
    EXPECT_EQ(store.saveFailure(), QStringLiteral("No space left on device"));
    EXPECT_EQ(filesIn(dir), (QStringList { QStringLiteral("filler"), QStringLiteral("preferences.ini") }));

    fill(); // no room even for the lock file: the system's reason all the same
    store.setString(QStringLiteral("phone"), QStringLiteral("+15555550102"));
    store.flush();
    EXPECT_TRUE(bytesOf(path) == good);
    EXPECT_EQ(store.saveFailure(), QStringLiteral("No space left on device"));
    EXPECT_EQ(filesIn(dir), (QStringList { QStringLiteral("filler"), QStringLiteral("preferences.ini") }));

    ASSERT_TRUE(filler.resize(0)); // room again: the next change is saved
    store.setString(QStringLiteral("phone"), QStringLiteral("+15555550101"));
    store.flush();
    EXPECT_EQ(store.saveFailure(), std::nullopt);
    EXPECT_EQ(PreferenceStore(path).getString(QStringLiteral("phone")), QStringLiteral("+15555550101"));
#else
    GTEST_SKIP() << "tmpfs is Linux's";
#endif
}

// --- Damaged files -----------------------------------------------------------------------------------

// A file that does not read whole keeps every preference that reads; a copy of the file as it was stays
// beside it (the user's alone), and the file is saved again without the damage, so no junk is carried
// into later saves and the next start finds nothing to copy.
TEST(PreferenceStore, ADamagedFileKeepsItsReadableKeysAndACopy)
{
    QByteArray good;
    {
        const QTemporaryDir dir;
        PreferenceStore store(dir.filePath(QStringLiteral("preferences.ini")));
        fillLikeTheApp(store);
        store.flush();
        good = bytesOf(dir.filePath(QStringLiteral("preferences.ini")));
    }
    // The profile's line cut inside its quotes, the lines after it whole.
    const qsizetype userValue = good.indexOf("[user]\ntype=string\nvalue=\"") + 27;
    QByteArray cut = good.left(userValue + 100) + good.mid(good.indexOf('\n', userValue));
    std::mt19937 random(80);
    QByteArray noise(4096, '\0');
    for (char &byte : noise)
        byte = char(random());

    const auto everyKeyBut = [&](const QString &lost) {
        PreferenceFile::Entries keys = PreferenceFile::read(good).entries;
        keys.remove(lost + QStringLiteral("/type"));
        keys.remove(lost + QStringLiteral("/value"));
        return keys;
    };
    const struct {
        const char *name;
        QByteArray text;
        PreferenceFile::Entries kept;
    } cases[] = {
        { "a value cut inside quotes", cut, everyKeyBut(QStringLiteral("user")) },
        { "4 KB of random bytes", noise, {} },
        { "random bytes after the preferences", good + noise, PreferenceFile::read(good).entries },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.ini"));
        writeBytes(path, c.text);
        {
            PreferenceStore store(path);
            EXPECT_EQ(store.getString(QStringLiteral("user_id_nodejs")).has_value(), !c.kept.isEmpty());
            store.flush();
        }
        const QStringList files = filesIn(dir);
        ASSERT_EQ(files.size(), 2) << files.join(u' ').toStdString();
        ASSERT_TRUE(files[1].startsWith(QStringLiteral("preferences.ini.damaged-"))) << files[1].toStdString();
        EXPECT_EQ(bytesOf(dir.filePath(files[1])), c.text);
        EXPECT_TRUE(userOnly(dir.filePath(files[1])));

        const PreferenceFile::Reading saved = PreferenceFile::read(bytesOf(path));
        EXPECT_EQ(saved.damagedLines, 0);
        EXPECT_EQ(saved.entries, c.kept);
        PreferenceStore again(path);
        again.flush(); // its start tidies the folder under the lock, on its own thread
        EXPECT_EQ(filesIn(dir), files); // nothing more to copy
    }
}

TEST(PreferenceStore, AWholeFileIsNeitherCopiedNorRewritten)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.ini"));
    writeBytes(path, "[phone]\ntype=string\nvalue=+15555550100\n");
    const auto disk = std::make_shared<FaultyFileLayer>();
    PreferenceStore store(path, disk);
    store.flush();
    EXPECT_EQ(store.getString(QStringLiteral("phone")), QStringLiteral("+15555550100"));
    EXPECT_EQ(disk->created(), 0);
    EXPECT_EQ(filesIn(dir), QStringList { QStringLiteral("preferences.ini") });
}

// --- Two instances of the app on one file ------------------------------------------------------------

namespace
{
// The key names of the preferences a file holds.
QStringList preferencesIn(const QString &path)
{
    QStringList keys;
    for (const QString &key : PreferenceFile::read(bytesOf(path)).entries.keys())
        if (key.endsWith(QLatin1String("/type")))
            keys += key.chopped(5);
    return keys;
}

QStringList damagedCopiesIn(const QTemporaryDir &dir)
{
    return filesIn(dir).filter(QStringLiteral(".damaged-"));
}
} // namespace

// Each window saves only what it changed, over the file as the other left it: neither brings back what
// the other removed nor drops what the other set, also when one removes a key that the other sets.
TEST(PreferenceStore, TwoStoresOnOneFileKeepEachOthersChanges)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.ini"));
    {
        PreferenceStore first(path);
        for (const char *key : { "kept", "removedByA", "removedByB", "contested", "contestedAgain" })
            first.setString(QString::fromLatin1(key), QStringLiteral("at start"));
    }
    PreferenceStore a(path);
    PreferenceStore b(path);

    a.setString(QStringLiteral("setByA"), QStringLiteral("a"));
    a.remove(QStringLiteral("removedByA"));
    a.flush();
    b.setInt(QStringLiteral("setByB"), 2);
    b.remove(QStringLiteral("removedByB"));
    b.flush();
    a.setBool(QStringLiteral("setByALater"), true); // A still holds "removedByB" in memory
    a.flush();
    EXPECT_EQ(preferencesIn(path),
        (QStringList { QStringLiteral("contested"),
            QStringLiteral("contestedAgain"),
            QStringLiteral("kept"),
            QStringLiteral("setByA"),
            QStringLiteral("setByALater"),
            QStringLiteral("setByB") }));

    // A removal and a set of one key: the later wins, and stays won when the other saves again.
    a.remove(QStringLiteral("contested"));
    a.flush();
    b.setString(QStringLiteral("contested"), QStringLiteral("b"));
    b.flush();
    b.setString(QStringLiteral("contestedAgain"), QStringLiteral("b"));
    b.flush();
    a.remove(QStringLiteral("contestedAgain"));
    a.flush();
    a.setInt(QStringLiteral("setByA"), 1);
    a.flush();
    b.setInt(QStringLiteral("setByB"), 3);
    b.flush();
    PreferenceStore reopened(path);
    reopened.flush(); // its start tidies the folder under the lock, on its own thread
    EXPECT_EQ(reopened.getString(QStringLiteral("contested")), QStringLiteral("b"));
    EXPECT_FALSE(reopened.containsKey(QStringLiteral("contestedAgain")));
    EXPECT_EQ(reopened.getInt(QStringLiteral("setByA")), 1);
    EXPECT_EQ(reopened.getInt(QStringLiteral("setByB")), 3);
    EXPECT_EQ(reopened.getString(QStringLiteral("kept")), QStringLiteral("at start"));
    EXPECT_FALSE(reopened.containsKey(QStringLiteral("removedByA")));
    EXPECT_FALSE(reopened.containsKey(QStringLiteral("removedByB")));

    // A window's memory is its session's: what the other saved is read at the next start.
    EXPECT_EQ(a.getString(QStringLiteral("contested")), std::nullopt);
    EXPECT_EQ(b.getString(QStringLiteral("contestedAgain")), QStringLiteral("b"));
    EXPECT_EQ(filesIn(dir), QStringList { QStringLiteral("preferences.ini") });
}

// Saves of two windows at the same moment, round after round, each setting keys of its own and removing
// keys that the other set: every change of both is in the file at the end.
TEST(PreferenceStore, TwoStoresSavingAtOnceLoseNothing)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.ini"));
    PreferenceStore a(path);
    PreferenceStore b(path);
    fillLikeTheApp(a); // a file of the app's size, so that the saves take a moment
    a.flush();
    constexpr int rounds = 15;
    for (int round = 0; round < rounds; ++round) {
        const QString n = QString::number(round);
        a.setInt(QStringLiteral("a") + n, round);
        b.setInt(QStringLiteral("b") + n, round);
        if (round > 0) {
            const QString before = QString::number(round - 1);
            a.remove(QStringLiteral("b") + before + QStringLiteral("gone"));
            b.remove(QStringLiteral("a") + before + QStringLiteral("gone"));
        }
        a.setInt(QStringLiteral("a") + n + QStringLiteral("gone"), round);
        b.setInt(QStringLiteral("b") + n + QStringLiteral("gone"), round);
        // Both saves run at once on the stores' threads; the next round waits for them.
        a.flush();
        b.flush();
    }
    EXPECT_EQ(a.saveFailure(), std::nullopt);
    EXPECT_EQ(b.saveFailure(), std::nullopt);
    const PreferenceStore reopened(path);
    for (int round = 0; round < rounds; ++round) {
        const QString n = QString::number(round);
        SCOPED_TRACE(round);
        EXPECT_EQ(reopened.getInt(QStringLiteral("a") + n), round);
        EXPECT_EQ(reopened.getInt(QStringLiteral("b") + n), round);
        const bool last = round == rounds - 1;
        EXPECT_EQ(reopened.containsKey(QStringLiteral("a") + n + QStringLiteral("gone")), last);
        EXPECT_EQ(reopened.containsKey(QStringLiteral("b") + n + QStringLiteral("gone")), last);
    }
    EXPECT_EQ(reopened.getString(QStringLiteral("user_id_nodejs")), QStringLiteral("u-1"));
}

// A save waits for another instance's save to end; one that holds the file too long fails the save, told
// as any failure, and the change is saved with the next one, or when the app quits.
TEST(PreferenceStore, ALockHeldTooLongFailsTheSaveAndTheQuitSavesIt)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.ini"));
    writeBytes(path, "[phone]\ntype=string\nvalue=1\n");
    QLockFile other(path + QStringLiteral(".lock"));
    PreferenceStore store(path, FileLayer::local(), std::chrono::milliseconds(300));
    QStringList told;
    store.onSaveFailure([&](const QString &reason) { told += reason; });
    store.flush(); // the start's look for leftovers, before the lock is held below

    ASSERT_TRUE(other.tryLock(0));
    store.setString(QStringLiteral("phone"), QStringLiteral("2"));
    store.flush();
    EXPECT_EQ(told, QStringList { QStringLiteral("another instance of the app kept the settings file locked") });
    EXPECT_EQ(bytesOf(path), "[phone]\ntype=string\nvalue=1\n");

    other.unlock();
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec(); // ends with the application's quit
    store.flush(); // what the quit started, on a slow disk
    EXPECT_EQ(PreferenceStore(path).getString(QStringLiteral("phone")), QStringLiteral("2"));
    EXPECT_EQ(store.saveFailure(), std::nullopt);
    EXPECT_EQ(told.size(), 1);
}

// --- Edges of the file -------------------------------------------------------------------------------

// A value told as not saved is not lost when the disk has room again by the time the app ends, although
// nothing changed since: the quit, and the store's end, save it.
TEST(PreferenceStore, AFailedSaveIsTriedAgainAtTheEnd)
{
    const struct {
        const char *name;
        bool quit;
    } ends[] = { { "the application's quit", true }, { "the store's end", false } };
    for (const auto &end : ends) {
        SCOPED_TRACE(end.name);
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.ini"));
        const auto disk = std::make_shared<FaultyFileLayer>();
        {
            PreferenceStore store(path, disk);
            store.setString(QStringLiteral("user_id_nodejs"), QStringLiteral("u-1"));
            store.flush();
            disk->setFreeBytes(10);
            store.setString(QStringLiteral("phone"), QStringLiteral("+15555550100"));
            store.remove(QStringLiteral("user_id_nodejs"));
            store.flush();
            ASSERT_EQ(store.saveFailure(), QStringLiteral("No space left on device"));
            disk->setFreeBytes(FaultyFileLayer::unlimited);
            if (end.quit) {
                QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
                QCoreApplication::exec();
                store.flush(); // what the quit started, on a slow disk
                EXPECT_EQ(store.saveFailure(), std::nullopt);
            }
        }
        const PreferenceStore reopened(path);
        EXPECT_EQ(reopened.getString(QStringLiteral("phone")), QStringLiteral("+15555550100"));
        EXPECT_FALSE(reopened.containsKey(QStringLiteral("user_id_nodejs")));
    }
}

// The files that a save killed part-way leaves beside the file are removed at the next start: only the
// names the store makes, and not while another instance saves (its file is in use).
TEST(PreferenceStore, LeftoversOfAKilledSaveAreRemovedAtStart)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.ini"));
    writeBytes(path, "[phone]\ntype=string\nvalue=1\n");
    const QStringList ours { QStringLiteral("preferences.ini.saving-0"),
        QStringLiteral("preferences.ini.saving-3w5e11264sgsf"),
        QStringLiteral("preferences.ini.damaged-20250102-030405.saving-k2"),
        QStringLiteral("preferences.ini.damaged-20250102-030405-2.saving-k2") };
    const QStringList others { QStringLiteral("notes.txt"),
        QStringLiteral("other.ini.saving-abc"),
        QStringLiteral("xpreferences.ini.saving-abc"),
        QStringLiteral("preferences.ini.saving-"),
        QStringLiteral("preferences.ini.saving-ABC"),
        QStringLiteral("preferences.ini.saving-abc.bak"),
        QStringLiteral("preferences.ini.saving-3w5e11264sgsfz"),
        QStringLiteral("preferences.ini.damaged-20250102-030405") };
    for (const QString &name : ours + others)
        writeBytes(dir.filePath(name), "[x]\n");

    {
        QLockFile saving(path + QStringLiteral(".lock"));
        ASSERT_TRUE(saving.tryLock(0));
        PreferenceStore store(path, FileLayer::local(), std::chrono::milliseconds(200));
        store.flush();
        for (const QString &name : ours)
            EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name.toStdString();
    }
    PreferenceStore store(path);
    store.flush();
    QStringList left = others;
    left << QStringLiteral("preferences.ini");
    left.sort();
    EXPECT_EQ(filesIn(dir), left);
    EXPECT_EQ(store.getString(QStringLiteral("phone")), QStringLiteral("1"));
}

// A damaged file that may not be replaced (the user made it read-only) is copied once: later starts find
// the copy and make no other, although the file stays damaged. Once it may be replaced, its readable part
// takes its place.
TEST(PreferenceStore, ADamagedReadOnlyFileIsCopiedOnce)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.ini"));
    const QByteArray damaged = "[phone]\ntype=string\nvalue=1\n[user]\ntype=string\nvalue=\"{\\\"id\\\": \\\"u-1\n";
    writeBytes(path, damaged);
    const auto disk = std::make_shared<FaultyFileLayer>();
    disk->setFilesReadOnly(true);
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        PreferenceStore store(path, disk);
        QStringList copies;
        store.onDamagedFile([&](const QString &copy) { copies += copy; });
        store.flush();
        EXPECT_EQ(store.getString(QStringLiteral("phone")), QStringLiteral("1"));
        EXPECT_EQ(store.saveFailure(), QStringLiteral("Permission denied"));
        EXPECT_EQ(bytesOf(path), damaged);
        ASSERT_EQ(damagedCopiesIn(dir).size(), 1) << filesIn(dir).join(u' ').toStdString();
        EXPECT_EQ(copies, QStringList { dir.filePath(damagedCopiesIn(dir).first()) });
        EXPECT_EQ(bytesOf(copies.value(0)), damaged);
    }

    disk->setFilesReadOnly(false);
    PreferenceStore store(path, disk);
    store.flush();
    EXPECT_EQ(store.saveFailure(), std::nullopt);
    EXPECT_EQ(damagedCopiesIn(dir).size(), 1);
    EXPECT_EQ(bytesOf(path), "[phone]\ntype=string\nvalue=1\n");
}

// A damaged file of which no copy can be written stays as it is: every save fails and says why, the
// changes are kept, and the damage is told with the file's own path, whether the disk took no lock file
// (full) or only no copy. Once a copy can be made the next save makes it, tells it and replaces the file.
TEST(PreferenceStore, ADamagedFileIsNeverReplacedWithoutACopy)
{
    const QByteArray damaged = "[phone]\ntype=string\nvalue=1\n\x01\x02 not a preference\n";
    const struct {
        const char *name;
        qint64 freeBytes;
        QString failure;
    } disks[] = {
        { "full: not even a lock file", 0, QStringLiteral("No space left on device") },
        { "room for the lock, not for a copy",
            20,
            QStringLiteral("the damaged settings file could not be copied (No space left on device)") },
    };
    for (const auto &full : disks) {
        SCOPED_TRACE(full.name);
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.ini"));
        writeBytes(path, damaged);
        const auto disk = std::make_shared<FaultyFileLayer>();
        disk->setFreeBytes(full.freeBytes);
        PreferenceStore store(path, disk);
        QStringList failures;
        QStringList keptAt;
        store.onSaveFailure([&](const QString &reason) { failures += reason; });
        store.onDamagedFile([&](const QString &place) { keptAt += place; });
        store.setInt(QStringLiteral("tool_usage_feed"), 1);
        store.flush();
        store.setInt(QStringLiteral("tool_usage_feed"), 2);
        store.flush();
        EXPECT_EQ(bytesOf(path), damaged);
        EXPECT_EQ(filesIn(dir), QStringList { QStringLiteral("preferences.ini") });
        EXPECT_EQ(failures, QStringList { full.failure });
        EXPECT_EQ(keptAt, QStringList { path });

        disk->setFreeBytes(FaultyFileLayer::unlimited);
        store.setBool(QStringLiteral("onboarding_shown"), true);
        store.flush();
        EXPECT_EQ(store.saveFailure(), std::nullopt);
        ASSERT_EQ(damagedCopiesIn(dir).size(), 1);
        EXPECT_EQ(keptAt, (QStringList { path, dir.filePath(damagedCopiesIn(dir).first()) }));
        EXPECT_EQ(bytesOf(keptAt.value(1)), damaged);
        const PreferenceStore reopened(path);
        EXPECT_EQ(reopened.getString(QStringLiteral("phone")), QStringLiteral("1"));
        EXPECT_EQ(reopened.getInt(QStringLiteral("tool_usage_feed")), 2);
        EXPECT_EQ(reopened.getBool(QStringLiteral("onboarding_shown")), true);
        EXPECT_EQ(PreferenceFile::read(bytesOf(path)).damagedLines, 0);
    }
}

// A path that is not a regular file reads as unreadable, at once: a FIFO would hold the start until
// something wrote to it, a link to a device would be read without end. Saves fail and leave it as it is.
TEST(PreferenceStore, APathThatIsNoRegularFileDoesNotHoldTheStart)
{
#if defined(Q_OS_UNIX)
    const struct {
        const char *name;
        bool fifo;
    } cases[] = { { "a FIFO", true }, { "a link to a device", false } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.ini"));
        const QByteArray native = QFile::encodeName(path);
        ASSERT_EQ(c.fifo ? ::mkfifo(native.constData(), 0600) : ::symlink("/dev/zero", native.constData()), 0);

        std::future<std::unique_ptr<PreferenceStore>> started
            = std::async(std::launch::async, [&] { return std::make_unique<PreferenceStore>(path); });
        if (started.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            if (c.fifo) // lets the start go on, so that the test ends
                QFile(path).open(QIODevice::WriteOnly);
            FAIL() << "the start waits on the path";
        }
        const std::unique_ptr<PreferenceStore> store = started.get();
        QStringList told;
        store->onSaveFailure([&](const QString &reason) { told += reason; });
        store->setString(QStringLiteral("phone"), QStringLiteral("+15555550100"));
        store->flush();
        EXPECT_EQ(told, QStringList { QStringLiteral("the saved settings could not be read (not a regular file)") });
        struct stat after;
        ASSERT_EQ(::lstat(native.constData(), &after), 0);
        EXPECT_TRUE(c.fifo ? S_ISFIFO(after.st_mode) : S_ISLNK(after.st_mode));
        EXPECT_EQ(store->getString(QStringLiteral("phone")), QStringLiteral("+15555550100"));
    }
#else
    GTEST_SKIP() << "FIFOs and device links are Unix's";
#endif
}
