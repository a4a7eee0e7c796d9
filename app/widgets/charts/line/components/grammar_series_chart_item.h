#pragma once

#include "app/widgets/charts/core/chart_item.h"
#include "app/widgets/charts/core/line_geometry.h"
#include "app/widgets/charts/line/components/line_plot_frame.h"

#include <QPointF>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <cmath>
#include <vector>

// The grammar preset for lines over rows of named values (x a plain number): one straight line per
// value of `groupField` through (`xField`, `yField`), coloured and sized by the value of `styleField`
// in `styles` ({"color", "width"}; other values `fallbackColor` and `lineWidth`), or without a style
// field by the groups' order in `colors`. Optional dots on every row, a faint dashed rule at `ruleAt`,
// and horizontal labels plain or as days from today ("-60d", "Today").
// The pointer's nearest row gives the tooltip (the texts of `tooltipFields`, at the plot's top left)
// and, when asked, a grey crosshair; a click or touch selects the row's whole group and draws the
// other groups at `unselectedAlpha` until a click selects another group or the same one again.
class GrammarSeriesChartItem : public ChartItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(QString xField MEMBER m_xField WRITE setXField NOTIFY specChanged)
    Q_PROPERTY(QString yField MEMBER m_yField WRITE setYField NOTIFY specChanged)
    Q_PROPERTY(QString groupField MEMBER m_groupField WRITE setGroupField NOTIFY specChanged)
    Q_PROPERTY(QString styleField MEMBER m_styleField WRITE setStyleField NOTIFY specChanged)
    Q_PROPERTY(QVariantMap styles MEMBER m_styles WRITE setStyles NOTIFY specChanged)
    Q_PROPERTY(QVariantList colors MEMBER m_colors WRITE setColors NOTIFY specChanged)
    Q_PROPERTY(QColor fallbackColor MEMBER m_fallbackColor WRITE setFallbackColor NOTIFY specChanged)
    Q_PROPERTY(double lineWidth MEMBER m_lineWidth WRITE setLineWidth NOTIFY specChanged)
    Q_PROPERTY(bool showPoints MEMBER m_showPoints WRITE setShowPoints NOTIFY specChanged)
    Q_PROPERTY(XLabels xLabels MEMBER m_xLabels WRITE setXLabels NOTIFY specChanged)
    // Decimals of the value labels; -1: the compact form.
    Q_PROPERTY(int yDecimals MEMBER m_yDecimals WRITE setYDecimals NOTIFY specChanged)
    // NaN: no rule.
    Q_PROPERTY(double ruleAt MEMBER m_ruleAt WRITE setRuleAt NOTIFY specChanged)
    Q_PROPERTY(int unselectedAlpha MEMBER m_unselectedAlpha WRITE setUnselectedAlpha NOTIFY specChanged)
    Q_PROPERTY(bool crosshair MEMBER m_crosshair WRITE setCrosshair NOTIFY specChanged)
    Q_PROPERTY(QStringList tooltipFields MEMBER m_tooltipFields NOTIFY specChanged)

    Q_PROPERTY(QStringList groups READ groups NOTIFY rowsChanged)
    Q_PROPERTY(QStringList tooltipLines READ tooltipLines NOTIFY selectionChanged)
    Q_PROPERTY(QPointF tooltipAnchor READ tooltipAnchor NOTIFY selectionChanged)
    // The selected group's value, or "".
    Q_PROPERTY(QString selectedGroup READ selectedGroup NOTIFY selectionChanged)

public:
    enum class XLabels { Plain, DaysFromToday };
    Q_ENUM(XLabels)

    explicit GrammarSeriesChartItem(QQuickItem *parent = nullptr);

    QVariantList rows() const { return m_rows; }
    void setRows(const QVariantList &rows);
    void setXField(const QString &field);
    void setYField(const QString &field);
    void setGroupField(const QString &field);
    void setStyleField(const QString &field);
    void setStyles(const QVariantMap &styles);
    void setColors(const QVariantList &colors);
    void setFallbackColor(const QColor &color);
    void setLineWidth(double width);
    void setShowPoints(bool show);
    void setXLabels(XLabels labels);
    void setYDecimals(int decimals);
    void setRuleAt(double at);
    void setUnselectedAlpha(int alpha);
    void setCrosshair(bool on);

    QStringList groups() const;
    QStringList tooltipLines() const;
    QPointF tooltipAnchor() const;
    QString selectedGroup() const;

    // "Today" for 0, else the whole number of days and "d".
    static QString dayLabel(double day);
    // Where row `index` (in x order) of group `group` lies in the item now.
    Q_INVOKABLE QPointF pointPosition(int group, int index) const;
    // What the pointer does: hover shows the nearest row, a press selects its group.
    Q_INVOKABLE void hoverAt(QPointF at);
    Q_INVOKABLE void pressAt(QPointF at);
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void rowsChanged();
    void specChanged();
    void selectionChanged();

protected:
    ChartFrame buildFrame() const override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

private:
    struct Style {
        QColor color;
        double width;
    };
    enum class Rebuild { Series, Frame };
    template <typename T> void assignSpec(T GrammarSeriesChartItem::*member, const T &value, Rebuild rebuild);
    void rebuild();
    void changed();
    Style styleOf(size_t group) const;
    LinePlotSpec plotSpec() const;
    PlotMapping mapping() const;

    QVariantList m_rows;
    QString m_xField = QStringLiteral("x");
    QString m_yField = QStringLiteral("y");
    QString m_groupField;
    QString m_styleField;
    QVariantMap m_styles;
    QVariantList m_colors;
    QColor m_fallbackColor { Qt::gray };
    double m_lineWidth = 1;
    bool m_showPoints = false;
    XLabels m_xLabels = XLabels::Plain;
    int m_yDecimals = -1;
    double m_ruleAt = std::nan("");
    int m_unselectedAlpha = 100;
    bool m_crosshair = false;
    QStringList m_tooltipFields;

    LineSeriesSet m_set;
    // Per group: the rows behind its points (in x order) and the value its style is taken from.
    std::vector<std::vector<int>> m_rowOf;
    std::vector<QString> m_styleKey;
    LineGeometry::PointRef m_hovered;
    int m_group = -1;
};
