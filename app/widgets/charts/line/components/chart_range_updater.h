#pragma once

#include "app/widgets/charts/core/chart_range.h"

#include <QPointF>
#include <QSizeF>
#include <functional>
#include <utility>

// What pan, pinch and double tap do to a chart's coordinate ranges. The ranges the chart was built
// with (the zoom manager's) come with the updater; gestures change the chart's current ranges from
// there. Pans are not reported, so the next change of the zoom manager puts the chart back on its
// ranges; a pinch reports both new ranges in one call, so the manager keeps the change of both.
class ChartRangeUpdater
{
public:
    using Report
        = std::function<void(double horizontalStart, double horizontalEnd, double verticalStart, double verticalEnd)>;

    struct Event {
        enum class Kind { NotAGesture, DoubleTap, ScaleUpdate, OtherGesture };
        Kind kind = Kind::NotAGesture;
        int pointerCount = 1;
        // Focal-point movement since the preceding scale update, in pixels.
        QPointF focalPointDelta;
        double horizontalScale = 1;
        double verticalScale = 1;
        double previousHorizontalScale = 1;
        double previousVerticalScale = 1;
        QSizeF chartSize;
    };

    ChartRangeUpdater(ChartRange horizontal, ChartRange vertical, Report onRangeUpdate);

    // One dimension's rule: the new range from the range the chart was built with, the range before
    // the event and the event. Reports nothing.
    ChartRange getRangeUpdate(bool isHorizontal, ChartRange built, ChartRange previous, const Event &event) const;
    // Both dimensions of one event from the chart's current ranges; a pinch is reported once.
    std::pair<ChartRange, ChartRange> apply(ChartRange horizontal, ChartRange vertical, const Event &event) const;

private:
    ChartRange m_horizontal;
    ChartRange m_vertical;
    Report m_onRangeUpdate;
};
