#include "app/models/trading/strategy/display_row.h"

#include "app/utils/number_format.h"

QString dollars(double amount, int decimals)
{
    return NumberFormat::qDollars(amount, decimals);
}

DisplayRow checkRow(const QString &title, bool passed)
{
    return { title, passed ? QStringLiteral("✅") : QStringLiteral("🛑"), RowColor::Default, std::nullopt, QString() };
}
