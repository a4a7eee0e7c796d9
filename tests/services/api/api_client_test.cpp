/*
 * Tests ApiClient's get, post, put and deleteResource against a local TestServer set up by
 * ApiTestContext, which also holds the token store and records the waits between attempts. A
 * request carries common headers and an optional bearer token; the answer is an envelope whose
 * "data" goes to the caller's converter on the client's pool, and a failure of any kind ends in an
 * ApiException with a code, message and status. GETs are tried up to four times with waits of 1, 2
 * and 3 seconds, while a change that reached the server is sent once. Further tests cover time and
 * size limits, gzip, charsets, URL building and each way of reading the body.
 */
#include "app/services/api/api_client.h"

#include "app/core/errors.h"
#include "app/services/api/api_exception.h"
#include "app/services/api/api_url.h"
#include "app/services/api/kept_response_parser.h"
#include "app/services/api/request_activity.h"
#include "support/api_readings.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/scoped_environment_variable.h"

#include <QThread>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
// The waits between four attempts of a retried request; a request that took n attempts is expected
// to have waited the first n-1 of these.
const std::vector<std::chrono::milliseconds> retryWaits { 1s, 2s, 3s };

// A converter that returns the envelope's data unchanged, so tests can compare the raw data.
Json identity(const Json &data)
{
    return data;
}

// Runs the task to its end and returns its ApiException; a success turns into a logic_error, and
// any other exception passes through.
ApiException apiError(QCoro::Task<Json> task)
{
    try {
        awaitTask(std::move(task));
    } catch (const ApiException &error) {
        return error;
    }
    throw std::logic_error("expected an ApiException");
}

// Any verb other than GET, POST or PUT becomes a DELETE; POST and PUT carry a small body so the
// change tests send something.
QCoro::Task<Json> call(const QByteArray &verb, const QString &path)
{
    auto &client = ApiClient::instance();
    if (verb == "GET")
        return client.get(path, identity);
    if (verb == "POST")
        return client.post(path, identity, Json { { "tradeId", "t-1" } });
    if (verb == "PUT")
        return client.put(path, identity, Json { { "tradeId", "t-1" } });
    return client.deleteResource(path, identity);
}

// The bytes in the gzip format, as a server sends a body with "Content-Encoding: gzip".
QByteArray gzipped(const QByteArray &data)
{
    z_stream stream {};
    // 16 + MAX_WBITS makes zlib write a gzip header and trailer instead of its own wrapper.
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is an upper limit on the output, so the single Z_FINISH call can finish without
    // growing the buffer; the array is cut to the bytes written afterwards.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// Gives each parameterized case its own name as the test name's suffix; the case names use only
// letters and digits, as gtest requires.
template <typename Case> std::string caseName(const testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}
} // namespace

TEST(ApiClient, SendsTheCommonHeadersInOrderAndTheTokenOnlyWhenStored)
{
    ApiTestContext api;
    api.server.on("GET", "/users/me", Reply::data({ { "id", "u-1" } }));
    const QList<QByteArray> common { "Accept", "Content-Type", "X-App-Version", "X-Platform" };
    // Keeps the last request's common and Authorization headers in the order sent, so the
    // comparisons check order as well as presence.
    const auto sentHeaders = [&] {
        QList<QByteArray> names = api.server.requests().last().headerNames();
        names.removeIf([&](const QByteArray &name) { return !common.contains(name) && name != "Authorization"; });
        return names;
    };

    {
        ConsoleCapture console;
        EXPECT_EQ(
            awaitTask(ApiClient::instance().get(QStringLiteral("/users/me"), identity)), Json({ { "id", "u-1" } }));
        EXPECT_EQ(sentHeaders(), common);
        EXPECT_TRUE(console.lines().contains(QStringLiteral("Token from secure storage: not found")));
        EXPECT_TRUE(console.lines().contains(QStringLiteral("Request headers: NO AUTH")));
    }

    // Once a token is stored, Authorization follows the four common headers; the token is never
    // logged, and the header summary is the first line logged.
    api.setToken(QStringLiteral("secret-token-123"));
    ConsoleCapture console;
    awaitTask(ApiClient::instance().get(QStringLiteral("/users/me"), identity));
    const auto &request = api.server.requests().last();
    EXPECT_EQ(sentHeaders(), common + QList<QByteArray> { "Authorization" });
    EXPECT_EQ(request.header("Accept"), "application/json");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.header("X-App-Version"), Environment::instance().packageInfo().version.toUtf8());
    EXPECT_EQ(request.header("X-Platform"), "windows");
    EXPECT_EQ(request.header("Authorization"), "Bearer secret-token-123");
    EXPECT_EQ(console.lines().filter(QStringLiteral("secret")), QStringList());
    EXPECT_EQ(console.lines().first(), QStringLiteral("Request headers: includes auth"));
}

TEST(ApiClient, LogsTheRequestAndResponseLinesOnly)
{
    ApiTestContext api;
    api.setToken(QStringLiteral("t-1"));
    api.server.on("POST", "/auth/phone-verification", Reply::data({ { "token", "t-2" } }));
    ConsoleCapture console;
    awaitTask(ApiClient::instance().post(QStringLiteral("/auth/phone-verification"),
        identity,
        Json { { "code", "123456" }, { "phoneNumber", "+15550100" } }));

    // The log holds the header summary, the method with the full URL and the status with the URL,
    // and nothing of the body, which here carries a code and a phone number.
    const QString url = api.server.baseUrl() + QStringLiteral("/auth/phone-verification");
    EXPECT_EQ(console.lines(),
        (QStringList { QStringLiteral("Request headers: includes auth"),
            QStringLiteral("POST ") + url,
            QStringLiteral("API Response [200]: ") + url }));
}

TEST(ApiClient, HandsTheEnvelopeDataToTheConverter)
{
    ApiTestContext api;
    api.server.on("GET", "/companies/AAPL", Reply::data({ { "ticker", "AAPL" }, { "price", 190.5 } }));
    // A successful envelope without "data" gives the converter a null.
    api.server.on("GET", "/market/empty", Reply::json({ { "success", true } }));

    const double price = awaitTask(ApiClient::instance().get(
        QStringLiteral("/companies/AAPL"), [](const Json &data) { return data.at("price").get<double>(); }));
    EXPECT_EQ(price, 190.5);
    EXPECT_TRUE(awaitTask(ApiClient::instance().get(QStringLiteral("/market/empty"), identity)).is_null());
}

// attempts is the number of requests the server should see; the reply's own status is expected
// back as the exception's status code.
struct FailureCase {
    const char *name;
    Reply reply;
    QString code;
    QString message;
    int attempts;
};

using ApiClientFailure = testing::TestWithParam<FailureCase>;

TEST_P(ApiClientFailure, EndsInTheMatchingApiExceptionAfterTheRightAttempts)
{
    const FailureCase &c = GetParam();
    // Each case runs once for every way of reading the body, each time with a fresh context, so
    // the counts of requests and waits start from zero.
    for (const Reading reading : readings) {
        ApiTestContext api;
        api.server.on("GET", "/trades", c.reply);

        const ApiException error = apiError(getWith(reading, QStringLiteral("/trades")));
        EXPECT_EQ(error.code(), c.code) << int(reading);
        EXPECT_EQ(error.message(), c.message) << int(reading);
        EXPECT_EQ(error.statusCode(), c.reply.status) << int(reading);
        EXPECT_EQ(api.server.requests().size(), c.attempts) << int(reading);
        // An attempts value of 4 takes all three waits, a value of 1 takes none.
        EXPECT_EQ(api.waits(), std::vector(retryWaits.begin(), retryWaits.begin() + (c.attempts - 1)));
    }
}

// An error envelope carrying code X and message Y, sent below with statuses 200, 404 and 500.
const Json serverError
    = { { "success", false }, { "error", { { "code", "X" }, { "message", "Y" }, { "details", { 1 } } } } };

// On a 2xx answer, success must be the boolean true; an error object gives its code and message,
// API_ERROR standing in for a missing code, and a body that is not an object or an error that is
// not one is a PARSE_ERROR; these are tried four times. 4xx answers are tried once, 5xx four
// times; 401, 403, 404, 429 and a text 500 get fixed codes, and "HTTP n error" appears where the
// body gives no usable message.
INSTANTIATE_TEST_SUITE_P(Responses,
    ApiClientFailure,
    testing::Values(
        FailureCase { "SuccessFalse", Reply::json({ { "success", false } }), "API_ERROR", "Request failed", 4 },
        FailureCase {
            "SuccessAsText", Reply::json({ { "success", "true" }, { "data", 1 } }), "API_ERROR", "Request failed", 4 },
        FailureCase { "ErrorOn200", Reply::json(serverError), "X", "Y", 4 },
        FailureCase { "OnlyMessage", Reply::json({ { "error", { { "message", "Y" } } } }), "API_ERROR", "Y", 4 },
        FailureCase {
            "ErrorNotObject", Reply::json({ { "error", "bad" } }), "PARSE_ERROR", "Failed to parse response", 4 },
        FailureCase { "EmptyBody", Reply::text(204, {}, {}), "PARSE_ERROR", "Failed to parse response", 4 },
        FailureCase { "NotAnObject", Reply::json({ 1, 2 }), "PARSE_ERROR", "Failed to parse response", 4 },
        FailureCase { "ServerCode404", Reply::json(serverError, 404), "X", "Y", 1 },
        FailureCase { "NoError404", Reply::json({ { "success", false } }, 404), "HTTP_ERROR", "Request failed", 1 },
        FailureCase { "Text401", Reply::text(401, "nope"), "UNAUTHORIZED", "Authentication required", 1 },
        FailureCase { "Text403", Reply::text(403, "nope"), "FORBIDDEN", "Access denied", 1 },
        FailureCase { "Html404", Reply::text(404, "<h1>404</h1>", "text/html"), "NOT_FOUND", "Resource not found", 1 },
        FailureCase { "Text429", Reply::text(429, "slow down"), "RATE_LIMIT", "Too many requests", 1 },
        FailureCase {
            "CodeNotText400", Reply::json({ { "error", { { "code", 7 } } } }, 400), "HTTP_ERROR", "HTTP 400 error", 1 },
        FailureCase {
            "Html500", Reply::text(500, "<h1>oops</h1>", "text/html"), "SERVER_ERROR", "Internal server error", 4 },
        FailureCase { "ServerCode500", Reply::json(serverError, 500), "X", "Y", 4 },
        FailureCase {
            "Html502", Reply::text(502, "<html>bad gateway</html>", "text/html"), "HTTP_ERROR", "HTTP 502 error", 4 },
        FailureCase { "MessageNotText503",
            Reply::json({ { "error", { { "code", "MAINTENANCE" }, { "message", 5 } } } }, 503),
            "MAINTENANCE",
            "HTTP 503 error",
            4 }),
    caseName<FailureCase>);

TEST(ApiClient, ARetryThatSucceedsEndsTheRequest)
{
    ApiTestContext api;
    api.server.on(
        "GET", "/market/movers", { Reply::text(502, "bad gateway"), Reply::data({ { "gainers", Json::array() } }) });
    EXPECT_EQ(awaitTask(ApiClient::instance().get(QStringLiteral("/market/movers"), identity)),
        Json({ { "gainers", Json::array() } }));
    // Only one wait was needed, the first of 1000 ms.
    EXPECT_EQ(api.waits(), std::vector { 1000ms });
}

// A request counts as under way from its first attempt to its last, the waits between attempts
// included, and no longer once it ended either way.
TEST(ApiClient, CountsEachRequestAsUnderWayUntilItEnds)
{
    ApiTestContext api;
    api.server.on("GET",
        "/market/movers",
        { Reply::text(502, "bad gateway"), Reply::data({ { "gainers", Json::array() } }).after(50ms) });
    api.server.on("GET", "/trades", Reply::text(404, "gone"));
    std::vector<int> underWayWhileWaiting;
    // The wait function returns at once and records how many requests are under way, so waiting
    // takes no time and shows the count at that moment.
    ApiClient::instance().setTiming({ 30s, [&underWayWhileWaiting](std::chrono::milliseconds) -> QCoro::Task<void> {
                                         underWayWhileWaiting.push_back(RequestActivity::pending());
                                         co_return;
                                     } });
    ASSERT_EQ(RequestActivity::pending(), 0);

    QCoro::Task<Json> movers = ApiClient::instance().get(QStringLiteral("/market/movers"), identity);
    // QCoro tasks run up to their first suspension when created, so the request is already counted
    // before anything awaits it.
    EXPECT_GT(RequestActivity::pending(), 0);
    awaitTask(std::move(movers));
    // The single wait, between the 502 and the answer, saw this request alone under way.
    EXPECT_EQ(underWayWhileWaiting, std::vector { 1 });
    EXPECT_EQ(RequestActivity::pending(), 0);

    // The count drops back to zero after a failing answer and after a failure to connect as well.
    apiError(ApiClient::instance().get(QStringLiteral("/trades"), identity));
    EXPECT_EQ(RequestActivity::pending(), 0);
    ScopedEnvironmentVariable nowhere(
        "ORVANTIS_API_BASE_URL", "http://127.0.0.1:" + QByteArray::number(TestServer::closedPort()));
    apiError(ApiClient::instance().get(QStringLiteral("/users/me"), identity));
    EXPECT_EQ(RequestActivity::pending(), 0);
}

TEST(ApiClient, AConverterThatFailsIsAParseError)
{
    ApiTestContext api;
    api.server.on("GET", "/companies/AAPL", Reply::data({ { "ticker", "AAPL" } }));
    // at() on a missing key throws inside the converter; that becomes a PARSE_ERROR with the
    // answer's status, and the GET is tried all four times.
    const ApiException error = apiError(ApiClient::instance().get(QStringLiteral("/companies/AAPL"),
        [](const Json &data) { return Json(data.at("missing").get<std::string>()); }));
    EXPECT_EQ(error.toString(), "ApiException: [PARSE_ERROR] Failed to parse response (HTTP 200)");
    EXPECT_EQ(api.server.requests().size(), 4);
}

TEST(ApiClient, AnUnreachableServerIsANetworkErrorAfterFourAttempts)
{
    ApiTestContext api;
    // A closed port refuses the connection: no status code, the network error text, and all three
    // waits taken.
    ScopedEnvironmentVariable nowhere(
        "ORVANTIS_API_BASE_URL", "http://127.0.0.1:" + QByteArray::number(TestServer::closedPort()));
    const ApiException error = apiError(ApiClient::instance().get(QStringLiteral("/users/me"), identity));
    EXPECT_EQ(error.toString(), "ApiException: [NETWORK_ERROR] No internet connection");
    EXPECT_FALSE(error.statusCode());
    EXPECT_EQ(api.waits(), retryWaits);
}

TEST(ApiClient, ADroppedConnectionIsANetworkError)
{
    ApiTestContext api;
    // A connection the server drops before answering is treated like a refused one and retried
    // with every wait.
    api.server.on("GET", "/users/me", Reply::dropped());
    EXPECT_EQ(apiError(ApiClient::instance().get(QStringLiteral("/users/me"), identity)).code(),
        QStringLiteral("NETWORK_ERROR"));
    EXPECT_EQ(api.waits(), retryWaits);
}

// The server answered, but its body broke off: no connection problem of the user's, and the caller learns
// that the answer was incomplete. A GET is tried again; a change is not sent twice.
TEST(ApiClient, ACutOffBodyIsAnIncompleteAnswer)
{
    ApiTestContext api;
    // A 50,000-byte body that breaks off after 20,000 bytes.
    const Reply cut = Reply::data(std::string(50'000, 'x')).cutOff(20'000);
    api.server.on("GET", "/users/me", cut);
    // The second attempt of /users/later gets the whole body, so that GET succeeds after one
    // retry.
    api.server.on("GET", "/users/later", { cut, Reply::data("whole") });
    api.server.on("POST", "/trading/trade-log", cut);

    const ApiException error = apiError(ApiClient::instance().get(QStringLiteral("/users/me"), identity));
    EXPECT_EQ(error.toString(), "ApiException: [INCOMPLETE_RESPONSE] The server's answer was incomplete");
    EXPECT_EQ(api.waits(), retryWaits);
    EXPECT_EQ(awaitTask(ApiClient::instance().get(QStringLiteral("/users/later"), identity)), Json("whole"));
    EXPECT_EQ(apiError(call("POST", QStringLiteral("/trading/trade-log"))).code(), "INCOMPLETE_RESPONSE");
    // The POST got its cut-off answer once and was not sent again.
    EXPECT_EQ(api.server.requests("POST", QStringLiteral("/trading/trade-log")).size(), 1);
}

TEST(ApiClient, TheTimeLimitCoversTheWholeResponse)
{
    // The client's limit is 300 ms; /slow/start sends nothing for 10 s, and /slow/body spreads its
    // 40 bytes in pieces 50 ms apart, far past the limit in all.
    ApiTestContext api(300ms);
    api.server.on("GET", "/slow/start", Reply::data(1).after(10s));
    // Every piece arrives well within the limit, the whole body does not.
    api.server.on("GET", "/slow/body", Reply::data(std::string(40, 'x')).trickled(40, 50ms));

    for (const QString &path : { QStringLiteral("/slow/start"), QStringLiteral("/slow/body") }) {
        const ApiException error = apiError(ApiClient::instance().get(path, identity));
        EXPECT_EQ(error.toString(), "ApiException: [TIMEOUT] Request timed out") << path.toStdString();
        // A timeout on a GET is retried, so each path is asked four times.
        EXPECT_EQ(api.server.requests(QByteArrayLiteral("GET"), path).size(), 4);
    }
}

// verb picks the call made through call(), and code is the ApiException code expected.
struct OnceCase {
    const char *name;
    QByteArray verb;
    Reply reply;
    QString code;
};

using ApiClientChange = testing::TestWithParam<OnceCase>;

// The server may already have acted on a POST, PUT or DELETE that got no good answer: sending it
// again could log a trade twice or send a second sign-in code.
TEST_P(ApiClientChange, IsSentOnceWhenItReachedTheServer)
{
    const OnceCase &c = GetParam();
    // The 300 ms limit keeps the slow POST case short.
    ApiTestContext api(300ms);
    api.server.on(c.verb, "/trading/trade-log", c.reply);
    EXPECT_EQ(apiError(call(c.verb, QStringLiteral("/trading/trade-log"))).code(), c.code);
    // One request and no waits, whatever went wrong once the request had reached the server.
    EXPECT_EQ(api.server.requests().size(), 1);
    EXPECT_TRUE(api.waits().empty());
}

INSTANTIATE_TEST_SUITE_P(Verbs,
    ApiClientChange,
    testing::Values(OnceCase { "PostFailingBody", "POST", Reply::json({ { "success", false } }), "API_ERROR" },
        OnceCase { "PostDropped", "POST", Reply::dropped(), "NETWORK_ERROR" },
        OnceCase { "PostSlow", "POST", Reply::data(1).after(10s), "TIMEOUT" },
        OnceCase { "PutServerError", "PUT", Reply::text(500, "oops"), "SERVER_ERROR" },
        OnceCase { "PutDropped", "PUT", Reply::dropped(), "NETWORK_ERROR" },
        OnceCase { "DeleteUnreadable", "DELETE", Reply::text(200, "ok"), "PARSE_ERROR" },
        OnceCase { "DeleteDropped", "DELETE", Reply::dropped(), "NETWORK_ERROR" }),
    caseName<OnceCase>);

TEST(ApiClient, AChangeThatNeverReachedTheServerIsRetried)
{
    ApiTestContext api;
    ScopedEnvironmentVariable nowhere(
        "ORVANTIS_API_BASE_URL", "http://127.0.0.1:" + QByteArray::number(TestServer::closedPort()));
    // A refused connection means the server never saw the change, so each verb is tried four
    // times: three waits for each of three verbs, nine in all.
    for (const QByteArray verb : { "POST", "PUT", "DELETE" }) {
        EXPECT_EQ(apiError(call(verb, QStringLiteral("/trades/t-1"))).code(), QStringLiteral("NETWORK_ERROR"));
    }
    EXPECT_EQ(api.waits().size(), 9);
}

TEST(ApiClient, SendsJsonBodiesAsUtf8AndNoBodyWithoutOne)
{
    ApiTestContext api;
    for (const QByteArray verb : { "POST", "PUT", "DELETE" })
        api.server.on(verb, "/trades/t-1", Reply::data(true));
    auto &client = ApiClient::instance();

    // A body is sent as UTF-8 and only then does Content-Type name the charset; a POST without a
    // body and a DELETE send nothing and the plain type.
    awaitTask(client.post(QStringLiteral("/trades/t-1"), identity, Json { { "note", "Société ✓" }, { "qty", 2 } }));
    awaitTask(client.post(QStringLiteral("/trades/t-1"), identity));
    awaitTask(client.put(QStringLiteral("/trades/t-1"), identity, Json { { "status", "closed" } }));
    awaitTask(client.deleteResource(QStringLiteral("/trades/t-1"), identity));

    const auto &sent = api.server.requests();
    ASSERT_EQ(sent.size(), 4);
    EXPECT_EQ(sent[0].body, QByteArray(R"({"note":"Société ✓","qty":2})"));
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_TRUE(sent[1].body.isEmpty());
    EXPECT_EQ(sent[1].header("Content-Type"), "application/json");
    EXPECT_EQ(sent[2].json(), Json({ { "status", "closed" } }));
    EXPECT_EQ(sent[3].method, "DELETE");
    EXPECT_TRUE(sent[3].body.isEmpty());
}

TEST(ApiClient, QueryParametersReplaceThePathQueryAndKeepEveryCharacter)
{
    ApiTestContext api;
    api.server.on("GET", "/companies/search", Reply::data(Json::array()));
    // The parameters replace the path's own query: page=9 is dropped, &, space and + are
    // percent-encoded, 3.0 keeps its fraction and a null is sent as the word null.
    awaitTask(ApiClient::instance().get(QStringLiteral("/companies/search?page=9"),
        identity,
        Json { { "q", "S&P 500+" }, { "limit", 10 }, { "ratio", 2.5 }, { "whole", 3.0 }, { "sector", nullptr } }));
    EXPECT_EQ(api.server.requests().last().query,
        QStringLiteral("q=S%26P%20500%2B&limit=10&ratio=2.5&whole=3.0&sector=null"));

    // Without parameters the path's query is kept as written.
    awaitTask(ApiClient::instance().get(QStringLiteral("/companies/search?page=9"), identity));
    EXPECT_EQ(api.server.requests().last().query, QStringLiteral("page=9"));
}

TEST(ApiClient, EncodedSegmentsStayOneSegment)
{
    ApiTestContext api;
    const QString ticker = QStringLiteral("BRK/B?x=1#top");
    // ApiUrl::segment percent-encodes /, ?, = and #, so the ticker reaches the server as one
    // segment and adds no query.
    api.server.on("GET", "/companies/BRK%2FB%3Fx%3D1%23top/quote", Reply::data({ { "price", 1 } }));
    awaitTask(ApiClient::instance().get(
        QStringLiteral("/companies/") + ApiUrl::segment(ticker) + QStringLiteral("/quote"), identity));
    EXPECT_EQ(api.server.requests().last().query, QString());

    // An empty segment and . or .., which URL resolution would collapse, are refused with
    // INVALID_PATH.
    for (const QString &bad : { QString(), QStringLiteral("."), QStringLiteral("..") }) {
        try {
            ApiUrl::segment(bad);
            ADD_FAILURE() << "accepted " << bad.toStdString();
        } catch (const ApiException &error) {
            EXPECT_EQ(error.code(), QStringLiteral("INVALID_PATH"));
        }
    }
}

TEST(ApiClient, DecodesTheBodyInTheNamedCharset)
{
    ApiTestContext api;
    // \xe9 is é in ISO-8859-1 but an invalid byte in UTF-8, so the charset named in Content-Type
    // decides the text.
    api.server.on("GET",
        "/companies/SAN",
        Reply::text(200, "{\"success\":true,\"data\":\"Soci\xe9t\xe9\"}", "application/json; charset=ISO-8859-1"));
    EXPECT_EQ(awaitTask(ApiClient::instance().get(QStringLiteral("/companies/SAN"), identity)), Json("Société"));
}

TEST(ApiClient, TheTokenNeverFollowsARedirectToAnotherServer)
{
    ApiTestContext api;
    api.setToken(QStringLiteral("t-1"));
    TestServer elsewhere;
    elsewhere.on("GET", "/users/me", Reply::data(1));
    api.server.on("GET",
        "/users/me",
        Reply::text(302, {}).withHeader("Location", (elsewhere.baseUrl() + QStringLiteral("/users/me")).toUtf8()));

    // The 302 is not followed: the caller gets an ApiException with status 302 and the other
    // server receives nothing at all.
    EXPECT_EQ(apiError(ApiClient::instance().get(QStringLiteral("/users/me"), identity)).statusCode(), 302);
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

TEST(ApiClient, OtherErrorsPassUnchangedAfterTheLastAttempt)
{
    ApiTestContext api;
    // With the environment left uninitialized the client throws StateError before sending
    // anything; it is still retried with all three waits and then rethrown as it was, not wrapped
    // in an ApiException.
    TestEnvironment notInitialized(false);
    api.server.on("GET", "/app/version", Reply::data({ { "appVersion", "1.0.0" } }));
    try {
        awaitTask(ApiClient::instance().get(QStringLiteral("/app/version"), identity));
        FAIL() << "expected a StateError";
    } catch (const StateError &error) {
        EXPECT_STREQ(error.what(), "Environment not initialized. Call Environment().init() first.");
    }
    EXPECT_TRUE(api.server.requests().isEmpty());
    EXPECT_EQ(api.waits(), retryWaits);
}

TEST(ApiClient, AFailingTokenStoreSendsTheRequestWithoutAuthorization)
{
    ApiTestContext api;
    // A token store that fails reads like no token: the request still goes out, without
    // Authorization.
    api.secureStore().failing = true;
    api.server.on("GET", "/market/indices", Reply::data(Json::array()));
    ConsoleCapture console;
    awaitTask(ApiClient::instance().get(QStringLiteral("/market/indices"), identity));
    EXPECT_EQ(api.server.requests().last().header("Authorization"), QByteArray());
    EXPECT_TRUE(console.lines().contains(QStringLiteral("Request headers: NO AUTH")));
}

TEST(ApiClient, EveryReadingGivesTheSameDataOffTheCallingThread)
{
    ApiTestContext api;
    const Json data = { { "ticker", "AAPL" }, { "prices", { 1, 2.5, -3 } }, { "nested", { { "x", nullptr } } } };
    api.server.on("GET", "/companies/AAPL", Reply::data(data));
    api.server.on("GET", "/market/empty", Reply::json({ { "success", true } }));
    api.server.on("GET",
        "/big",
        Reply::text(200, R"({"success": true, "data": [123456789012345678901234567890]})", "application/json"));
    api.server.on("GET",
        "/latin1",
        Reply::text(200, "{\"success\": true, \"data\": \"caf\xe9\"}", "application/json; charset=ISO-8859-1"));
    // Each reading must give the same Json for an object, an empty envelope, an integer too long
    // for 64 bits, which becomes a float, and Latin-1 text.
    for (const Reading reading : readings) {
        EXPECT_EQ(awaitTask(getWith(reading, QStringLiteral("/companies/AAPL"))), data) << int(reading);
        EXPECT_TRUE(awaitTask(getWith(reading, QStringLiteral("/market/empty"))).is_null()) << int(reading);
        // Beyond simdjson's integers and in another charset the bytes reader hands over to the JSON tree.
        EXPECT_TRUE(awaitTask(getWith(reading, QStringLiteral("/big")))[0].is_number_float()) << int(reading);
        EXPECT_EQ(awaitTask(getWith(reading, QStringLiteral("/latin1"))), Json("caf\u00e9")) << int(reading);
    }

    // Every verb's converter runs on the client's pool, however small the answer.
    for (const QByteArray verb : { "GET", "POST", "PUT", "DELETE" }) {
        api.server.on(verb, "/users/me", Reply::data({ { "id", "u-1" } }));
        // Set by the converter on whatever thread runs it; it must end up set and differ from the
        // test's own thread.
        QThread *converterThread = nullptr;
        const auto converter = [&](const Json &json) {
            converterThread = QThread::currentThread();
            return json;
        };
        auto &client = ApiClient::instance();
        const QString path = QStringLiteral("/users/me");
        awaitTask(verb == "GET"  ? client.get(path, converter)
                : verb == "POST" ? client.post(path, converter)
                : verb == "PUT"  ? client.put(path, converter, Json::object())
                                 : client.deleteResource(path, converter));
        EXPECT_NE(converterThread, nullptr) << verb.constData();
        EXPECT_NE(converterThread, QThread::currentThread()) << verb.constData();
    }
}

// The buffers kept from one reading of the bytes to the next fit small answers only: sized by an option
// chain's answer they once held some 45 MB for as long as the app ran.
TEST(ApiClient, ALargeAnswerLeavesNoLargeBuffersBehind)
{
    ApiTestContext api;
    // After a 2,000,000-byte answer read as bytes, the kept parser may hold at most 512 KiB.
    const std::string text(2'000'000, 'x');
    api.server.on("GET", "/small", Reply::data({ { "ticker", "AAPL" } }));
    api.server.on("GET", "/large", Reply::data(text));
    EXPECT_EQ(awaitTask(getWith(Reading::Bytes, QStringLiteral("/small"))), Json({ { "ticker", "AAPL" } }));
    EXPECT_EQ(awaitTask(getWith(Reading::Bytes, QStringLiteral("/large"))), Json(text));
    EXPECT_LE(keptResponseParserCapacity(), size_t(512 * 1024));
}

// The reply limits hold whichever way the answer is read: nesting beyond the readers' depth is a parse
// error, and a body beyond the size limit fails at once, without a retry.
TEST(ApiClient, EveryReadingKeepsTheReplyLimits)
{
    ApiTestContext api;
    // A 300,000-byte limit, which the 400,000-byte body of /large exceeds.
    ScopedEnvironmentVariable limit("ORVANTIS_MAX_RESPONSE_BYTES", "300000");
    const auto nested = [](size_t depth) -> QByteArray { // not the builder, which would outlive its parts
        return "{\"success\": true, \"data\": " + QByteArray(qsizetype(depth), '[') + QByteArray(qsizetype(depth), ']')
            + "}";
    };
    // jsonDepthLimit - 1 arrays inside the outer object stay within the depth limit once that
    // object is counted; 100,000 levels are far beyond it.
    api.server.on("GET", "/shallow", Reply::text(200, nested(jsonDepthLimit - 1), "application/json"));
    api.server.on("GET", "/deep", Reply::text(200, nested(100'000), "application/json"));
    api.server.on("GET", "/large", Reply::data(std::string(400'000, 'x')));
    for (const Reading reading : readings) {
        EXPECT_TRUE(awaitTask(getWith(reading, QStringLiteral("/shallow"))).is_array()) << int(reading);
        EXPECT_EQ(apiError(getWith(reading, QStringLiteral("/deep"))).code(), "PARSE_ERROR") << int(reading);
        EXPECT_EQ(apiError(getWith(reading, QStringLiteral("/large"))).code(), "RESPONSE_TOO_LARGE") << int(reading);
    }
    // One request per reading for /large: a body over the limit is not retried.
    EXPECT_EQ(api.server.requests("GET", QStringLiteral("/large")).size(), qsizetype(std::size(readings)));
}

// The client asks for gzip itself and inflates the answer on the pool, within the size limit: a body that
// inflates beyond it fails at once, and one that is not gzip is a parse error.
TEST(ApiClient, AnswersAreInflatedOnThePool)
{
    ApiTestContext api;
    // With a 100,000-byte limit, the 60,000 a's of /zipped inflate within it, while the 200,000
    // b's of /bomb inflate beyond it, however small their gzip form.
    ScopedEnvironmentVariable limit("ORVANTIS_MAX_RESPONSE_BYTES", "100000");
    const Json data = { { "ticker", "AAPL" }, { "text", std::string(60'000, 'a') } };
    const auto zipped = [](const QByteArray &body) {
        return Reply::text(200, gzipped(body), "application/json").withHeader("Content-Encoding", "gzip");
    };
    api.server.on(
        "GET", "/zipped", zipped(QByteArray::fromStdString(Json { { "success", true }, { "data", data } }.dump())));
    api.server.on("GET", "/bomb", zipped("{\"success\": true, \"data\": \"" + QByteArray(200'000, 'b') + "\"}"));
    api.server.on("GET",
        "/broken",
        Reply::text(200, gzipped("{\"success\": true}").chopped(4), "application/json")
            .withHeader("Content-Encoding", "gzip"));
    for (const Reading reading : readings) {
        EXPECT_EQ(awaitTask(getWith(reading, QStringLiteral("/zipped"))), data) << int(reading);
        // The client adds Accept-Encoding: gzip itself.
        EXPECT_EQ(api.server.requests().last().header("Accept-Encoding"), "gzip");
        EXPECT_EQ(apiError(getWith(reading, QStringLiteral("/bomb"))).toString(),
            "ApiException: [RESPONSE_TOO_LARGE] Response too large")
            << int(reading);
        EXPECT_EQ(apiError(getWith(reading, QStringLiteral("/broken"))).code(), "PARSE_ERROR") << int(reading);
    }
    EXPECT_EQ(api.server.requests("GET", QStringLiteral("/bomb")).size(), 2); // no retry
}

// Qt hands a body over in pieces of bounded size, one per turn of the event loop; a body many pieces long
// comes out whole and in order however it is sent (announced, chunked, gzipped).
TEST(ApiClient, ALargeAnswerArrivesWholeAndInOrder)
{
    ApiTestContext api;
    Json data = Json::array();
    // 150,000 integers give a body of about 940,000 bytes, some 24 chunks of 40,000, sent with an
    // announced length, chunked, or gzipped.
    for (int i = 0; i < 150'000; ++i)
        data.push_back(i);
    const QByteArray body = QByteArray::fromStdString(Json { { "success", true }, { "data", data } }.dump());
    QList<QByteArray> chunks;
    for (qsizetype at = 0; at < body.size(); at += 40'000)
        chunks.append(body.mid(at, 40'000));
    api.server.on("GET", "/announced", Reply::text(200, body, "application/json"));
    // The chunks follow one another with no delay between them.
    Reply chunked = Reply::chunked(200, chunks, 0ms);
    chunked.contentType = "application/json";
    api.server.on("GET", "/chunked", chunked);
    api.server.on(
        "GET", "/zipped", Reply::text(200, gzipped(body), "application/json").withHeader("Content-Encoding", "gzip"));
    for (const Reading reading : readings) {
        for (const char *path : { "/announced", "/chunked", "/zipped" })
            EXPECT_EQ(awaitTask(getWith(reading, QString::fromLatin1(path))), data) << int(reading) << path;
    }
}
