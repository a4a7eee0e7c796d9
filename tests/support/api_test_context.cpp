#include "api_test_context.h"

#include "app/services/api/request_activity.h"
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
    // A request still under way (a closed holder's, say) would otherwise fail against the stopped server
    // and retry, after a real wait, against the next test's server.
    try {
        awaitCondition([] { return RequestActivity::pending() == 0; }, std::chrono::seconds(1));
    } catch (const TaskTimeout &) {
        // A request the test left unanswered on purpose; it ends with the server.
    }
    AuthService::instance().forgetCodeRequests();
    ApiClient::instance().setTiming(m_previousTiming);
    SecureStore::replaceInstance(std::move(m_previousStore));
}

void ApiTestContext::setToken(const QString &token)
{
    awaitTask(SecureStorageTokenStorage().saveToken(token));
}
