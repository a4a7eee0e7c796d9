#include "app/main/app_notices.h"

#include "support/await_task.h"
#include "support/faulty_file_layer.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

// A preference store that cannot save tells the window once, on the UI thread, whatever page is open.
TEST(AppNotices, AFailedPreferenceSaveReachesTheWindowOnce)
{
    const auto disk = std::make_shared<FaultyFileLayer>();
    disk->setReadOnly(true);
    TestEnvironment env(true, disk);
    QStringList shown;
    QObject receiver;
    QObject::connect(&AppNotices::instance(), &AppNotices::errorShown, &receiver, [&](const QString &message) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        shown += message;
    });

    env.prefs().setString(QStringLiteral("phone"), QStringLiteral("+15555550100"));
    env.prefs().flush();
    EXPECT_TRUE(shown.isEmpty()); // the save thread only posts it
    processEvents();
    EXPECT_EQ(shown, QStringList { QStringLiteral("Settings could not be saved: Permission denied") });

    env.prefs().setBool(QStringLiteral("onboarding_shown"), true);
    env.prefs().flush();
    processEvents();
    EXPECT_EQ(shown.size(), 1);
}
