#include "app/services/api/api_exception.h"
#include "app/services/api/api_response.h"

#include "app/core/simdjson_dom.h"
#include "app/services/api/kept_response_parser.h"

#include <algorithm>
#include <mutex>
#include <optional>

namespace
{
bool namesOtherCharset(const QByteArray &contentType)
{
    for (const QByteArray &parameter : contentType.split(';')) {
        const QByteArray trimmed = parameter.trimmed().toLower();
        if (trimmed.startsWith("charset="))
            return trimmed.mid(8).replace('"', QByteArray()) != "utf-8";
    }
    return false;
}

ApiException parseError(const HttpResponse &response)
{
    return ApiException(QStringLiteral("PARSE_ERROR"), QStringLiteral("Failed to parse response"), response.statusCode);
}

// One parser is kept for the process, so that its buffers (about fourteen times the answer's size) are
// reused from answer to answer, rather than one per pool thread. It is kept for the many small answers
// only: it never shrinks, and sized for an option chain it would hold some 45 MB for good. A read that
// finds it busy, or an answer larger than this, gets a parser of its own, which is freed afterwards.
constexpr size_t keptParserCapacity = 512 * 1024;
std::mutex keptParserMutex;
simdjson::dom::parser keptParser;
} // namespace

size_t keptResponseParserCapacity()
{
    const std::lock_guard lock(keptParserMutex);
    return keptParser.capacity();
}

void readApiResponseBytes(const HttpResponse &response,
    const std::function<void(const simdjson::dom::element &data)> &fromData,
    const std::function<void(const Json &data)> &fromJson)
{
    if (response.statusCode < 200 || response.statusCode > 299 || namesOtherCharset(response.contentType)) {
        readApiResponse(response, fromJson);
        return;
    }
    const size_t size = size_t(response.body.size());
    std::unique_lock<std::mutex> kept(keptParserMutex, std::defer_lock);
    std::optional<simdjson::dom::parser> ownParser;
    simdjson::dom::parser &parser = size <= keptParserCapacity && kept.try_lock() ? keptParser : ownParser.emplace();
    if (parser.capacity() < size || parser.max_depth() != jsonDepthLimit) {
        if (parser.allocate(std::max(size, parser.capacity()), jsonDepthLimit) != simdjson::SUCCESS)
            throw parseError(response);
    }
    simdjson::dom::element envelope;
    const auto error = parser.parse(response.body.constData(), size).get(envelope);
    if (error == simdjson::DEPTH_ERROR || error == simdjson::CAPACITY || error == simdjson::MEMALLOC)
        throw parseError(response);
    if (error) {
        readApiResponse(response, fromJson);
        return;
    }
    simdjson::dom::object object;
    bool success = false;
    if (!envelope.get(object)) {
        const auto flag = object["success"];
        success = !flag.error() && flag.value_unsafe().is_bool() && flag.value_unsafe().get_bool().value_unsafe();
    }
    if (!success) {
        // Failures are small and rare: the JSON reader gives their exact ApiException.
        readApiResponse(response, fromJson);
        return;
    }
    try {
        const auto data = object["data"];
        if (data.error())
            fromJson(Json()); // absent data reads as null
        else
            fromData(data.value_unsafe());
    } catch (const ApiException &) {
        throw;
    } catch (...) {
        throw parseError(response);
    }
}
