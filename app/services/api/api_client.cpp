#include "app/services/api/api_client.h"

#include "app/core/app_settings.h"
#include "app/core/console.h"
#include "app/core/errors.h"
#include "app/services/api/api_exception.h"
#include "app/services/api/api_response.h"
#include "app/services/api/api_url.h"
#include "app/services/api/gzip_inflate.h"
#include "app/services/api/reply_reading.h"
#include "app/services/api/request_activity.h"
#include "app/utils/environment.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace
{
constexpr int lastRetry = 3;

// What to do after a failed attempt: nullptr to try again, else the error that ends the request.
std::exception_ptr finalError(std::exception_ptr failure, int retryCount, bool isGet)
{
    const bool last = retryCount >= lastRetry;
    try {
        std::rethrow_exception(failure);
    } catch (const TransferFailure &transfer) {
        // The same answer would come again: fail at once.
        if (transfer.kind() == TransferFailure::Kind::TooLarge)
            return std::make_exception_ptr(
                ApiException(QStringLiteral("RESPONSE_TOO_LARGE"), QStringLiteral("Response too large")));
        if (!last && (isGet || !transfer.reachedServer()))
            return nullptr;
        if (transfer.kind() == TransferFailure::Kind::Timeout)
            return std::make_exception_ptr(
                ApiException(QStringLiteral("TIMEOUT"), QStringLiteral("Request timed out")));
        if (transfer.kind() == TransferFailure::Kind::Incomplete)
            return std::make_exception_ptr(ApiException(
                QStringLiteral("INCOMPLETE_RESPONSE"), QStringLiteral("The server's answer was incomplete")));
        if (transfer.kind() == TransferFailure::Kind::Socket)
            return std::make_exception_ptr(
                ApiException(QStringLiteral("NETWORK_ERROR"), QStringLiteral("No internet connection")));
        // Only a failed connection means that the network is down: a refused certificate or an answer that
        // is no HTTP reaches the caller as it is, naming its cause.
        return failure;
    } catch (const ApiException &api) {
        // An ApiException means the server answered; a 4xx answer, or one too large, will not change by
        // asking again.
        const auto status = api.statusCode();
        const bool clientError = status && *status >= 400 && *status <= 499;
        const bool final = clientError || api.code() == QLatin1String("RESPONSE_TOO_LARGE");
        return !last && isGet && !final ? nullptr : failure;
    } catch (...) {
        // Failed before anything was sent.
        return last ? failure : nullptr;
    }
}
} // namespace

ApiClient::Timing ApiClient::defaultTiming()
{
    return { std::chrono::seconds(30), [](std::chrono::milliseconds wait) { return QCoro::sleepFor(wait); } };
}

ApiClient &ApiClient::instance()
{
    static ApiClient *client = new ApiClient; // lives for the process
    return *client;
}

ApiClient::ApiClient()
    : m_config(ApiConfig::instance())
    , m_timing(defaultTiming())
{
}

QCoro::Task<void> ApiClient::_executeWithRetry(Request request, ResponseReader read)
{
    const RequestActivity::Scope underWay;
    for (int retryCount = 0;; ++retryCount) {
        std::exception_ptr failure;
        try {
            co_await attempt(request, read);
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
        if (auto error = finalError(failure, retryCount, request.method == Method::Get))
            std::rethrow_exception(error);
        co_await m_timing.sleep(std::chrono::seconds(retryCount + 1));
    }
}

QByteArray ApiClient::verbOf(Method method)
{
    switch (method) {
    case Method::Get:
        return "GET";
    case Method::Post:
        return "POST";
    case Method::Put:
        return "PUT";
    case Method::Delete:
        return "DELETE";
    }
    return {};
}

QCoro::Task<void> ApiClient::attempt(const Request &request, const ResponseReader &read)
{
    HttpHeaders headers = co_await _getHeaders();
    const QUrl url = ApiUrl::build(m_config.baseUrl(), request.path, request.queryParams);
    const QByteArray verb = verbOf(request.method);
    consoleLine(QString::fromLatin1(verb) + QLatin1Char(' ') + url.toString(QUrl::FullyEncoded));

    std::optional<QByteArray> body;
    if (request.method != Method::Get)
        body = QByteArray(); // sent once, even when empty
    if (request.body) {
        body = QByteArray::fromStdString(request.body->dump());
        for (auto &[name, value] : headers) {
            if (name == "Content-Type")
                value = "application/json; charset=utf-8";
        }
    }
    // A gzipped answer is inflated by the reader on the pool, never on this thread (about 10 ms for a 3 MB
    // option chain).
    headers.emplace_back("Accept-Encoding", "gzip");
    HttpResponse response
        = co_await httpTransfer(verb, url, std::move(headers), std::move(body), m_timing.responseLimit);
    co_await _parseResponse(std::move(response), read);
}

QCoro::Task<HttpHeaders> ApiClient::_getHeaders()
{
    const std::optional<QString> token = co_await _getAuthToken();
    HttpHeaders headers {
        { "Accept", "application/json" },
        { "Content-Type", "application/json" },
        { "X-App-Version", Environment::instance().packageInfo().version.toUtf8() },
        { "X-Platform", "windows" },
    };
    if (token)
        headers.emplace_back("Authorization", "Bearer " + token->toUtf8());
    consoleLine(
        QStringLiteral("Request headers: ") + (token ? QStringLiteral("includes auth") : QStringLiteral("NO AUTH")));
    co_return headers;
}

QCoro::Task<std::optional<QString>> ApiClient::_getAuthToken()
{
    try {
        auto token = co_await m_tokenStorage.getToken();
        if (!token)
            consoleLine(QStringLiteral("Token from secure storage: not found"));
        co_return token;
    } catch (const std::exception &error) {
        consoleLine(QStringLiteral("Error getting auth token: ") + QString::fromStdString(errorText(error)));
    }
    co_return std::nullopt;
}

QCoro::Task<void> ApiClient::_parseResponse(HttpResponse response, const ResponseReader &read) const
{
    consoleLine(QStringLiteral("API Response [") + QString::number(response.statusCode) + QStringLiteral("]: ")
        + (response.requestUrl.isEmpty() ? QStringLiteral("null") : response.requestUrl.toString(QUrl::FullyEncoded)));
    // The job owns copies of the reader and the response (shared bytes); its failure comes back as a value,
    // so that no exception crosses threads. (Made apart from the co_await: GCC 12 mishandles a capturing
    // lambda inside an awaited expression.)
    auto job = [read, response = std::move(response)]() mutable -> std::optional<ApiException> {
        try {
            if (GzipInflate::isGzip(response.contentEncoding)) {
                response.body = GzipInflate::inflate(response.body, AppSettings::maxResponseBytes());
                response.contentEncoding.clear();
            }
            read(response);
            return std::nullopt;
        } catch (const ApiException &error) {
            return error;
        } catch (const GzipInflate::TooLarge &) {
            return ApiException(QStringLiteral("RESPONSE_TOO_LARGE"), QStringLiteral("Response too large"));
        } catch (...) {
            return ApiException(
                QStringLiteral("PARSE_ERROR"), QStringLiteral("Failed to parse response"), response.statusCode);
        }
    };
    QFuture<std::optional<ApiException>> finished = QtConcurrent::run(&ReplyReading::pool(), std::move(job));
    const std::optional<ApiException> failure = co_await finished;
    if (failure)
        throw *failure;
}
