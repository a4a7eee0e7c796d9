#pragma once

#include "app/widgets/charts/core/chart_item.h"
#include "app/widgets/charts/pie/pie_geometry.h"

#include <QColor>
#include <QVariantList>
#include <vector>

// What the three pie presets share: the items ("name", "value") of the chart data, their palette
// colours (item i takes colour i; past the palette grey) and the legend entries that the views list.
class PieChartItem : public ChartItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList chartData READ chartData WRITE setChartData NOTIFY chartDataChanged)
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY colorsChanged)
    // Written after every amount the chart shows ("%" for shares given in per cent); none by default.
    Q_PROPERTY(QString valueSuffix READ valueSuffix WRITE setValueSuffix NOTIFY legendChanged)
    // One map per item in data order: "name", "value" (compact, with the suffix) and "color".
    Q_PROPERTY(QVariantList legendEntries READ legendEntries NOTIFY legendChanged)

public:
    struct Entry {
        QString name;
        double value = 0;
    };

    explicit PieChartItem(QQuickItem *parent = nullptr);

    QVariantList chartData() const { return m_chartData; }
    void setChartData(const QVariantList &data);
    QVariantList colors() const { return m_colors; }
    void setColors(const QVariantList &colors);
    QString valueSuffix() const { return m_valueSuffix; }
    void setValueSuffix(const QString &suffix);
    QVariantList legendEntries() const;

    // The items of chart data maps: a name that is not text in its text form, a missing value as 0.
    static std::vector<Entry> readEntries(const QVariantList &data);

Q_SIGNALS:
    void chartDataChanged();
    void colorsChanged();
    void legendChanged();

protected:
    const std::vector<Entry> &entries() const { return m_entries; }
    std::vector<double> values() const;
    // Item i's amount as the chart writes it: compact, then the suffix.
    QString amountText(size_t index) const;
    QColor colorAt(size_t index) const;

private:
    QVariantList m_chartData;
    QVariantList m_colors;
    std::vector<Entry> m_entries;
    std::vector<QColor> m_palette;
    QString m_valueSuffix;
};
