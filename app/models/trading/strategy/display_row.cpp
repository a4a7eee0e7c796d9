/*
 * Text helpers for money and checklist rows: a missing figure is "-", and a range collapses to a
 * single "-" only when both ends are missing.
 */
#include "app/models/trading/strategy/display_row.h"

#include "app/utils/number_format.h"

QString dollars(double amount, int decimals)
{
    return NumberFormat::qDollars(amount, decimals);
}

QString dollarsOrDash(const std::optional<double> &amount)
{
    return amount ? dollars(*amount) : QStringLiteral("-");
}

QString dollarRange(const std::optional<double> &low, const std::optional<double> &high)
{
    if (!low && !high)
        return QStringLiteral("-");
    return dollarsOrDash(low) + QStringLiteral(" - ") + dollarsOrDash(high);
}

DisplayRow checkRow(const QString &title, bool passed)
{
    // QString() makes the icon present but empty, which is shown, rather than nullopt.
    return { title, passed ? QStringLiteral("✅") : QStringLiteral("🛑"), RowColor::Default, std::nullopt, QString() };
}
