#pragma once

#include "app/services/auth/auth_service.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "tools/demo_server/demo_server.h"
#include "tools/demo_server/routes/routes.h"

#include <memory>
#include <optional>

// The demo server with all its routes on a loopback port, and the client pointed at it.
struct DemoFixture {
    ApiTestContext api;
    DemoServer server { QStringLiteral(ORVANTIS_DEMO_FIXTURES_DIR) };
    std::unique_ptr<ScopedEnvironmentVariable> baseUrl;

    DemoFixture()
    {
        addAllRoutes(server);
        const quint16 port = server.listen(QHostAddress::LocalHost, 0);
        baseUrl = std::make_unique<ScopedEnvironmentVariable>(
            "ORVANTIS_API_BASE_URL", "http://127.0.0.1:" + QByteArray::number(port) + DemoServer::apiPrefix);
    }
};

// Signs in to the demo server through the service calls that the sign-in screens make and stores the
// session; the verification answer, or nothing when a step is refused.
inline std::optional<Json> signInToDemo(const QString &phone, const QString &code)
{
    AuthService &auth = AuthService::instance();
    if (!awaitTask(auth.sendPhoneVerification(phone)))
        return std::nullopt;
    auto session = awaitTask(auth.verifyPhoneCode(code, phone));
    if (session)
        awaitTask(auth.saveSession(*session));
    return session;
}
