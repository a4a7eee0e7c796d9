/*
 * Tests the demo server's routing through the app's ApiClient: the version route's payload, the
 * not-found error for an unknown route, a pattern route that captures one percent-encoded segment,
 * and that every fixture file parses. identity hands the response data through unchanged, so the
 * tests inspect the raw JSON.
 */
#include "tools/demo_server/demo_server.h"

#include "app/services/api/api_client.h"
#include "app/services/api/api_exception.h"
#include "app/services/api/api_url.h"
#include "support/await_task.h"
#include "tools/demo_fixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{
Json identity(const Json &data)
{
    return data;
}
} // namespace

TEST(DemoServer, AnswersTheAppVersionInTheServerEnvelope)
{
    DemoFixture demo;
    const Json versions = awaitTask(ApiClient::instance().get(QStringLiteral("/app/version"), identity));
    // The running build is the latest, so the updater stays quiet against the demo server.
    EXPECT_EQ(versions.at("appVersion"), Environment::instance().packageInfo().version.toStdString());
    // Only the type of the platform entry is checked, not its value.
    EXPECT_TRUE(versions.at("win").is_string());
}

TEST(DemoServer, UnknownRoutesAreNotFoundErrors)
{
    DemoFixture demo;
    try {
        awaitTask(ApiClient::instance().get(QStringLiteral("/no/such/route"), identity));
        FAIL() << "expected an ApiException";
    } catch (const ApiException &error) {
        // The error text names both the method and the path that found no route.
        EXPECT_EQ(error.toString(), "ApiException: [NOT_FOUND] No route for GET /no/such/route (HTTP 404)");
    }
}

TEST(DemoServer, PatternSegmentsCaptureOneDecodedSegment)
{
    DemoFixture demo;
    // The :ticker pattern matches one path segment. The handler echoes the captured param and the
    // parsed JSON body.
    demo.server.route("POST", QStringLiteral("/companies/:ticker/notes"), [](const DemoServer::Request &request) {
        return DemoServer::Reply::data(
            { { "ticker", request.params.value(QStringLiteral("ticker")).toStdString() }, { "echo", request.json() } });
    });
    // ApiUrl::segment encodes the slash in BRK/B, so the path keeps one segment there. The reply
    // shows the server captured it whole and decoded it back to BRK/B.
    const Json reply = awaitTask(ApiClient::instance().post(
        QStringLiteral("/companies/") + ApiUrl::segment(QStringLiteral("BRK/B")) + QStringLiteral("/notes"),
        identity,
        Json { { "text", "hold" } }));
    EXPECT_EQ(reply, Json({ { "ticker", "BRK/B" }, { "echo", { { "text", "hold" } } } }));
}

TEST(DemoServer, EveryFixtureIsJson)
{
    // This test needs no DemoFixture. It builds its own server on the fixture directory and only
    // reads fixtures through it.
    const DemoServer server { QStringLiteral(ORVANTIS_DEMO_FIXTURES_DIR) };
    const QStringList files = QDir(QStringLiteral(ORVANTIS_DEMO_FIXTURES_DIR)).entryList({ QStringLiteral("*.json") });
    EXPECT_FALSE(files.isEmpty());
    for (const QString &file : files)
        EXPECT_NO_THROW(server.fixture(file)) << file.toStdString();
}
