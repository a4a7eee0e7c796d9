#include "app/utils/preference_file.h"
#include "app/utils/preference_store.h"

#include "support/faulty_file_layer.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

#if defined(Q_OS_LINUX)
#include <sys/mount.h>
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
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(1024, 'x');
    while (filler.write(block) == block.size() && filler.flush()) { }
    filler.close();
    ASSERT_TRUE(filler.resize(filler.size() - 8 * 1024)); // 8 KiB left

    store.setString(QStringLiteral("phone"), QStringLiteral("+15555550100"));
    store.flush();
    EXPECT_TRUE(bytesOf(path) == good) << "now " << bytesOf(path).size() << " bytes, before " << good.size();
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
        const PreferenceStore again(path);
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
