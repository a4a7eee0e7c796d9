#pragma once

#include "app/core/json.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace ApiUrl {

// One path segment from outside input (a ticker, an id), percent-encoded so that "/", "?", "#" and "%"
// stay inside the segment: "/companies/" + segment(ticker). An empty, "." or ".." segment cannot name
// a resource (HTTP clients resolve the dots) and fails with ApiException "INVALID_PATH".
QString segment(const QString &value);

// The text form of a query value: text as is, numbers in decimal ("10", "2.5", "3.0"), true/false,
// null as "null".
QString queryText(const Json &value);

// baseUrl followed by path; a query object, when given, replaces any query of the path. Keys and
// values are percent-encoded, so "+" reaches the server as "+" and "&" cannot start another pair.
QUrl build(const QString &baseUrl, const QString &path, const std::optional<Json> &query);

} // namespace ApiUrl
