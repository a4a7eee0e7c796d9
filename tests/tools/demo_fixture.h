#pragma once

#include "support/api_test_context.h"
#include "tools/demo_server/demo_server.h"
#include "tools/demo_server/routes/routes.h"

#include <memory>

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
