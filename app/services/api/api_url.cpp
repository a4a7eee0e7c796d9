/*
 * Builds request URLs. segment percent-encodes one outside value as a path segment, queryText
 * gives each query value its text, and build joins base URL and path, then replaces the query with
 * the encoded pairs in the object's iteration order.
 */
#include "app/services/api/api_url.h"

#include "app/services/api/api_exception.h"
#include "app/utils/number_format.h"

#include <QStringList>
#include <stdexcept>

namespace ApiUrl {

QString segment(const QString &value)
{
    if (value.isEmpty() || value == QLatin1String(".") || value == QLatin1String(".."))
        throw ApiException(QStringLiteral("INVALID_PATH"), QStringLiteral("Invalid path segment"));
    // Every reserved character is encoded, so "A/B" becomes "A%2FB".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString queryText(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::string:
        return QString::fromStdString(value.get<std::string>());
    case Json::value_t::number_float:
        return NumberFormat::qShortest(value.get<double>());
    case Json::value_t::null:
        return QStringLiteral("null");
    default: // integers, booleans and (unusually) nested values as JSON text
        return QString::fromStdString(value.dump());
    }
}

QUrl build(const QString &baseUrl, const QString &path, const std::optional<Json> &query)
{
    QUrl url(baseUrl + path);
    if (!url.isValid())
        throw std::invalid_argument("Invalid request URL: " + url.errorString().toStdString());
    if (query) {
        if (!query->is_object())
            throw std::invalid_argument("Query parameters must be a JSON object");
        QStringList pairs;
        for (const auto &[key, value] : query->items()) {
            pairs.append(QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(key)) + '='
                + QUrl::toPercentEncoding(queryText(value))));
        }
        // An empty object clears any query of the path; StrictMode because the pairs are already
        // encoded.
        url.setQuery(pairs.isEmpty() ? QString() : pairs.join(QLatin1Char('&')), QUrl::StrictMode);
    }
    return url;
}

} // namespace ApiUrl
