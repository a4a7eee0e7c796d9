/*
 * Turns one gesture event into new horizontal and vertical ranges. getRangeUpdate applies the rule
 * for one dimension, and apply runs it for both dimensions from the chart's current ranges. Only
 * when the event is a pinch does apply pass both results to the report callback, in a single call.
 * A double tap returns the built ranges, and a non-scale event keeps the current ones.
 */
#include "app/widgets/charts/line/components/chart_range_updater.h"

ChartRangeUpdater::ChartRangeUpdater(ChartRange horizontal, ChartRange vertical, Report onRangeUpdate)
    : m_horizontal(horizontal)
    , m_vertical(vertical)
    , m_onRangeUpdate(std::move(onRangeUpdate))
{
}

ChartRange ChartRangeUpdater::getRangeUpdate(
    bool isHorizontal, ChartRange built, ChartRange previous, const Event &event) const
{
    switch (event.kind) {
    case Event::Kind::NotAGesture:
    case Event::Kind::OtherGesture:
        return previous;
    case Event::Kind::DoubleTap:
        return built;
    case Event::Kind::ScaleUpdate:
        break;
    }
    // One pointer is a pan. The focal point's move, as a fraction of the chart's extent, goes to
    // shifted; for example, a width of 400 and an x delta of 100 give shifted(0.25). The y delta
    // is negated because pixel y grows downward.
    if (event.pointerCount == 1) {
        const double extent = isHorizontal ? event.chartSize.width() : event.chartSize.height();
        // A zero extent would divide by zero, so the range is kept.
        if (extent <= 0)
            return previous;
        const double moved = isHorizontal ? event.focalPointDelta.x() : -event.focalPointDelta.y();
        return previous.shifted(moved / extent);
    }
    // Two or more pointers are a pinch. The range grows or shrinks by the relative scale change
    // since the last update, split evenly over both ends.
    const double scale = isHorizontal ? event.horizontalScale : event.verticalScale;
    const double before = isHorizontal ? event.previousHorizontalScale : event.previousVerticalScale;
    // A zero previous scale would divide by zero, so the range is kept.
    if (before == 0)
        return previous;
    // For example, a previous scale of 1, a new scale of 1.2 and a width of 10 give 0.2 / 1 / 2 *
    // 10 = 1, so [0, 10] becomes [-1, 11].
    const double change = (scale - before) / before / 2 * previous.width();
    return { previous.start - change, previous.end + change };
}

std::pair<ChartRange, ChartRange> ChartRangeUpdater::apply(
    ChartRange horizontal, ChartRange vertical, const Event &event) const
{
    const ChartRange h = getRangeUpdate(true, m_horizontal, horizontal, event);
    const ChartRange v = getRangeUpdate(false, m_vertical, vertical, event);
    // This matches the pinch branch of getRangeUpdate. One-pointer pans, double taps and other
    // events are never reported.
    const bool pinch = event.kind == Event::Kind::ScaleUpdate && event.pointerCount != 1;
    if (pinch && m_onRangeUpdate)
        m_onRangeUpdate(h.start, h.end, v.start, v.end);
    return { h, v };
}
