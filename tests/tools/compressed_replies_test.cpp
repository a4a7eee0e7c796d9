// Large replies travel gzipped: the demo server compresses when the client accepts it, and the app's
// network layer asks for it and inflates it by itself (Qt adds "Accept-Encoding" unless a caller sets it).
#include "app/models/trading/option/option_chain_model.h"
#include "app/services/api/api_client.h"
#include "support/api_test_context.h"
#include "support/await_api_exception.h"
#include "support/await_task.h"
#include "tools/demo_fixture.h"
#include "tools/demo_server/gzip_body.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <zlib.h>

namespace
{

QByteArray gunzip(const QByteArray &data)
{
    z_stream stream {};
    if (inflateInit2(&stream, 15 + 16) != Z_OK)
        return {};
    QByteArray out;
    char buffer[1 << 16];
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

struct Fetched {
    QByteArray body;
    QByteArray contentEncoding;
};

// A GET with the Accept-Encoding set by hand, so that Qt hands over the body as it came.
Fetched fetch(const QString &url, const QByteArray &acceptEncoding)
{
    QNetworkAccessManager network;
    QNetworkRequest request { QUrl(url) };
    request.setRawHeader("Accept-Encoding", acceptEncoding);
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(waitLimit, &loop, &QEventLoop::quit);
    loop.exec();
    if (!reply->isFinished())
        throw TaskTimeout();
    return { reply->readAll(), reply->rawHeader("Content-Encoding") };
}

OptionChain readChain(const Json &data)
{
    return OptionChain::fromJson(data);
}

} // namespace

TEST(GzipBody, AcceptedCodings)
{
    const struct {
        const char *header;
        bool accepted;
    } cases[] = {
        { "gzip", true },
        { "gzip, deflate", true },
        { "deflate, br", false },
        { "", false },
        { "identity", false },
        { "gzip;q=0", false },
        { "GZIP; q=0.5", true },
        { "br, gzip;q=0.8", true },
        { "x-gzip", true },
        { "*", true },
        { "*;q=0", false },
        { "gzip;q=0, *", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(GzipBody::accepted(c.header), c.accepted) << c.header;
}

// The app's client asks for gzip on its own and reads a compressed reply as the plain one.
TEST(CompressedReplies, TheAppAsksForGzipAndInflatesIt)
{
    ApiTestContext api;
    const Json data = { { "ticker", "AAPL" }, { "note", std::string(4000, 'x') } };
    const QByteArray envelope = QByteArray::fromStdString(Json({ { "success", true }, { "data", data } }).dump());
    api.server.on("GET",
        "/companies/AAPL",
        TestServer::Reply::text(200, GzipBody::compress(envelope), "application/json")
            .withHeader("Content-Encoding", "gzip"));
    const Json read = awaitTask(
        ApiClient::instance().get(QStringLiteral("/companies/AAPL"), [](const Json &value) { return value; }));
    EXPECT_EQ(read, data);
    EXPECT_TRUE(api.server.requests().last().header("Accept-Encoding").contains("gzip"));
}

// The reply-size limit holds for what the body inflates to: a few hundred compressed bytes that grow
// beyond it fail like any reply that is too large.
TEST(CompressedReplies, TheSizeLimitCountsTheInflatedBody)
{
    ApiTestContext api;
    ScopedEnvironmentVariable limit("ORVANTIS_MAX_RESPONSE_BYTES", "100000");
    const QByteArray envelope
        = QByteArray::fromStdString(Json({ { "success", true }, { "data", std::string(200'000, 'x') } }).dump());
    const QByteArray compressed = GzipBody::compress(envelope);
    ASSERT_LT(compressed.size(), 1000);
    api.server.on("GET",
        "/market/packed",
        TestServer::Reply::text(200, compressed, "application/json").withHeader("Content-Encoding", "gzip"));
    const ApiException error = awaitApiException(
        ApiClient::instance().get(QStringLiteral("/market/packed"), [](const Json &value) { return value; }));
    EXPECT_EQ(error.toString(), "ApiException: [RESPONSE_TOO_LARGE] Response too large");
}

// A chain reply goes out gzipped to a client that accepts it, a seventh of its plain size, and reads the
// same; a small reply and a client that does not accept gzip get the plain bytes.
TEST(CompressedReplies, TheDemoServerSendsChainsCompressed)
{
    DemoFixture demo;
    const QString base = qEnvironmentVariable("ORVANTIS_API_BASE_URL");
    const QString chainUrl = base + QStringLiteral("/options/chains/AAPL?includeGreeks=true");
    const Fetched plain = fetch(chainUrl, "identity");
    const Fetched compressed = fetch(chainUrl, "gzip, deflate");
    EXPECT_TRUE(plain.contentEncoding.isEmpty());
    EXPECT_EQ(compressed.contentEncoding, "gzip");
    std::cout << "chain reply: " << plain.body.size() << " bytes plain, " << compressed.body.size()
              << " bytes gzipped\n";
    EXPECT_LT(compressed.body.size() * 5, plain.body.size());
    EXPECT_EQ(gunzip(compressed.body), plain.body);

    // The app's own request, inflated by its network layer, reads the chain of the plain bytes.
    const OptionChain viaApp = awaitTask(ApiClient::instance().get(
        QStringLiteral("/options/chains/AAPL"), readChain, Json { { "includeGreeks", "true" } }));
    const OptionChain fromPlain = OptionChain::fromJson(Json::parse(plain.body.toStdString()).at("data"));
    ASSERT_EQ(viaApp.expirations().size(), fromPlain.expirations().size());
    for (size_t i = 0; i < viaApp.expirations().size(); ++i) {
        for (const OptionChainSide &side : viaApp.expirations()[i].sides) {
            const OptionChainSide *other = fromPlain.expirations()[i].side(side.name());
            ASSERT_TRUE(other);
            ASSERT_EQ(side.options().size(), other->options().size());
            for (size_t k = 0; k < side.options().size(); ++k)
                EXPECT_EQ(side.options()[k].toJson(), other->options()[k].toJson());
        }
    }

    const Fetched small = fetch(base + QStringLiteral("/options/chains/NOPE"), "gzip");
    EXPECT_TRUE(small.contentEncoding.isEmpty());
    EXPECT_TRUE(Json::parse(small.body.toStdString(), nullptr, false).is_object());
}
