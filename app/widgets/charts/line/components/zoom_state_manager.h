#pragma once

#include "app/widgets/charts/core/chart_range.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The zoom of a grammar line chart: its horizontal and vertical coordinate ranges, 0 to 1 at first.
// Every change notifies at once (rangesChanged). Zooming out stops at a range width of 0.2, where a
// further step would shrink the data to nothing and then turn the chart over.
class ZoomStateManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double horizontalStart READ horizontalStart NOTIFY rangesChanged)
    Q_PROPERTY(double horizontalEnd READ horizontalEnd NOTIFY rangesChanged)
    Q_PROPERTY(double verticalStart READ verticalStart NOTIFY rangesChanged)
    Q_PROPERTY(double verticalEnd READ verticalEnd NOTIFY rangesChanged)

public:
    static constexpr double step = 0.1;
    static constexpr double minimumWidth = 0.2;

    explicit ZoomStateManager(QObject *parent = nullptr);

    double horizontalStart() const { return m_horizontal.start; }
    double horizontalEnd() const { return m_horizontal.end; }
    double verticalStart() const { return m_vertical.start; }
    double verticalEnd() const { return m_vertical.end; }
    ChartRange horizontal() const { return m_horizontal; }
    ChartRange vertical() const { return m_vertical; }

    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomOut();
    Q_INVOKABLE void updateRanges(
        double horizontalStart, double horizontalEnd, double verticalStart, double verticalEnd);

Q_SIGNALS:
    void rangesChanged();

private:
    void setRanges(ChartRange horizontal, ChartRange vertical);

    ChartRange m_horizontal;
    ChartRange m_vertical;
};
