/*
 * Checks that FirebaseCore accepts one default app and refuses a second with a core/duplicate-app
 * error, and that options with no projectId are refused and leave it uninitialised. Each test
 * calls resetForTesting first, so a default app left by another test does not affect it.
 */
#include "app/utils/firebase_core.h"

#include "app/core/errors.h"
#include "support/await_task.h"

#include <gtest/gtest.h>

TEST(FirebaseCore, TheDefaultAppIsInitialisedOnce)
{
    FirebaseCore &core = FirebaseCore::instance();
    core.resetForTesting();
    awaitTask(core.initializeApp(AppSettings::firebaseOptions()));
    EXPECT_TRUE(core.isInitialized());
    try {
        awaitTask(core.initializeApp(AppSettings::firebaseOptions()));
        FAIL() << "a second default app must be refused";
    } catch (const PlainException &error) {
        EXPECT_STREQ(error.what(), "[core/duplicate-app] A Firebase App named \"[DEFAULT]\" already exists");
    }
    // Reset again so that later tests do not find the default app still there.
    core.resetForTesting();
}

TEST(FirebaseCore, OptionsWithoutAProjectAreRefused)
{
    FirebaseCore &core = FirebaseCore::instance();
    core.resetForTesting();
    FirebaseOptions options = AppSettings::firebaseOptions();
    options.projectId.clear();
    EXPECT_THROW(awaitTask(core.initializeApp(options)), PlainException);
    EXPECT_FALSE(core.isInitialized());
}
