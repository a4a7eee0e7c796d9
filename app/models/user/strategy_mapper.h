#pragma once

#include <QString>
#include <optional>

// Recognises the strategy ids that the app knows (exact, case-sensitive upper-case ids).
namespace StrategyMapper
{
// The id itself when it is one of the known ids, else nothing.
std::optional<QString> toKnownStrategyId(const QString &id);
} // namespace StrategyMapper
