/*
 * Splits a pattern into segments once, then matches paths against them segment by segment and
 * fills parameters back in to build a path. RouteLocation splits a raw location into a canonical
 * path and a decoded query, and joins them again.
 */
#include "app/router/route_pattern.h"

#include "app/core/errors.h"

#include <QUrl>
#include <QUrlQuery>

namespace
{
bool isParameter(const QString &segment)
{
    return segment.startsWith(QLatin1Char(':'));
}

QStringList segmentsOf(const QString &path)
{
    // Empty pieces are skipped, so "/a//b/" and "a/b" both give ["a", "b"], and "/" gives none.
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}
} // namespace

RoutePattern::RoutePattern(QString pattern)
    : m_pattern(std::move(pattern))
    , m_segments(segmentsOf(m_pattern))
{
}

QStringList RoutePattern::parameterNames() const
{
    QStringList names;
    for (const QString &segment : m_segments) {
        if (isParameter(segment))
            names.append(segment.mid(1));
    }
    return names;
}

std::optional<QVariantMap> RoutePattern::match(const QString &path) const
{
    const QStringList segments = segmentsOf(path);
    // The segment counts must be equal, so the empty pattern matches only a path with no segments.
    if (segments.size() != m_segments.size())
        return std::nullopt;
    QVariantMap parameters;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString &expected = m_segments.at(i);
        // A parameter segment takes any value, percent-decoded: "/user/a%20b" against "/user/:id"
        // gives id "a b".
        if (isParameter(expected))
            parameters.insert(expected.mid(1), QUrl::fromPercentEncoding(segments.at(i).toUtf8()));
        else if (segments.at(i) != expected)
            return std::nullopt;
    }
    return parameters;
}

QString RoutePattern::location(const QVariantMap &parameters) const
{
    QString path;
    for (const QString &segment : m_segments) {
        QString value = segment;
        if (isParameter(segment)) {
            value = parameters.value(segment.mid(1)).toString();
            // An absent parameter converts to an empty string, so absent and empty both throw.
            if (value.isEmpty())
                throw StateError(
                    "missing param \"" + segment.mid(1).toStdString() + "\" for " + m_pattern.toStdString());
            value = QString::fromLatin1(QUrl::toPercentEncoding(value));
        }
        path += QLatin1Char('/') + value;
    }
    // With no segments the loop adds nothing, so the root pattern gives "/".
    return path.isEmpty() ? QStringLiteral("/") : path;
}

RouteLocation RouteLocation::parse(const QString &location)
{
    // Everything from the first '#' on is cut off before the query is looked for.
    QString rest = location.section(QLatin1Char('#'), 0, 0);
    const qsizetype queryStart = rest.indexOf(QLatin1Char('?'));
    RouteLocation parsed;
    if (queryStart >= 0) {
        const QUrlQuery query(rest.mid(queryStart + 1));
        // A repeated key keeps its last value, since insert replaces.
        for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded))
            parsed.queryParameters.insert(key, value);
        rest.truncate(queryStart);
    }
    // Rejoining the non-empty segments gives one leading slash and no trailing one: "home/"
    // becomes "/home", and "" becomes "/".
    parsed.path = QLatin1Char('/') + segmentsOf(rest).join(QLatin1Char('/'));
    return parsed;
}

QString RouteLocation::toString() const
{
    if (queryParameters.isEmpty())
        return path;
    QUrlQuery query;
    for (auto it = queryParameters.cbegin(); it != queryParameters.cend(); ++it)
        query.addQueryItem(it.key(), it.value().toString());
    return path + QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
}
