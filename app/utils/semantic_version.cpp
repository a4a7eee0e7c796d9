/*
 * Parses semantic-version text with one regular expression, turning the three numbers into 64-bit
 * values and splitting the pre-release and build parts at dots; prints versions back and orders
 * them by precedence, with compareIdentifiers ranking pre-release identifiers one by one.
 */
#include "app/utils/semantic_version.h"

#include <QRegularExpression>
#include <algorithm>
#include <tuple>

namespace
{
// The grammar of semver.org: no leading zeros in numbers, identifiers of [0-9A-Za-z-].
const QRegularExpression &versionPattern()
{
    // Group 4 captures the pre-release and group 5 the build part; both are optional, and the
    // anchors make the whole text match.
    static const QRegularExpression pattern(QStringLiteral(
        "^(0|[1-9]\\d*)\\.(0|[1-9]\\d*)\\.(0|[1-9]\\d*)"
        "(?:-((?:0|[1-9]\\d*|\\d*[a-zA-Z-][0-9a-zA-Z-]*)(?:\\.(?:0|[1-9]\\d*|\\d*[a-zA-Z-][0-9a-zA-Z-]*))*))?"
        "(?:\\+([0-9a-zA-Z-]+(?:\\.[0-9a-zA-Z-]+)*))?$"));
    return pattern;
}

std::optional<uint64_t> number(const QString &text)
{
    bool ok = false;
    // toULongLong fails past 2^64-1, so a text like 18446744073709551616.0.0 matches the pattern
    // yet still parses to nothing.
    const uint64_t value = text.toULongLong(&ok);
    return ok ? std::optional<uint64_t>(value) : std::nullopt;
}

bool isNumeric(const QString &identifier)
{
    return std::all_of(identifier.cbegin(), identifier.cend(), [](QChar c) { return c.isDigit(); });
}

// Numeric identifiers compare as numbers (without leading zeros, a longer one is larger) and rank
// below alphanumeric ones, which compare as ASCII text.
std::strong_ordering compareIdentifiers(const QString &a, const QString &b)
{
    const bool aNumeric = isNumeric(a);
    const bool bNumeric = isNumeric(b);
    if (aNumeric != bNumeric)
        return aNumeric ? std::strong_ordering::less : std::strong_ordering::greater;
    // The pattern allows no leading zeros, so a longer numeric identifier is larger: "10" against
    // "9" gives greater by size, where text order would give less.
    if (aNumeric && a.size() != b.size())
        return a.size() <=> b.size();
    // Digits of equal length compare as text in numeric order.
    const int order = QString::compare(a, b, Qt::CaseSensitive);
    return order <=> 0;
}
} // namespace

std::optional<SemanticVersion> SemanticVersion::parse(const QString &text)
{
    const QRegularExpressionMatch match = versionPattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto major = number(match.captured(1));
    const auto minor = number(match.captured(2));
    const auto patch = number(match.captured(3));
    if (!major || !minor || !patch)
        return std::nullopt; // beyond 64 bits
    SemanticVersion version;
    version.m_major = *major;
    version.m_minor = *minor;
    version.m_patch = *patch;
    // An absent part leaves its list empty, which toString and the ordering read as no pre-release
    // or no build.
    if (match.hasCaptured(4))
        version.m_preRelease = match.captured(4).split(QLatin1Char('.'));
    if (match.hasCaptured(5))
        version.m_build = match.captured(5).split(QLatin1Char('.'));
    return version;
}

QString SemanticVersion::toString() const
{
    QString text = QStringLiteral("%1.%2.%3").arg(m_major).arg(m_minor).arg(m_patch);
    if (!m_preRelease.isEmpty())
        text += QLatin1Char('-') + m_preRelease.join(QLatin1Char('.'));
    if (!m_build.isEmpty())
        text += QLatin1Char('+') + m_build.join(QLatin1Char('.'));
    return text;
}

std::strong_ordering operator<=>(const SemanticVersion &a, const SemanticVersion &b)
{
    // Build parts never enter the comparison, so 1.0.0+a and 1.0.0+b are equal for operator== too.
    if (const auto order = std::tie(a.m_major, a.m_minor, a.m_patch) <=> std::tie(b.m_major, b.m_minor, b.m_patch);
        order != 0)
        return order;
    // A release ranks above any of its pre-releases.
    if (a.m_preRelease.isEmpty() || b.m_preRelease.isEmpty())
        return a.m_preRelease.isEmpty() <=> b.m_preRelease.isEmpty();
    // Example: 1.0.0-alpha against 1.0.0-alpha.1 has one equal common identifier, so the longer
    // list ranks higher.
    const qsizetype common = std::min(a.m_preRelease.size(), b.m_preRelease.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (const auto order = compareIdentifiers(a.m_preRelease[i], b.m_preRelease[i]); order != 0)
            return order;
    }
    return a.m_preRelease.size() <=> b.m_preRelease.size();
}
