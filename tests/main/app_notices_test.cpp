#include "app/main/app_notices.h"

#include "support/await_task.h"
#include "support/faulty_file_layer.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace
{
// The window's part: what it was asked to show, on the UI thread; each notice closes when the test says.
class ShownNotices
{
public:
    ShownNotices()
    {
        QObject::connect(&AppNotices::instance(), &AppNotices::errorShown, &m_receiver, [this](const QString &message) {
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            shown += message;
        });
    }
    ~ShownNotices() { AppNotices::instance().noticeClosed(); }

    QStringList shown;

private:
    QObject m_receiver;
};
} // namespace

// A preference store that cannot save tells the window once, on the UI thread, whatever page is open.
TEST(AppNotices, AFailedPreferenceSaveReachesTheWindowOnce)
{
    const auto disk = std::make_shared<FaultyFileLayer>();
    disk->setReadOnly(true);
    TestEnvironment env(true, disk);
    ShownNotices window;

    env.prefs().setString(QStringLiteral("phone"), QStringLiteral("+15555550100"));
    env.prefs().flush();
    EXPECT_TRUE(window.shown.isEmpty()); // the save thread only posts it
    processEvents();
    EXPECT_EQ(window.shown, QStringList { QStringLiteral("Settings could not be saved: Permission denied") });

    AppNotices::instance().noticeClosed();
    env.prefs().setBool(QStringLiteral("onboarding_shown"), true);
    env.prefs().flush();
    processEvents();
    EXPECT_EQ(window.shown.size(), 1);
}

// A damaged preference file is told once, where its copy is; a failed save that comes with it waits
// until the window's notice has gone, so that neither hides the other.
TEST(AppNotices, ADamagedPreferenceFileIsToldOnceAndBeforeTheFailedSave)
{
    const auto disk = std::make_shared<FaultyFileLayer>();
    disk->setFilesReadOnly(true);
    TestEnvironment env(false, disk);
    {
        QFile file(env.preferencesPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[phone]\ntype=string\nvalue=1\n[user]\ntype=string\nvalue=\"{\\\"id\n");
    }
    ShownNotices window;
    awaitTask(Environment::instance().init());
    env.prefs().flush();
    processEvents();
    const QDir folder = QFileInfo(env.preferencesPath()).absoluteDir();
    const QStringList copies = folder.entryList({ QStringLiteral("preferences.ini.damaged-*") }, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(window.shown,
        QStringList { QStringLiteral("Some settings could not be read: the damaged file is kept as ")
            + QDir::toNativeSeparators(folder.filePath(copies.first())) });

    AppNotices::instance().noticeClosed();
    EXPECT_EQ(window.shown.size(), 2);
    EXPECT_EQ(window.shown.value(1), QStringLiteral("Settings could not be saved: Permission denied"));

    AppNotices::instance().noticeClosed();
    env.prefs().setBool(QStringLiteral("onboarding_shown"), true);
    env.prefs().flush();
    processEvents();
    EXPECT_EQ(window.shown.size(), 2);
    EXPECT_EQ(env.prefs().getString(QStringLiteral("phone")), QStringLiteral("1"));
}
