#pragma once

#include <QString>
#include <optional>

// What a ticker may be before it goes to the server: 1 to 15 characters of letters, digits, ".", "-"
// and "^" ("AAPL", "BRK.B", "BF-B", "^GSPC").
namespace TickerRules
{

inline constexpr qsizetype maxLength = 15;

// Why the text cannot be a ticker, for the user to read; nothing when it can.
std::optional<QString> problem(const QString &ticker);

} // namespace TickerRules
