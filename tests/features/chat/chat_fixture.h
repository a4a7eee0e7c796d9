#pragma once

#include "app/core/json.h"
#include "app/models/user/user.h"
#include "app/services/user/user_storage_helper.h"
#include "app/utils/crash_reporter.h"
#include "support/api_test_context.h"
#include "support/scoped_environment_variable.h"
#include "support/test_server.h"

#include <chrono>

// A chat test's world: an initialised environment with an empty secure store, and the AI chat service
// on a local server of its own that the setting points at. Requests are limited to `responseLimit`.
struct ChatFixture {
    explicit ChatFixture(std::chrono::milliseconds responseLimit = waitLimit)
        : api(responseLimit)
    {
        CrashReporter::instance().clearReports();
    }

    // Keeps a signed-in user on this machine as sign-in does.
    static void keepUser(const Json &fields)
    {
        Json json {
            { "id", "u1" }, { "createdAt", "2023-01-02T03:04:05.000Z" }, { "updatedAt", "2023-01-02T03:04:05.000Z" }
        };
        json.update(fields);
        UserStorageHelper::writeUser(User::fromJson(json));
    }

    QList<TestServer::Request> chatRequests() const { return aiServer.requests("POST", "/ai/chat"); }

    ApiTestContext api;
    TestServer aiServer { QStringLiteral("/assistant") };
    ScopedEnvironmentVariable baseUrl { "ORVANTIS_AI_CHAT_BASE_URL", aiServer.baseUrl().toUtf8() };
    ScopedEnvironmentVariable imageUrl { "ORVANTIS_AI_USER_IMAGE_URL", "https://example.test/orvantis-ai.png" };
};
