#pragma once

#include "app/widgets/charts/bar/components/bar_chart_item.h"

// The grammar bar chart's plot: one bar per item, `barWidth` thick, filled with the accent gradient,
// corners rounded 6, its compact value written beside it in grey; names and values in Poppins 10 in
// the theme's colour; a dashed value grid. Hovering selects the bar under the pointer: the tooltip
// stays at its end and a grey crosshair follows the pointer along the names.
// A histogram sets `barLabels` (texts written over the bars in place of their values, "\n" between
// lines), `valueMax` (the value axis from 0) and `selectOnTap`: then a click or touch selects a bar,
// which is drawn raised with the tooltip and crosshair, instead of hovering.
// Items with a "group" stand side by side per name, filled with `groupColors` in order of the groups'
// first appearance; `percentLabels` writes values with one decimal and "%" and leaves bars of 0 unlabelled.
// `barColors` fills each bar with a colour of its own (a monthly buy and sell chart).
class GrammarBarChartItem : public BarChartItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int barWidth READ barWidth WRITE setBarWidth NOTIFY barWidthChanged)
    Q_PROPERTY(QStringList barLabels READ barLabels WRITE setBarLabels NOTIFY presetChanged)
    // 0: the bars' own extent.
    Q_PROPERTY(double valueMax READ valueMax WRITE setValueMax NOTIFY presetChanged)
    Q_PROPERTY(bool selectOnTap READ selectOnTap WRITE setSelectOnTap NOTIFY presetChanged)
    Q_PROPERTY(QVariantList groupColors READ groupColors WRITE setGroupColors NOTIFY presetChanged)
    Q_PROPERTY(bool percentLabels READ percentLabels WRITE setPercentLabels NOTIFY presetChanged)
    // One colour per bar, in the items' order; a bar without one keeps the accent gradient.
    Q_PROPERTY(QVariantList barColors READ barColors WRITE setBarColors NOTIFY presetChanged)

public:
    explicit GrammarBarChartItem(QQuickItem *parent = nullptr);

    int barWidth() const { return m_barWidth; }
    void setBarWidth(int width);
    QStringList barLabels() const { return m_barLabels; }
    void setBarLabels(const QStringList &labels);
    double valueMax() const { return m_valueMax; }
    void setValueMax(double max);
    bool selectOnTap() const { return m_selectOnTap; }
    void setSelectOnTap(bool on);
    QVariantList groupColors() const { return m_groupColors; }
    void setGroupColors(const QVariantList &colors);
    bool percentLabels() const { return m_percentLabels; }
    void setPercentLabels(bool on);
    // The selected bar's name, its group (when grouped) and its value.
    QStringList tooltipLines() const override;
    QVariantList barColors() const { return m_barColors; }
    void setBarColors(const QVariantList &colors);
    // Selects the bar at a point of the item, as a tap does.
    Q_INVOKABLE void tapAt(QPointF at);

Q_SIGNALS:
    void barWidthChanged();
    void presetChanged();

protected:
    BarPlotSpec plotSpec() const override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void touchEvent(QTouchEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void pointAt(QPointF at);

    int m_barWidth = 40;
    QStringList m_barLabels;
    double m_valueMax = 0;
    bool m_selectOnTap = false;
    QVariantList m_groupColors;
    bool m_percentLabels = false;
    QVariantList m_barColors;
};
