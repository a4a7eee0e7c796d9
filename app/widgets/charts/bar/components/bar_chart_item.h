#pragma once

#include "app/widgets/charts/bar/components/bar_plot_frame.h"
#include "app/widgets/charts/core/chart_item.h"

#include <QPointF>
#include <QStringList>
#include <QVariantList>

// Base of the grammar and suite bar charts: their items, the axis text colour (the theme's), and the
// selected bar whose name and compact value the tooltip shows at the bar's end.
class BarChartItem : public ChartItem
{
    Q_OBJECT
    QML_ANONYMOUS
    // The bar maps ("name", "value"), one bar each, in list order.
    Q_PROPERTY(QVariantList chartData READ chartData WRITE setChartData NOTIFY chartDataChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY labelColorChanged)
    Q_PROPERTY(bool transposed READ transposed WRITE setTransposed NOTIFY transposedChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    // The selected bar's name and value.
    Q_PROPERTY(QStringList tooltipLines READ tooltipLines NOTIFY selectionChanged)
    Q_PROPERTY(QPointF tooltipAnchor READ tooltipAnchor NOTIFY selectionChanged)

public:
    explicit BarChartItem(QQuickItem *parent = nullptr);

    QVariantList chartData() const { return m_chartData; }
    void setChartData(const QVariantList &data);
    QColor labelColor() const { return m_labelColor; }
    void setLabelColor(const QColor &color);
    bool transposed() const { return m_transposed; }
    void setTransposed(bool transposed);
    int selectedIndex() const { return m_selected; }
    virtual QStringList tooltipLines() const;
    QPointF tooltipAnchor() const;

Q_SIGNALS:
    void chartDataChanged();
    void labelColorChanged();
    void transposedChanged();
    void selectionChanged();

protected:
    const std::vector<BarItem> &items() const { return m_items; }
    virtual BarPlotSpec plotSpec() const;
    ChartFrame buildFrame() const override;
    void select(int index, std::optional<double> pointerAlong);
    int itemAt(QPointF at) const;
    std::optional<double> crosshair() const { return m_crosshair; }

private:
    QVariantList m_chartData;
    std::vector<BarItem> m_items;
    QColor m_labelColor { Qt::white };
    bool m_transposed = false;
    int m_selected = -1;
    std::optional<double> m_crosshair;
};
