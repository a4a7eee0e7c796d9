#include "api_test_context.h"

#include "app/services/api/request_activity.h"
#include "app/services/auth/auth_service.h"
#include "app/utils/token_storage.h"

#include "await_task.h"

#include <gtest/gtest.h>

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
    // A request still under way (a closed holder's, one left unanswered on purpose) ends here. Left to
    // run on, it would outlive this test's timing and server: after a real wait it would retry against
    // whatever server a later test runs, which would count it and answer it from its own script. So the
    // server stops answering and the client is sent to a closed port, where every attempt fails at
    // once; a request that even so does not end is kept alive by the test itself.
    server.close();
    const ScopedEnvironmentVariable nowhere(
        "ORVANTIS_API_BASE_URL", "http://127.0.0.1:" + QByteArray::number(TestServer::closedPort()));
    try {
        awaitRequestsEnded();
    } catch (const TaskTimeout &) {
        ADD_FAILURE() << RequestActivity::pending() << " requests still under way when the test ended";
    }
    AuthService::instance().forgetCodeRequests();
    ApiClient::instance().setTiming(m_previousTiming);
    SecureStore::replaceInstance(std::move(m_previousStore));
}

void awaitRequestsEnded(std::chrono::milliseconds timeout)
{
    awaitCondition([] { return RequestActivity::pending() == 0; }, timeout);
}

void ApiTestContext::setToken(const QString &token)
{
    awaitTask(SecureStorageTokenStorage().saveToken(token));
}
