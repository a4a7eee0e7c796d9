#pragma once

#include "app/core/simdjson_dom.h"
#include "app/services/api/api_client.h"
#include "app/services/api/api_response.h"

#include <QCoro/QCoroTask>
#include <QString>

// The three ways a GET's answer is read: on the calling thread, on the pool through the JSON tree, and on
// the pool straight from the bytes. Each must end every answer the same way.
enum class Reading { Caller, Background, Bytes };
inline constexpr Reading readings[] = { Reading::Caller, Reading::Background, Reading::Bytes };

// The envelope's data as JSON, read the given way.
inline QCoro::Task<Json> getWith(Reading reading, const QString &path)
{
    auto &client = ApiClient::instance();
    const auto identity = [](const Json &data) { return data; };
    switch (reading) {
    case Reading::Caller:
        return client.get(path, identity);
    case Reading::Background:
        return client.getInBackground(path, identity);
    case Reading::Bytes:
        break;
    }
    return client.getResponseInBackground(path, [](const HttpResponse &response) {
        Json data;
        readApiResponseBytes(
            response,
            [&](const simdjson::dom::element &element) { data = Json::parse(simdjson::to_string(element)); },
            [&](const Json &tree) { data = tree; });
        return data;
    });
}
