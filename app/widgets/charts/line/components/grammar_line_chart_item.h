#pragma once

#include "app/widgets/charts/core/line_geometry.h"
#include "app/widgets/charts/line/components/chart_selections_builder.h"
#include "app/widgets/charts/line/components/line_chart_item.h"

#include <QPointF>
#include <QStringList>

// How the grammar line chart labels its axes and tooltip: by default times by year and values in the
// compact form; a date pattern ("MMM yy", English month names) and fixed decimals with a suffix ("25.0%")
// replace them.
struct LineLabelFormat {
    QString dateFormat;
    int valueDecimals = -1;
    QString valueSuffix;

    QString date(double msecs) const;
    QString value(double value) const;
    bool operator==(const LineLabelFormat &) const = default;
};

// The grammar line chart's plot: an area under the first series unless hidden, a smooth line per
// series, dots when asked, value labels in the compact form, time labels by year and a dashed grid
// (unless `dateFormat`, `valueDecimals` or `valueSuffix` say otherwise).
// Hovering selects the nearest point: its series stays opaque, the others fade to alpha 100, and the
// tooltip (drawn by QML from tooltipLines) and a grey vertical crosshair follow the pointer.
// A point's `secondaryValueKey` value, when named, forms a second line in `secondaryColor` against a
// value scale of its own (labels on the right); `dateLabels` labels the time axis by day ("2024-3-5").
class GrammarLineChartItem : public LineChartItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hideArea READ hideArea WRITE setHideArea NOTIFY marksChanged)
    Q_PROPERTY(bool showPoints READ showPoints WRITE setShowPoints NOTIFY marksChanged)
    // A date pattern for the time labels and the tooltip ("MMM yy"); empty: the year.
    Q_PROPERTY(QString dateFormat READ dateFormat WRITE setDateFormat NOTIFY labelFormatChanged)
    // Fixed decimals for the value labels and the tooltip; below 0: the compact form.
    Q_PROPERTY(int valueDecimals READ valueDecimals WRITE setValueDecimals NOTIFY labelFormatChanged)
    // Written after every value label and tooltip value ("%").
    Q_PROPERTY(QString valueSuffix READ valueSuffix WRITE setValueSuffix NOTIFY labelFormatChanged)
    // The ranges the chart is built with (the zoom manager's).
    Q_PROPERTY(double horizontalStart READ horizontalStart WRITE setHorizontalStart NOTIFY builtRangesChanged)
    Q_PROPERTY(double horizontalEnd READ horizontalEnd WRITE setHorizontalEnd NOTIFY builtRangesChanged)
    Q_PROPERTY(double verticalStart READ verticalStart WRITE setVerticalStart NOTIFY builtRangesChanged)
    Q_PROPERTY(double verticalEnd READ verticalEnd WRITE setVerticalEnd NOTIFY builtRangesChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    // The selected point's year, compact value and series name.
    Q_PROPERTY(QStringList tooltipLines READ tooltipLines NOTIFY selectionChanged)
    Q_PROPERTY(QPointF pointer READ pointer NOTIFY selectionChanged)
    // The marks in drawing order ("area", "line", "point").
    Q_PROPERTY(QStringList markNames READ markNames NOTIFY marksChanged)
    Q_PROPERTY(QString secondaryValueKey READ secondaryValueKey WRITE setSecondaryValueKey NOTIFY marksChanged)
    Q_PROPERTY(QColor secondaryColor READ secondaryColor WRITE setSecondaryColor NOTIFY marksChanged)
    Q_PROPERTY(bool dateLabels READ dateLabels WRITE setDateLabels NOTIFY marksChanged)

public:
    explicit GrammarLineChartItem(QQuickItem *parent = nullptr);

    bool hideArea() const { return m_hideArea; }
    void setHideArea(bool hide);
    bool showPoints() const { return m_showPoints; }
    void setShowPoints(bool show);
    QString dateFormat() const { return m_labels.dateFormat; }
    void setDateFormat(const QString &format);
    int valueDecimals() const { return m_labels.valueDecimals; }
    void setValueDecimals(int decimals);
    QString valueSuffix() const { return m_labels.valueSuffix; }
    void setValueSuffix(const QString &suffix);
    double horizontalStart() const { return m_builtHorizontal.start; }
    void setHorizontalStart(double value);
    double horizontalEnd() const { return m_builtHorizontal.end; }
    void setHorizontalEnd(double value);
    double verticalStart() const { return m_builtVertical.start; }
    void setVerticalStart(double value);
    double verticalEnd() const { return m_builtVertical.end; }
    void setVerticalEnd(double value);
    bool hasSelection() const { return m_selected.isValid(); }
    QStringList tooltipLines() const;
    QPointF pointer() const { return m_pointer; }
    QStringList markNames() const;
    QString secondaryValueKey() const { return m_secondaryKey; }
    void setSecondaryValueKey(const QString &key);
    QColor secondaryColor() const { return m_secondaryColor; }
    void setSecondaryColor(const QColor &color);
    bool dateLabels() const { return m_dateLabels; }
    void setDateLabels(bool on);

    // The tooltip texts of a point: its date, its value (by default its year and its compact value), its
    // series name.
    static QStringList tooltipTexts(const LineSeries &series, size_t index, const LineLabelFormat &labels = {});

Q_SIGNALS:
    void marksChanged();
    void labelFormatChanged();
    void builtRangesChanged();
    void selectionChanged();
    // A pinch changed the ranges (the view hands them to its zoom manager).
    void rangeUpdate(double horizontalStart, double horizontalEnd, double verticalStart, double verticalEnd);

protected:
    LinePlotSpec plotSpec() const override;
    ChartRange builtHorizontal() const override { return m_builtHorizontal; }
    ChartRange builtVertical() const override { return m_builtVertical; }
    void reportPinch(ChartRange horizontal, ChartRange vertical) override;
    void pointerHovered(QPointF at) override;
    void pointerTapped(QPointF at, bool touch) override;
    void pointerLeft() override;

private:
    void setBuilt(ChartRange horizontal, ChartRange vertical);
    void readSecondary();
    void setLabels(LineLabelFormat labels);
    void select(QPointF at, ChartSelection::Gesture gesture, ChartSelection::Device device);

    bool m_hideArea = false;
    bool m_showPoints = false;
    LineLabelFormat m_labels;
    ChartRange m_builtHorizontal;
    ChartRange m_builtVertical;
    LineGeometry::PointRef m_selected;
    bool m_groupActive = false;
    QPointF m_pointer;
    QString m_secondaryKey;
    QColor m_secondaryColor { Qt::gray };
    LineSeriesSet m_secondary;
    bool m_dateLabels = false;
};
