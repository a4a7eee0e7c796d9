/*
 * Holds the pie data, colours and value suffix. Each setter returns early on an equal value,
 * refreshes its derived member (m_entries or m_palette), emits its signals and calls invalidate so
 * subclasses rebuild their frame. Subclasses draw from entries, values, amountText and colorAt.
 */
#include "app/widgets/charts/pie/pie_chart_item.h"

#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_colors.h"

#include <QVariantMap>

PieChartItem::PieChartItem(QQuickItem *parent)
    : ChartItem(parent)
{
}

void PieChartItem::setChartData(const QVariantList &data)
{
    if (data == m_chartData)
        return;
    m_chartData = data;
    // Entries are parsed once here, not on every frame.
    m_entries = readEntries(data);
    Q_EMIT chartDataChanged();
    // Legend entries show names and amounts, so they change with the data.
    Q_EMIT legendChanged();
    invalidate();
}

void PieChartItem::setColors(const QVariantList &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    m_palette = ChartColors::fromList(colors);
    Q_EMIT colorsChanged();
    // Legend entries carry colours, so they change with the palette.
    Q_EMIT legendChanged();
    invalidate();
}

void PieChartItem::setValueSuffix(const QString &suffix)
{
    if (suffix == m_valueSuffix)
        return;
    m_valueSuffix = suffix;
    Q_EMIT legendChanged();
    invalidate();
}

std::vector<PieChartItem::Entry> PieChartItem::readEntries(const QVariantList &data)
{
    std::vector<Entry> entries;
    entries.reserve(data.size());
    for (const QVariant &item : data) {
        const QVariantMap map = item.toMap();
        bool isNumber = false;
        // A value that does not convert to a number, such as "abc", gives isNumber false and
        // becomes 0.
        const double value = map.value(QStringLiteral("value")).toDouble(&isNumber);
        entries.push_back({ map.value(QStringLiteral("name")).toString(), isNumber ? value : 0.0 });
    }
    return entries;
}

QVariantList PieChartItem::legendEntries() const
{
    QVariantList list;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        list.append(QVariantMap { { QStringLiteral("name"), m_entries[i].name },
            { QStringLiteral("value"), amountText(i) },
            { QStringLiteral("color"), colorAt(i) } });
    }
    return list;
}

std::vector<double> PieChartItem::values() const
{
    std::vector<double> values;
    values.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        values.push_back(entry.value);
    return values;
}

QString PieChartItem::amountText(size_t index) const
{
    // index must be below the entry count; there is no bounds check here.
    return NumberFormat::qCompact(m_entries[index].value) + m_valueSuffix;
}

QColor PieChartItem::colorAt(size_t index) const
{
    // The colour comes from the palette by position, so item i keeps colour i whatever the other
    // items hold.
    return ChartColors::seriesColor(m_palette, index);
}
