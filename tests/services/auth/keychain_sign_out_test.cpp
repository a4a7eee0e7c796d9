#include "app/services/auth/auth_service.h"
#include "app/services/user/user_storage_helper.h"
#include "app/utils/keychain_secure_store.h"
#include "app/utils/token_storage.h"
#include "app/utils/user_preference_keys.h"
#include "support/api_test_context.h"
#include "support/await_task.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{
// The platform keychain under a service name of the tests' own, whose entries nothing else reads. This
// machine may have no keychain backend at all, one that fails, or one that works: in each case every
// call must end within the job limit.
class TestKeychain
{
public:
    TestKeychain()
        : m_previous(SecureStore::replaceInstance(
            std::make_unique<KeychainSecureStore>(QStringLiteral("Orvantis tests"), 300ms)))
    {
    }
    ~TestKeychain() { SecureStore::replaceInstance(std::move(m_previous)); }

private:
    std::unique_ptr<SecureStore> m_previous;
};
} // namespace

// Deleting the token once waited for ever when no keychain backend answered and nothing had been
// written in the session; sign-out and clearing the user's data waited with it.
TEST(KeychainSignOut, SignOutAndClearingCompleteWithoutAKeychain)
{
    ApiTestContext api;
    api.server.on("POST", "/auth/logout", TestServer::Reply::data(Json::object()));
    TestKeychain keychain;
    api.environment.prefs().setString(UserPreferenceKeys::lastLoginMethod, QStringLiteral("phone"));

    awaitTask(SecureStorageTokenStorage().deleteToken());
    EXPECT_FALSE(SecureStorageTokenStorage::hasToken());
    EXPECT_TRUE(awaitTask(AuthService::instance().signOut()));
    awaitTask(UserStorageHelper::clearUserData());
    EXPECT_FALSE(api.environment.prefs().containsKey(UserPreferenceKeys::lastLoginMethod));
}
