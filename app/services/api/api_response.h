#pragma once

#include "app/core/json.h"
#include "app/core/json_reader.h"
#include "app/services/api/http_transfer.h"

#include <functional>

namespace simdjson::dom
{
class element;
}

// The body as JSON text in the charset that the Content-Type names (UTF-8 when it names none or one
// unknown here); throws FormatError when it is not JSON or nests deeper than JsonReader::maxDepth.
Json decodeJson(const HttpResponse &response);

// Checks one response of the server and hands the envelope's "data" (null when absent) to fromJson.
// A 2xx response whose envelope does not report success, that cannot be read, or whose data fromJson
// rejects, and every other status, end in ApiException (see the codes there).
void readApiResponse(const HttpResponse &response, const std::function<void(const Json &data)> &fromJson);

// readApiResponse for large answers: the 2xx body is parsed with simdjson straight from its bytes and the
// envelope's data (null when absent) goes to fromData. A body that simdjson does not take but the JSON
// reader may (another charset, integers beyond 64 bits) and every answer that is not a success go through
// readApiResponse with fromJson, so both readers see the same answers and fail the same way. Nesting
// deeper than jsonDepthLimit is a "PARSE_ERROR".
void readApiResponseBytes(const HttpResponse &response,
    const std::function<void(const simdjson::dom::element &data)> &fromData,
    const std::function<void(const Json &data)> &fromJson);

// The deepest nesting of objects and arrays that an answer read from its bytes may have: the JSON
// reader's, so that both readers refuse the same answers.
inline constexpr size_t jsonDepthLimit = size_t(JsonReader::maxDepth);
