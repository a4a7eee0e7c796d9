/*
 * Tests httpTransfer against local test servers: which redirects a request follows, and how TLS
 * trust decides whether a request is ever sent. exchangeWith sends one request with the shared
 * waitLimit, and transferFailure awaits a task that should fail and returns its TransferFailure.
 */
#include "app/services/api/http_transfer.h"

#include "support/await_api_exception.h"
#include "support/await_task.h"
#include "support/loopback_certificate.h"
#include "support/test_server.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
QCoro::Task<HttpResponse> exchangeWith(
    const QByteArray &verb, const QString &url, std::optional<QByteArray> body = std::nullopt)
{
    return httpTransfer(verb, QUrl(url), {}, std::move(body), waitLimit);
}

TransferFailure transferFailure(QCoro::Task<HttpResponse> task)
{
    // If the task succeeds, awaitFailure gets this Stopped failure reading "no failure", so the
    // check that follows shows what went wrong.
    return awaitFailure(std::move(task), TransferFailure(TransferFailure::Kind::Stopped, true, "no failure"));
}
} // namespace

// A GET follows a redirect within its origin, relative or not; a change, or a GET sent to another origin,
// gets the redirect itself as its answer.
TEST(HttpTransfer, FollowsAGetsRedirectsWithinItsOriginOnly)
{
    TestServer server;
    TestServer elsewhere;
    server.on("GET", "/old", Reply::text(301, {}).withHeader("Location", "new?page=2"));
    server.on("GET", "/new", Reply::text(200, "moved here"));
    server.on("POST", "/old", Reply::text(307, {}).withHeader("Location", "new"));
    server.on(
        "GET", "/away", Reply::text(302, {}).withHeader("Location", QString(elsewhere.baseUrl() + "/new").toUtf8()));
    elsewhere.on("GET", "/new", Reply::text(200, "elsewhere"));

    // The relative Location "new?page=2" resolves against /old to /new with the query page=2.
    // requestUrl still names the first URL, not the one that answered.
    const HttpResponse followed = awaitTask(exchangeWith("GET", server.baseUrl() + "/old"));
    EXPECT_EQ(followed.statusCode, 200);
    EXPECT_EQ(followed.body, "moved here");
    EXPECT_EQ(followed.requestUrl, QUrl(server.baseUrl() + "/old"));
    EXPECT_EQ(server.requests("GET", "/new").value(0).query, "page=2");
    // A POST gets its 307 back unfollowed, and a GET sent away to another origin gets its 302.
    EXPECT_EQ(awaitTask(exchangeWith("POST", server.baseUrl() + "/old", "change")).statusCode, 307);
    EXPECT_EQ(awaitTask(exchangeWith("GET", server.baseUrl() + "/away")).statusCode, 302);
    // Neither redirect was followed: nothing reached POST /new or the other server.
    EXPECT_EQ(server.requests("POST", "/new").size() + elsewhere.requests().size(), 0);
}

// Over TLS the exchange reads as over plain TCP, a cut reply included; a server that the client does not
// trust never gets the request, so that a change may be sent again.
TEST(HttpTransfer, SpeaksTlsToATrustedServerOnly)
{
    const LoopbackCertificate loopback;
    ASSERT_FALSE(loopback.certificate.isNull());
    ASSERT_FALSE(loopback.key.isNull());
    TestServer server(QStringLiteral("/api/v2"), loopback.certificate, loopback.key);
    server.on("GET", "/whole", Reply::text(200, QByteArray(300'000, 'x')).inChunks(64 * 1024));
    server.on("GET", "/cut", Reply::text(200, QByteArray(300'000, 'x')).inChunks(64 * 1024).cutOff(128 * 1024));
    server.on("POST", "/change", Reply::text(200, "done"));

    // Sent before the certificate is trusted: the handshake fails, reachedServer is false and the
    // server records nothing, so this POST may be sent again.
    const TransferFailure untrusted = transferFailure(exchangeWith("POST", server.baseUrl() + "/change", "once"));
    EXPECT_EQ(untrusted.kind(), TransferFailure::Kind::Handshake) << untrusted.what();
    EXPECT_STREQ(untrusted.what(), "The certificate is self-signed, and untrusted");
    EXPECT_FALSE(untrusted.reachedServer());
    EXPECT_TRUE(server.requests().isEmpty());

    // From here on the same server is accepted; the same POST that was refused above now gets its
    // answer.
    const TrustedCertificate trusted(loopback.certificate);
    EXPECT_EQ(awaitTask(exchangeWith("GET", server.baseUrl() + "/whole")).body, QByteArray(300'000, 'x'));
    // The cut at 128 KB falls at the end of the second 64 KB chunk, yet over TLS too it must end
    // Incomplete.
    EXPECT_EQ(
        transferFailure(exchangeWith("GET", server.baseUrl() + "/cut")).kind(), TransferFailure::Kind::Incomplete);
    EXPECT_EQ(awaitTask(exchangeWith("POST", server.baseUrl() + "/change", "once")).body, "done");
}
