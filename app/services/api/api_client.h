#pragma once

#include "app/core/api_config.h"
#include "app/core/json.h"
#include "app/services/api/api_response.h"
#include "app/services/api/http_transfer.h"
#include "app/utils/token_storage.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// The one client of the product's REST server. Each call takes a path below ApiConfig's base URL
// (outside input in it goes through ApiUrl::segment) and a converter from the envelope's "data" (null
// when absent) to the caller's result. The client adds the headers and the bearer token, limits each
// attempt to 30 seconds, retries failed attempts after 1, 2 and 3 seconds, checks the envelope and
// ends every failure of the exchange in ApiException; other errors (for example reading the app
// version before the environment is initialised) pass unchanged.
//
// Every answer is decoded and converted on a thread of the client's own pool, never on the calling
// thread: however large or broken a reply, the calling (UI) thread only waits for it. The converter
// therefore runs on that thread: it may read only its argument and what it owns (copies, thread-safe
// process-wide objects such as the log and the crash reports). It should make the caller's finished
// records there, so that no JSON tree reaches the calling thread (see ApiData::reading).
//
// GET is retried after any failure but a 4xx answer. POST, PUT and DELETE change data on the server,
// so they are sent again only when the earlier attempt certainly never reached it.
//
//     Company company = co_await ApiClient::instance().get(
//         "/companies/" + ApiUrl::segment(ticker), [](const Json &data) { return Company::fromJson(data); });
class ApiClient
{
public:
    using Sleeper = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;
    // The time limit of one attempt and the wait between attempts; tests shorten both.
    struct Timing {
        std::chrono::milliseconds responseLimit;
        Sleeper sleep;
    };
    static Timing defaultTiming();

    static ApiClient &instance();

    // queryParams: a JSON object whose values go out as text (null as "null"); it replaces any query
    // that the path carries.
    template <typename Convert, typename T = std::decay_t<std::invoke_result_t<Convert &, const Json &>>>
    QCoro::Task<T> get(QString path, Convert fromJson, std::optional<Json> queryParams = std::nullopt)
    {
        return send<T>({ Method::Get, std::move(path), std::move(queryParams), std::nullopt }, std::move(fromJson));
    }
    // Without a body the request carries none.
    template <typename Convert, typename T = std::decay_t<std::invoke_result_t<Convert &, const Json &>>>
    QCoro::Task<T> post(QString path, Convert fromJson, std::optional<Json> body = std::nullopt)
    {
        return send<T>({ Method::Post, std::move(path), std::nullopt, std::move(body) }, std::move(fromJson));
    }
    template <typename Convert, typename T = std::decay_t<std::invoke_result_t<Convert &, const Json &>>>
    QCoro::Task<T> put(QString path, Convert fromJson, Json body)
    {
        return send<T>({ Method::Put, std::move(path), std::nullopt, std::move(body) }, std::move(fromJson));
    }
    template <typename Convert, typename T = std::decay_t<std::invoke_result_t<Convert &, const Json &>>>
    QCoro::Task<T> deleteResource(QString path, Convert fromJson)
    {
        return send<T>({ Method::Delete, std::move(path), std::nullopt, std::nullopt }, std::move(fromJson));
    }

    // Like get, but `read` gets the whole answer and checks it itself with readApiResponse's rules
    // (readApiResponse or readApiResponseBytes), for readers that work on the bytes. Whatever else it
    // throws ends as "PARSE_ERROR".
    template <typename Read, typename T = std::decay_t<std::invoke_result_t<Read &, const HttpResponse &>>>
    QCoro::Task<T> getResponseInBackground(QString path, Read read, std::optional<Json> queryParams = std::nullopt)
    {
        auto result = std::make_shared<std::optional<T>>();
        ResponseReader reader = [result, read = std::move(read)](
                                    const HttpResponse &response) mutable { result->emplace(read(response)); };
        // Named, not a temporary of the co_await: GCC 12 destroys such a temporary twice.
        Request request { Method::Get, std::move(path), std::move(queryParams), std::nullopt };
        co_await _executeWithRetry(std::move(request), std::move(reader));
        co_return std::move(**result);
    }

    const Timing &timing() const { return m_timing; }
    void setTiming(Timing timing) { m_timing = std::move(timing); }

private:
    enum class Method { Get, Post, Put, Delete };
    struct Request {
        Method method;
        QString path;
        std::optional<Json> queryParams;
        std::optional<Json> body;
    };
    // Checks one response and takes what the caller wants from it, on a thread of the client's pool;
    // throws as readApiResponse does.
    using ResponseReader = std::function<void(const HttpResponse &response)>;

    ApiClient();

    template <typename T, typename Convert> QCoro::Task<T> send(Request request, Convert fromJson)
    {
        if constexpr (std::is_void_v<T>) {
            ResponseReader read = [fromJson = std::move(fromJson)](const HttpResponse &response) mutable {
                readApiResponse(response, [&](const Json &data) { fromJson(data); });
            };
            co_await _executeWithRetry(std::move(request), std::move(read));
        } else {
            // Written on the pool's thread; read here only after the attempt that wrote it has ended. Shared,
            // so that a reading job that outlives this call writes into memory of its own.
            auto result = std::make_shared<std::optional<T>>();
            ResponseReader read = [result, fromJson = std::move(fromJson)](const HttpResponse &response) mutable {
                readApiResponse(response, [&](const Json &data) { result->emplace(fromJson(data)); });
            };
            co_await _executeWithRetry(std::move(request), std::move(read));
            co_return std::move(**result);
        }
    }

    static QByteArray verbOf(Method method);
    QCoro::Task<void> _executeWithRetry(Request request, ResponseReader read);
    QCoro::Task<void> attempt(const Request &request, const ResponseReader &read);
    QCoro::Task<HttpHeaders> _getHeaders();
    QCoro::Task<std::optional<QString>> _getAuthToken();
    QCoro::Task<void> _parseResponse(HttpResponse response, const ResponseReader &read) const;

    SecureStorageTokenStorage m_tokenStorage;
    const ApiConfig &m_config;
    Timing m_timing;
};
