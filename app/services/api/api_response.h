#pragma once

#include "app/core/json.h"
#include "app/services/api/http_transfer.h"

#include <functional>

// The body as JSON text in the charset that the Content-Type names (UTF-8 when it names none or one
// unknown here); throws nlohmann's parse error when it is not JSON.
Json decodeJson(const HttpResponse &response);

// Checks one response of the server and hands the envelope's "data" (null when absent) to fromJson.
// A 2xx response whose envelope does not report success, that cannot be read, or whose data fromJson
// rejects, and every other status, end in ApiException (see the codes there).
void readApiResponse(const HttpResponse &response, const std::function<void(const Json &data)> &fromJson);
