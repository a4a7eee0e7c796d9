/*
 * Static helpers for a money field: filter trims what is typed with a regex, read parses the text
 * through NumberParse, and initialText formats an amount back with two decimals.
 */
#include "app/widgets/inputs/amount_input.h"

#include "app/utils/number_format.h"
#include "app/utils/types.h"

#include <QRegularExpression>
#include <cmath>

QString AmountInput::filter(const QString &text)
{
    static const QRegularExpression amount(QStringLiteral("^\\d*\\.?\\d{0,2}"));
    return amount.match(text).captured(0);
}

double AmountInput::read(const QString &text)
{
    const auto value = NumberParse::parseDouble(text.toStdString());
    // Unparsable text and NaN both read as 0.
    return value && !std::isnan(*value) ? *value : 0.0;
}

QString AmountInput::initialText(double amount)
{
    return amount > 0 ? NumberFormat::qFixed(amount, 2) : QString();
}
