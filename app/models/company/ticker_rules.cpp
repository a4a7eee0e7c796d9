/*
 * Returns the first problem found in a ticker: blank, more than 15 characters, or a character
 * outside ASCII letters, digits, ".", "-" and "^".
 */
#include "app/models/company/ticker_rules.h"

#include <algorithm>

namespace TickerRules
{

std::optional<QString> problem(const QString &ticker)
{
    if (ticker.trimmed().isEmpty())
        return QStringLiteral("A ticker cannot be blank");
    // Length is counted on the untrimmed text, and a space then fails the character check.
    if (ticker.size() > maxLength)
        return QStringLiteral("A ticker has at most %1 characters").arg(maxLength);
    const bool allowed = std::all_of(ticker.begin(), ticker.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.'
            || c == u'-' || c == u'^';
    });
    if (!allowed)
        return QStringLiteral("A ticker holds only letters, digits, \".\", \"-\" and \"^\"");
    return std::nullopt;
}

} // namespace TickerRules
