/*
 * Checks a strategy id against a fixed set of known ids and hands back the id unchanged when it is
 * in the set, and nothing otherwise.
 */
#include "app/models/user/strategy_mapper.h"

#include <QSet>

std::optional<QString> StrategyMapper::toKnownStrategyId(const QString &id)
{
    // Built once, on the first call; the match is exact, so "long_call" or " LONG_CALL" is not
    // known.
    static const QSet<QString> known { QStringLiteral("LONG_CALL"),
        QStringLiteral("LONG_PUT"),
        QStringLiteral("SHORT_CALL"),
        QStringLiteral("SHORT_PUT"),
        QStringLiteral("COVERED_CALL"),
        QStringLiteral("COVERED_PUT"),
        QStringLiteral("CREDIT_CALL_SPREAD"),
        QStringLiteral("CREDIT_PUT_SPREAD"),
        QStringLiteral("DEBIT_CALL_SPREAD"),
        QStringLiteral("DEBIT_PUT_SPREAD"),
        QStringLiteral("SHORT_IRON_CONDOR"),
        QStringLiteral("LONG_IRON_CONDOR"),
        QStringLiteral("SHORT_BUTTERFLY"),
        QStringLiteral("LONG_BUTTERFLY"),
        QStringLiteral("SHORT_STRANGLE"),
        QStringLiteral("LONG_STRANGLE"),
        QStringLiteral("SHORT_STRADDLE"),
        QStringLiteral("LONG_STRADDLE") };
    if (known.contains(id))
        return id;
    return std::nullopt;
}
