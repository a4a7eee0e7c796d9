#pragma once

#include <QLocale>
#include <QString>

namespace Trevasca
{

// The row titles of the candlestick chart's info window, English by default.
struct ChartTranslations {
    QString date = QStringLiteral("Date");
    QString open = QStringLiteral("Open");
    QString high = QStringLiteral("High");
    QString low = QStringLiteral("Low");
    QString close = QStringLiteral("Close");
    QString change = QStringLiteral("Change");
    QString changePercent = QStringLiteral("Change%");
    QString amount = QStringLiteral("Amount");

    // Row i, 0 to 7 in the order above; any other index throws std::out_of_range.
    const QString &byIndex(int i) const;
};

namespace ChartTranslationsMap
{
// The titles for a locale ("zh_CN" has its own; every other locale, en_US included, the English ones).
const ChartTranslations &of(const QLocale &locale = QLocale());
} // namespace ChartTranslationsMap

} // namespace Trevasca
