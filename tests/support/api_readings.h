#pragma once

#include "app/core/simdjson_dom.h"
#include "app/services/api/api_client.h"
#include "app/services/api/api_response.h"

#include <QCoro/QCoroTask>
#include <QString>

// The two ways a GET's answer is read on the client's pool: through the JSON tree, and straight from the
// bytes. Each must end every answer the same way.
enum class Reading { Tree, Bytes };
inline constexpr Reading readings[] = { Reading::Tree, Reading::Bytes };

// The envelope's data as JSON, read the given way.
inline QCoro::Task<Json> getWith(Reading reading, const QString &path)
{
    auto &client = ApiClient::instance();
    const auto identity = [](const Json &data) { return data; };
    if (reading == Reading::Tree)
        return client.get(path, identity);
    return client.getResponseInBackground(path, [](const HttpResponse &response) {
        Json data;
        readApiResponseBytes(
            response,
            [&](const simdjson::dom::element &element) { data = Json::parse(simdjson::to_string(element)); },
            [&](const Json &tree) { data = tree; });
        return data;
    });
}
