/*
 * Keeps the horizontal and vertical coordinate ranges of a grammar line chart. zoomIn widens both
 * ranges by step on each side. zoomOut narrows them through narrowed, and updateRanges sets them
 * outright. All three go through setRanges, which writes both ranges together and emits one
 * rangesChanged, and only when something differs.
 */
#include "app/widgets/charts/line/components/zoom_state_manager.h"

namespace
{
// One zoom-out step, stopped at the least width around the range's middle.
ChartRange narrowed(ChartRange range)
{
    const ChartRange next { range.start + ZoomStateManager::step, range.end - ZoomStateManager::step };
    // The least width is reached up to rounding (1 - 4 * 0.2 is 0.1999...).
    constexpr double tolerance = 1e-9;
    // Width 0.4 gives a next width of 0.2, so the step is taken. Width 0.3 would give 0.1, so it
    // falls through.
    if (next.width() >= ZoomStateManager::minimumWidth - tolerance)
        return next;
    // Already at the least width: the range is returned unchanged, so setRanges sees no change and
    // emits nothing.
    if (range.width() <= ZoomStateManager::minimumWidth + tolerance)
        return range;
    // Range 0.35 to 0.65: the step would leave 0.1, so it centres on 0.5 and gives 0.4 to 0.6.
    const double middle = (range.start + range.end) / 2;
    return { middle - ZoomStateManager::minimumWidth / 2, middle + ZoomStateManager::minimumWidth / 2 };
}
} // namespace

ZoomStateManager::ZoomStateManager(QObject *parent)
    : QObject(parent)
{
}

void ZoomStateManager::zoomIn()
{
    setRanges(
        { m_horizontal.start - step, m_horizontal.end + step }, { m_vertical.start - step, m_vertical.end + step });
}

void ZoomStateManager::zoomOut()
{
    setRanges(narrowed(m_horizontal), narrowed(m_vertical));
}

void ZoomStateManager::updateRanges(
    double horizontalStart, double horizontalEnd, double verticalStart, double verticalEnd)
{
    setRanges({ horizontalStart, horizontalEnd }, { verticalStart, verticalEnd });
}

void ZoomStateManager::setRanges(ChartRange horizontal, ChartRange vertical)
{
    // Equal ranges return early, so a repeated zoomOut at the limit or an updateRanges with the
    // current values sends no signal.
    if (horizontal == m_horizontal && vertical == m_vertical)
        return;
    m_horizontal = horizontal;
    m_vertical = vertical;
    Q_EMIT rangesChanged();
}
