#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// A route's path pattern: literal segments and ":name" segments that each match one non-empty
// segment of a path ("/user/:userId" matches "/user/42" with userId "42"). Matching is exact and
// case-sensitive; parameter values are percent-decoded.
class RoutePattern
{
public:
    explicit RoutePattern(QString pattern);

    const QString &pattern() const { return m_pattern; }
    QStringList parameterNames() const;

    // The path parameters when the canonical path (no query) matches the whole pattern.
    std::optional<QVariantMap> match(const QString &path) const;
    // The path with the given parameters filled in (percent-encoded); throws StateError when a
    // parameter of the pattern is missing or empty.
    QString location(const QVariantMap &parameters) const;

private:
    QString m_pattern;
    QStringList m_segments;
};

// A location split into its canonical path and its query: "/home/?tab=1" is the path "/home" with
// the query {"tab": "1"}. An empty location is "/"; a fragment is dropped.
struct RouteLocation {
    QString path;
    QVariantMap queryParameters;

    static RouteLocation parse(const QString &location);
    // The canonical location: the path, then the query when there is one.
    QString toString() const;
};
