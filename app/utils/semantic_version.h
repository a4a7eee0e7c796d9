#pragma once

#include <QString>
#include <QStringList>
#include <compare>
#include <cstdint>
#include <optional>

// A semantic version ("1.4.0", "2.0.0-rc.1+build.7"): major.minor.patch with optional pre-release and
// build parts. Versions order by semantic-version precedence: numbers first, a pre-release below its
// release, pre-release identifiers one by one (numeric ones below alphanumeric ones); build parts do
// not count.
class SemanticVersion
{
public:
    // Nothing when the text is no semantic version.
    static std::optional<SemanticVersion> parse(const QString &text);

    uint64_t major() const { return m_major; }
    uint64_t minor() const { return m_minor; }
    uint64_t patch() const { return m_patch; }
    const QStringList &preRelease() const { return m_preRelease; }
    const QStringList &build() const { return m_build; }

    QString toString() const;

    friend std::strong_ordering operator<=>(const SemanticVersion &a, const SemanticVersion &b);
    friend bool operator==(const SemanticVersion &a, const SemanticVersion &b)
    {
        return (a <=> b) == std::strong_ordering::equal;
    }

private:
    uint64_t m_major = 0;
    uint64_t m_minor = 0;
    uint64_t m_patch = 0;
    QStringList m_preRelease;
    QStringList m_build;
};
