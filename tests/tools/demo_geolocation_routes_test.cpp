/*
 * Points the sign-in screen's country lookup at the demo server's geolocation route and checks
 * that it reads US, then whatever ORVANTIS_DEMO_COUNTRY overrides it to.
 */
#include "app/features/auth/services/login_service.h"
#include "tools/demo_fixture.h"

#include <gtest/gtest.h>

TEST(DemoGeolocation, TheSignInScreenReadsTheDemoCountry)
{
    DemoFixture demo;
    ScopedEnvironmentVariable geolocation(
        "ORVANTIS_IP_GEOLOCATION_URL", qgetenv("ORVANTIS_API_BASE_URL") + QByteArray("/geolocation"));
    LoginService service;
    EXPECT_EQ(awaitTask(service.detectCountry()), QStringLiteral("US"));

    ScopedEnvironmentVariable country("ORVANTIS_DEMO_COUNTRY", "DE");
    EXPECT_EQ(awaitTask(service.detectCountry()), QStringLiteral("DE"));
}
