#include "app/utils/token_storage.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"

#include <gtest/gtest.h>

using Reply = TestServer::Reply;

namespace
{
const QString key = QStringLiteral("user_access_token_nodejs");
} // namespace

TEST(SecureStorageTokenStorage, MovesALegacyTokenFromThePreferencesIntoTheSecureStore)
{
    ApiTestContext api;
    api.environment.prefs().setString(key, QStringLiteral("legacy-token"));
    EXPECT_FALSE(SecureStorageTokenStorage::hasToken());

    EXPECT_EQ(awaitTask(SecureStorageTokenStorage().getToken()), QStringLiteral("legacy-token"));
    EXPECT_EQ(api.secureStore().entries.value(key), QStringLiteral("legacy-token"));
    EXPECT_FALSE(api.environment.prefs().containsKey(key));
    EXPECT_TRUE(SecureStorageTokenStorage::hasToken());

    // The next request carries the moved token.
    api.server.on("GET", "/users/me", Reply::data({ { "id", "u-1" } }));
    awaitTask(ApiClient::instance().get(QStringLiteral("/users/me"), [](const Json &data) { return data; }));
    EXPECT_EQ(api.server.requests().last().header("Authorization"), "Bearer legacy-token");
}

TEST(SecureStorageTokenStorage, TheSecureEntryWinsAndTheLegacyCopyGoes)
{
    ApiTestContext api;
    api.secureStore().entries.insert(key, QStringLiteral("current"));
    api.environment.prefs().setString(key, QStringLiteral("old"));
    EXPECT_EQ(awaitTask(SecureStorageTokenStorage().getToken()), QStringLiteral("current"));
    EXPECT_FALSE(api.environment.prefs().containsKey(key));
    EXPECT_EQ(api.secureStore().entries.value(key), QStringLiteral("current"));
}

// A token in clear never stays in the preference file: where the keychain cannot be read it is used for
// the session (the store keeps writes in memory); where the store takes nothing it is dropped, and the
// user signs in again. Nothing is logged either way.
TEST(SecureStorageTokenStorage, TheLegacyCopyLeavesThePreferencesEvenWithoutAWorkingKeychain)
{
    struct Case {
        const char *name;
        bool readsFail;
        bool everythingFails;
        std::optional<QString> token;
    };
    const Case cases[] = {
        { "unreadable keychain", true, false, QStringLiteral("legacy-token") },
        { "no store at all", false, true, std::nullopt },
    };
    for (const Case &c : cases) {
        ApiTestContext api;
        api.environment.prefs().setString(key, QStringLiteral("legacy-token"));
        api.secureStore().failingReads = c.readsFail;
        api.secureStore().failing = c.everythingFails;
        ConsoleCapture console;
        EXPECT_EQ(awaitTask(SecureStorageTokenStorage().getToken()), c.token) << c.name;
        EXPECT_FALSE(api.environment.prefs().containsKey(key)) << c.name;
        EXPECT_EQ(SecureStorageTokenStorage::hasToken(), c.token.has_value()) << c.name;
        EXPECT_TRUE(console.lines().isEmpty()) << c.name;
    }
    // A legacy entry that is not even text goes too.
    ApiTestContext api;
    api.environment.prefs().setBool(key, true);
    EXPECT_EQ(awaitTask(SecureStorageTokenStorage().getToken()), std::nullopt);
    EXPECT_FALSE(api.environment.prefs().containsKey(key));
}

TEST(SecureStorageTokenStorage, NoTokenAnywhereIsNone)
{
    ApiTestContext api;
    EXPECT_EQ(awaitTask(SecureStorageTokenStorage().getToken()), std::nullopt);
    TestEnvironment notInitialized(false); // the legacy lookup cannot read the preferences
    EXPECT_EQ(awaitTask(SecureStorageTokenStorage().getToken()), std::nullopt);
}

TEST(SecureStorageTokenStorage, TheLoginCheckFollowsEveryWriteAndDelete)
{
    ApiTestContext api;
    SecureStorageTokenStorage storage;
    awaitTask(storage.saveToken(QStringLiteral("t-1")));
    EXPECT_TRUE(SecureStorageTokenStorage::hasToken());
    EXPECT_EQ(api.secureStore().entries.value(key), QStringLiteral("t-1"));

    awaitTask(storage.deleteToken());
    EXPECT_FALSE(SecureStorageTokenStorage::hasToken());
    EXPECT_FALSE(api.secureStore().entries.contains(key));

    // A failed delete leaves the token, and the check says so.
    awaitTask(storage.saveToken(QStringLiteral("t-2")));
    api.secureStore().failing = true;
    EXPECT_THROW(awaitTask(storage.deleteToken()), std::runtime_error);
    EXPECT_TRUE(SecureStorageTokenStorage::hasToken());
}
