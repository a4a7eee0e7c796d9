/*
 * Maps a chart row index to its title and picks the title set for a locale. byIndex indexes a
 * fixed pointer array over the struct's fields. of looks the locale name up in a static table and
 * falls back to a static default-constructed English set. Both objects are function statics, so
 * the references returned stay valid for the life of the program.
 */
#include "app/trevasca/chart_translations.h"

#include <map>
#include <stdexcept>

namespace Trevasca
{

const QString &ChartTranslations::byIndex(int i) const
{
    // The array order fixes the numbering, so index 4 yields close; reordering it renumbers every
    // row.
    const QString *const rows[] = { &date, &open, &high, &low, &close, &change, &changePercent, &amount };
    if (i < 0 || i >= int(std::size(rows)))
        throw std::out_of_range("No info window row " + std::to_string(i));
    return *rows[i];
}

namespace ChartTranslationsMap
{
const ChartTranslations &of(const QLocale &locale)
{
    static const ChartTranslations english;
    static const std::map<QString, ChartTranslations> table {
        { QStringLiteral("zh_CN"),
            ChartTranslations { QStringLiteral("时间"),
                QStringLiteral("开"),
                QStringLiteral("高"),
                QStringLiteral("低"),
                QStringLiteral("收"),
                QStringLiteral("涨跌额"),
                QStringLiteral("涨跌幅"),
                QStringLiteral("成交额") } },
    };
    // QLocale::name() is the language code, "_" and the country code.
    const auto found = table.find(locale.name());
    return found != table.end() ? found->second : english;
}
} // namespace ChartTranslationsMap

} // namespace Trevasca
