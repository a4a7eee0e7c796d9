#include "app/core/errors.h"
#include "app/core/json_reader.h"
#include "app/models/common/record_fields.h"
#include "app/services/api/api_client.h"
#include "app/services/api/api_exception.h"
#include "app/services/api/api_response.h"
#include "app/services/company/company_service.h"
#include "app/services/social/social_service.h"
#include "app/utils/crash_reporter.h"
#include "support/api_readings.h"
#include "support/api_test_context.h"
#include "support/await_api_exception.h"
#include "support/loopback_certificate.h"
#include "support/scoped_environment_variable.h"

#include <QThread>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace std::chrono_literals;

using Reply = TestServer::Reply;

namespace
{
QByteArray openedArrays(int depth)
{
    return QByteArray(depth, '[');
}

// The envelope {"success": true, "data": {"tradeData": {"a": {"a": ... {}}}}} with `depth` levels in all.
QByteArray deepEnvelope(int depth)
{
    QByteArray text = R"({"success": true, "data": {"tradeData": )";
    for (int level = 3; level < depth; ++level)
        text += R"({"a": )";
    text += "{}";
    text += QByteArray(depth - 3, '}');
    return text + "}}";
}

// Runs work on a thread whose stack is 1 MB, the main thread's stack on Windows.
void onSmallStack(const std::function<void()> &work)
{
    std::unique_ptr<QThread> thread(QThread::create(work));
    thread->setStackSize(1024 * 1024);
    thread->start();
    ASSERT_TRUE(thread->wait(60'000));
}

std::string readFailure(const QByteArray &body)
{
    try {
        readApiResponse({ 200, body, "application/json", {} }, [](const Json &) {});
    } catch (const ApiException &error) {
        return error.toString();
    }
    return "no error";
}
} // namespace

// A reply nesting its data tens of thousands of levels deep once overflowed the stack on the way through
// the envelope and the readers; it must end as a parse error like any other unreadable reply.
TEST(HostileReplies, DeepNestingIsAParseError)
{
    ApiTestContext api;
    api.server.on("GET", "/companies/AAPL", Reply::text(200, openedArrays(100'000), "application/json"));
    api.server.on("GET", "/companies/MSFT", Reply::text(200, openedArrays(1'000'000), "application/json"));
    api.server.on("GET", "/trades", Reply::text(200, deepEnvelope(100'000), "application/json"));
    for (const Reading reading : readings) {
        for (const char *path : { "/companies/AAPL", "/companies/MSFT", "/trades" }) {
            const ApiException error = awaitApiException(getWith(reading, QString::fromLatin1(path)));
            EXPECT_EQ(error.toString(), "ApiException: [PARSE_ERROR] Failed to parse response (HTTP 200)")
                << path << " read " << int(reading);
        }
    }
}

TEST(HostileReplies, DeepNestingFailsCleanlyOnASmallStack)
{
    std::string deepArrays, deeperArrays, deepData;
    Json deepest;
    onSmallStack([&] {
        deepArrays = readFailure(openedArrays(100'000));
        deeperArrays = readFailure(openedArrays(1'000'000));
        deepData = readFailure(deepEnvelope(100'000));
        // The deepest data accepted goes through the readers' copy, comparison and dump on that stack too.
        readApiResponse({ 200, deepEnvelope(JsonReader::maxDepth), "application/json", {} }, [&](const Json &data) {
            deepest = RecordFields::objectValue(data, "tradeData");
            EXPECT_EQ(deepest, data.at("tradeData"));
            EXPECT_EQ(JsonReader::parse(deepest.dump()), deepest);
        });
    });
    const std::string parseError = "ApiException: [PARSE_ERROR] Failed to parse response (HTTP 200)";
    EXPECT_EQ(deepArrays, parseError);
    EXPECT_EQ(deeperArrays, parseError);
    EXPECT_EQ(deepData, parseError);
    std::string expected;
    for (int level = 3; level < JsonReader::maxDepth; ++level)
        expected += R"({"a":)";
    EXPECT_EQ(deepest.dump(), expected + "{}" + std::string(JsonReader::maxDepth - 3, '}'));
}

TEST(HostileReplies, AReplyBeyondTheSizeLimitFailsAtOnce)
{
    ApiTestContext api;
    ScopedEnvironmentVariable limit("ORVANTIS_MAX_RESPONSE_BYTES", "1000");
    api.server.on("GET", "/market/small", Reply::data(std::string(900, 'x')));
    api.server.on("GET", "/market/large", Reply::data(std::string(1000, 'x')));
    api.server.on(
        "GET", "/market/trickled", Reply::data(std::string(5000, 'x')).trickled(10, std::chrono::milliseconds(5)));

    for (const Reading reading : readings) {
        EXPECT_EQ(awaitTask(getWith(reading, QStringLiteral("/market/small"))), std::string(900, 'x'));
        for (const char *path : { "/market/large", "/market/trickled" }) {
            const qsizetype sent = api.server.requests("GET", QString::fromLatin1(path)).size();
            const ApiException error = awaitApiException(getWith(reading, QString::fromLatin1(path)));
            EXPECT_EQ(error.toString(), "ApiException: [RESPONSE_TOO_LARGE] Response too large")
                << path << " read " << int(reading);
            // The same reply would come again: no retry.
            EXPECT_EQ(api.server.requests("GET", QString::fromLatin1(path)).size(), sent + 1) << path;
        }
    }
}

// "0 1 2 3 ..." up to at least `bytes` characters: a text in which a lost, doubled or misplaced piece shows.
std::string countingText(size_t bytes)
{
    std::string text;
    for (int i = 0; text.size() < bytes; ++i)
        text += std::to_string(i) + ' ';
    return text;
}

// A body without a length is kept in blocks as it comes and joined once whole: however its chunks fall,
// several blocks' worth is read whole and in order, and one beyond the size limit is refused at once, as an
// announced one is.
TEST(HostileReplies, AChunkedReplyIsReadWholeOrRefusedBeyondTheSizeLimit)
{
    ApiTestContext api;
    ScopedEnvironmentVariable limit("ORVANTIS_MAX_RESPONSE_BYTES", QByteArray::number(3 * 1024 * 1024));
    const std::string text = countingText(2'500'000);
    const struct {
        const char *path;
        qsizetype chunkBytes;
    } shapes[] = {
        { "/market/chunks", 40'000 }, { "/market/largeChunks", 1024 * 1024 + 1 }, { "/market/oneChunk", 3'000'000 }
    };
    for (const auto &shape : shapes)
        api.server.on("GET", QString::fromLatin1(shape.path), Reply::data(text).inChunks(shape.chunkBytes));
    api.server.on("GET", "/market/tooLarge", Reply::data(countingText(3'500'000)).inChunks(40'000));

    for (const Reading reading : readings) {
        for (const auto &shape : shapes) {
            const Json data = awaitTask(getWith(reading, QString::fromLatin1(shape.path)));
            // Compared whole, shown short: a failure would print megabytes.
            EXPECT_TRUE(data == text) << shape.path << " read " << int(reading) << ": " << data.dump().size()
                                      << " characters of JSON";
        }
        const qsizetype sent = api.server.requests("GET", QStringLiteral("/market/tooLarge")).size();
        EXPECT_EQ(awaitApiException(getWith(reading, QStringLiteral("/market/tooLarge"))).toString(),
            "ApiException: [RESPONSE_TOO_LARGE] Response too large")
            << int(reading);
        EXPECT_EQ(api.server.requests("GET", QStringLiteral("/market/tooLarge")).size(), sent + 1); // no retry
    }
}

// The body is taken delivery by delivery as it arrives: pieces written apart come back whole, in order.
TEST(HostileReplies, ABodyInManyDeliveriesIsReadWholeInOrder)
{
    ApiTestContext api;
    Json numbers = Json::array();
    for (int i = 0; i < 20'000; ++i)
        numbers.push_back(i);
    api.server.on("GET", "/market/pieces", Reply::data(numbers).trickled(40, std::chrono::milliseconds(2)));

    for (const Reading reading : readings)
        EXPECT_EQ(awaitTask(getWith(reading, QStringLiteral("/market/pieces"))), numbers) << int(reading);
}

namespace
{
// The envelope of `data` followed by spaces up to `bytes`: JSON that reads whole wherever it is cut after the
// data's end, so that only the reply's framing can tell a cut.
QByteArray paddedEnvelope(const Json &data, qsizetype bytes)
{
    QByteArray text = QByteArray::fromStdString(Json({ { "success", true }, { "data", data } }).dump());
    return text + QByteArray(bytes - text.size(), ' ');
}
} // namespace

// A reply that the server cuts off, as a server that fails mid-answer does: at a chunk's end, inside a
// chunk, just before the last chunk, or short of an announced length; small and after megabytes; written
// piece by piece or at once with the close. Each ends as an incomplete answer through the readers, never as
// a completed body and never as a time-out, and is tried again like any GET that failed.
TEST(HostileReplies, ACutReplyIsIncompleteWhateverItsFraming)
{
    const struct {
        const char *name;
        qsizetype bytes;
        qsizetype chunkBytes; // 0: sent with a length
        qsizetype cutAfter; // -1: whole
    } shapes[] = {
        { "large, chunked, whole", 4 * 1024 * 1024, 64 * 1024, -1 },
        { "large, chunked, cut at a chunk's end", 4 * 1024 * 1024, 64 * 1024, 2 * 1024 * 1024 },
        { "large, chunked, cut inside a chunk", 4 * 1024 * 1024, 64 * 1024, 2 * 1024 * 1024 + 1000 },
        { "large, chunked, cut before the last chunk", 4 * 1024 * 1024, 64 * 1024, 4 * 1024 * 1024 },
        { "large, with a length, whole", 4 * 1024 * 1024, 0, -1 },
        { "large, with a length, cut", 4 * 1024 * 1024, 0, 2 * 1024 * 1024 },
        { "small, chunked, whole", 8 * 1024, 1024, -1 },
        { "small, chunked, cut at a chunk's end", 8 * 1024, 1024, 3 * 1024 },
        { "small, chunked, cut inside a chunk", 8 * 1024, 1024, 3 * 1024 + 100 },
        { "small, chunked, cut before the last chunk", 8 * 1024, 1024, 8 * 1024 },
        { "small, with a length, cut", 8 * 1024, 0, 3 * 1024 },
    };
    const Json posts = Json::array({ { { "id", "p1" }, { "userId", "u1" }, { "content", "First" } },
        { { "id", "p2" }, { "userId", "u1" }, { "content", "Second" } } });
    const Json companies = Json::array({ { { "ticker", "AAPL" }, { "name", "Apple" } },
        { { "ticker", "MSFT" }, { "name", "Microsoft" } },
        { { "ticker", "NVDA" }, { "name", "NVIDIA" } } });
    const auto shaped = [](Reply reply, const auto &shape, bool atOnce) {
        if (shape.chunkBytes > 0)
            reply.inChunks(shape.chunkBytes);
        if (shape.cutAfter >= 0)
            reply.cutOff(shape.cutAfter);
        if (atOnce)
            reply.inOneWrite();
        return reply;
    };

    for (const bool atOnce : { false, true }) {
        for (const auto &shape : shapes) {
            const std::string name = shape.name + std::string(atOnce ? ", in one write" : ", piece by piece");
            ApiTestContext api;
            CrashReporter::instance().clearReports();
            api.server.on("GET",
                "/social/feed",
                shaped(Reply::text(200, paddedEnvelope(posts, shape.bytes), "application/json"), shape, atOnce));
            api.server.on("GET",
                "/companies",
                shaped(Reply::text(200, paddedEnvelope(companies, shape.bytes), "application/json"), shape, atOnce));

            if (shape.cutAfter < 0) {
                EXPECT_EQ(awaitTask(SocialService().getFeed(0)).posts.size(), 2) << name;
                EXPECT_EQ(awaitTask(CompanyService::instance().getAllCompanies()).size(), 3u) << name;
                continue;
            }
            const std::string incomplete = "ApiException: [INCOMPLETE_RESPONSE] The server's answer was incomplete";
            EXPECT_EQ(awaitApiException(SocialService().getFeed(0)).toString(), incomplete) << name;
            EXPECT_TRUE(awaitTask(CompanyService::instance().getAllCompanies()).empty()) << name;
            const auto reports = CrashReporter::instance().reports();
            EXPECT_EQ(reports.size() == 1 ? reports[0].message.toStdString() : "no single report", incomplete) << name;
            EXPECT_EQ(api.server.requests("GET", "/social/feed").size(), 4) << name;
            EXPECT_EQ(api.server.requests("GET", "/companies").size(), 4) << name;
        }
    }
}

namespace
{
// What the feed and the company list end with against a server: the feed's error, and the company list's
// report (it gives an empty list).
struct ReaderFailures {
    std::string feed;
    std::string companies;
};

ReaderFailures readerFailures()
{
    CrashReporter::instance().clearReports();
    ReaderFailures failures;
    try {
        awaitTask(SocialService().getFeed(0));
        failures.feed = "no error";
    } catch (const std::exception &error) {
        failures.feed = errorText(error);
    }
    const bool empty = awaitTask(CompanyService::instance().getAllCompanies()).empty();
    const auto reports = CrashReporter::instance().reports();
    failures.companies = !empty ? "companies read"
        : reports.size() == 1   ? reports[0].message.toStdString()
                                : "no single report";
    return failures;
}
} // namespace

// An answer that is no HTTP (another protocol, contradicting lengths, a head line of megabytes) is no fault
// of the user's network: after the retries the readers learn that the server's answer could not be read.
TEST(HostileReplies, AnAnswerThatIsNoHttpIsToldAsUnreadable)
{
    const struct {
        const char *name;
        Reply reply;
        const char *problem;
    } answers[] = {
        { "another protocol", Reply::rawBytes("SSH-2.0-OpenSSH_9.2\r\n"), "no status line" },
        { "a negative length",
            Reply::rawBytes("HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\n{}"),
            "an unreadable Content-Length" },
        { "two lengths",
            Reply::rawBytes("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}"),
            "an unreadable Content-Length" },
        { "a head line of 10 MB",
            Reply::data(Json::array()).withHeader("X-Padding", QByteArray(10 * 1024 * 1024, 'a')),
            "line too long" },
    };
    for (const auto &answer : answers) {
        ApiTestContext api;
        api.server.on("GET", "/social/feed", answer.reply);
        api.server.on("GET", "/companies", answer.reply);
        const std::string unreadable = std::string("The server's answer could not be read: ") + answer.problem;
        const ReaderFailures failures = readerFailures();
        EXPECT_EQ(failures.feed, unreadable) << answer.name;
        EXPECT_EQ(failures.companies, unreadable) << answer.name;
        EXPECT_EQ(api.server.requests("GET", "/social/feed").size(), 4) << answer.name;
        EXPECT_EQ(api.server.requests("GET", "/companies").size(), 4) << answer.name;
    }
}

// A server whose certificate is refused (self-signed and untrusted, or named for another host) is no fault
// of the user's network either: after the retries the readers learn what was wrong with the certificate.
TEST(HostileReplies, ARefusedCertificateIsNamedAfterTheRetries)
{
    const struct {
        const char *certificate;
        bool trusted;
        std::string problem;
    } cases[] = {
        { "loopback", false, "The certificate is self-signed, and untrusted" },
        { "elsewhere", true, "The host name did not match any of the valid hosts for this certificate" },
    };
    for (const auto &c : cases) {
        const LoopbackCertificate served(c.certificate);
        ApiTestContext api;
        TestServer server(QStringLiteral("/api/v2"), served.certificate, served.key);
        server.on("GET", "/social/feed", Reply::data(Json::array()));
        server.on("GET", "/companies", Reply::data(Json::array()));
        const ScopedEnvironmentVariable url("ORVANTIS_API_BASE_URL", server.baseUrl().toUtf8());
        std::optional<TrustedCertificate> trusted;
        if (c.trusted)
            trusted.emplace(served.certificate);
        const ReaderFailures failures = readerFailures();
        EXPECT_EQ(failures.feed, c.problem) << c.certificate;
        EXPECT_EQ(failures.companies, c.problem) << c.certificate;
        // Four attempts of each reader, none of which reached the server.
        EXPECT_EQ(api.waits().size(), 6u) << c.certificate;
        EXPECT_TRUE(server.requests().isEmpty()) << c.certificate;
    }
}
