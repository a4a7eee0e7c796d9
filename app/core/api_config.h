#pragma once

#include <QString>

// Where the API client sends its requests. The base URL is a setting (AppSettings::apiBaseUrl), read
// on every use so that a changed setting takes effect with the next request.
class ApiConfig
{
public:
    static const ApiConfig &instance();

    // Scheme, host, port and path prefix, without a trailing slash: "http://localhost:3000/api/v2".
    QString baseUrl() const;

private:
    ApiConfig() = default;
};
