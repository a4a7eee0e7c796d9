#include "app/core/api_config.h"

#include "support/scoped_environment_variable.h"

#include <gtest/gtest.h>

// Checks that the base URL comes from ORVANTIS_API_BASE_URL with any trailing slash removed, and
// falls back to a localhost address when the variable is unset.
TEST(ApiConfig, BaseUrlIsASettingWithoutTrailingSlash)
{
    {
        ScopedEnvironmentVariable unset("ORVANTIS_API_BASE_URL", QByteArray());
        EXPECT_EQ(ApiConfig::instance().baseUrl(), QStringLiteral("http://localhost:3000/api/v2"));
    }
    ScopedEnvironmentVariable local("ORVANTIS_API_BASE_URL", "http://127.0.0.1:8080/api/v2/");
    EXPECT_EQ(ApiConfig::instance().baseUrl(), QStringLiteral("http://127.0.0.1:8080/api/v2"));
}
