#pragma once

#include "app/services/api/api_client.h"
#include "await_task.h"
#include "memory_secure_store.h"
#include "scoped_environment_variable.h"
#include "test_environment.h"
#include "test_server.h"

#include <chrono>
#include <memory>
#include <vector>

// Everything a test of server access needs, put back when it goes away: an initialised environment,
// a scripted TestServer that ApiClient::instance() talks to, an empty in-memory secure store, and
// waits between attempts that return at once and are recorded.
//
//     ApiTestContext api;
//     api.setToken("t-1");
//     api.server.on("GET", "/users/me", TestServer::Reply::data(userJson));
//     User user = awaitTask(UserService().getMe());
class ApiTestContext
{
public:
    // responseLimit: the time limit of one attempt (shorten it to test time-outs quickly). By default it is
    // the tests' wait limit: as elsewhere, only a hang should reach it.
    explicit ApiTestContext(std::chrono::milliseconds responseLimit = waitLimit);
    ~ApiTestContext();
    ApiTestContext(const ApiTestContext &) = delete;
    ApiTestContext &operator=(const ApiTestContext &) = delete;

    TestEnvironment environment;
    TestServer server;

    MemorySecureStore &secureStore() { return *m_store; }
    // Stores the access token as sign-in does.
    void setToken(const QString &token);
    // The waits the client asked for between attempts, in order.
    const std::vector<std::chrono::milliseconds> &waits() const { return *m_waits; }

private:
    ScopedEnvironmentVariable m_baseUrl;
    MemorySecureStore *m_store;
    std::unique_ptr<SecureStore> m_previousStore;
    std::shared_ptr<std::vector<std::chrono::milliseconds>> m_waits;
    ApiClient::Timing m_previousTiming;
};

// Runs the event loop until no server request of the process is under way: each has been answered or
// has failed, and its result has been handed on (to nobody, when its holder has gone).
void awaitRequestsEnded(std::chrono::milliseconds timeout = waitLimit);
