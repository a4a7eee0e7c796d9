#pragma once

#include "api_test_context.h"

// An ApiTestContext whose server also plays the IP-geolocation service, at "/geolocation" below its
// prefix (scripted like any other route).
class AuthTestContext : public ApiTestContext
{
public:
    AuthTestContext()
        : m_geolocation("ORVANTIS_IP_GEOLOCATION_URL", (server.baseUrl() + QStringLiteral("/geolocation")).toUtf8())
    {
    }

private:
    ScopedEnvironmentVariable m_geolocation;
};
