#include "api_test_context.h"

#include "app/services/auth/auth_service.h"
#include "app/utils/token_storage.h"

#include "await_task.h"

namespace
{
QCoro::Task<void> noWait()
{
    co_return;
}
} // namespace

ApiTestContext::ApiTestContext(std::chrono::milliseconds responseLimit)
    : m_baseUrl("ORVANTIS_API_BASE_URL", server.baseUrl().toUtf8())
    , m_store(new MemorySecureStore)
    , m_previousStore(SecureStore::replaceInstance(std::unique_ptr<SecureStore>(m_store)))
    , m_waits(std::make_shared<std::vector<std::chrono::milliseconds>>())
    , m_previousTiming(ApiClient::instance().timing())
{
    const auto waits = m_waits;
    ApiClient::instance().setTiming({ responseLimit, [waits](std::chrono::milliseconds wait) {
                                         waits->push_back(wait);
                                         return noWait();
                                     } });
    // A code that an earlier test had sent is no code of this one's server.
    AuthService::instance().forgetCodeRequests();
}

ApiTestContext::~ApiTestContext()
{
    AuthService::instance().forgetCodeRequests();
    ApiClient::instance().setTiming(m_previousTiming);
    SecureStore::replaceInstance(std::move(m_previousStore));
}

void ApiTestContext::setToken(const QString &token)
{
    awaitTask(SecureStorageTokenStorage().saveToken(token));
}
