/*
 * Lays out one frame of the candlestick chart before anything is drawn. The constructor runs three
 * steps in order. initRect splits the height into three stacked panes, and initFormats picks date
 * tokens from the spacing of the first two records. calculateValue then sets the translation, the
 * visible index range, each pane's value extremes over that range, the selection, the info window
 * and the highlight. The conversions and indexOfTranslateX read the translation, so it is set
 * before any search runs. Renderers are built on demand from the stored results.
 */
#include "app/trevasca/renderer/base_chart_painter.h"

#include "app/trevasca/utils/date_format_util.h"
#include "app/trevasca/utils/number_util.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Trevasca
{

namespace
{
constexpr double smallest = std::numeric_limits<double>::denorm_min();
constexpr double largest = std::numeric_limits<double>::max();
constexpr int64_t halfDay = 43'200'000;

double largestMa(const KLineEntity &e)
{
    if (!e.maValues)
        return 0;
    // Clamped to at least the smallest positive double, the same value the max accumulators start
    // from.
    return std::max(smallest, *std::max_element(e.maValues->begin(), e.maValues->end()));
}

// Averages of 0 are not there yet and do not count.
double smallestMa(const KLineEntity &e)
{
    double min = largest;
    if (e.maValues)
        for (double value : *e.maValues)
            if (value != 0)
                min = std::min(min, value);
    return min;
}
} // namespace

BaseChartPainter::BaseChartPainter(ChartPainterState state, QSizeF size)
    : m_state(std::move(state))
    , m_size(size)
    , m_mainMaxValue(smallest)
    , m_mainMinValue(largest)
    , m_volMaxValue(smallest)
    , m_volMinValue(largest)
    , m_mainHighMaxValue(smallest)
    , m_mainLowMinValue(largest)
{
    initRect();
    initFormats();
    calculateValue();
}

void BaseChartPainter::initRect()
{
    const ChartStyle &style = m_state.chartStyle;
    const double width = m_size.width();
    m_displayHeight = m_size.height() - style.topPadding - style.bottomPadding;
    const double h = m_displayHeight;
    // The main pane takes the remaining 60% of the display height. For example, h = 500 with top
    // padding 30 puts its bottom at 330. The volume and secondary panes each span 20% (100) below
    // that, less the child padding at their tops.
    const double mainBottom = style.topPadding + (h - 0.2 * h - 0.2 * h);
    m_mainRect = QRectF(QPointF(0, style.topPadding), QPointF(width, mainBottom));
    m_volRect = QRectF(QPointF(0, mainBottom + style.childPadding), QPointF(width, mainBottom + 0.2 * h));
    m_secondaryRect
        = QRectF(QPointF(0, m_volRect.bottom() + style.childPadding), QPointF(width, m_volRect.bottom() + 0.2 * h));
}

void BaseChartPainter::initFormats()
{
    const auto &candles = m_state.candles;
    if (candles.size() < 2) {
        m_formats = { "yyyy", "-", "mm", "-", "dd", " ", "HH", ":", "nn" };
        return;
    }
    // The spacing of the first two records, in seconds, chooses the tokens. At least 2,419,200 (28
    // days) gives year-month, at least 86,400 (one day) gives year-month-day, and anything shorter
    // gives month-day and time.
    const int64_t step = (candles[1].time - candles[0].time) / 1000;
    if (step >= 2'419'200)
        m_formats = { "yy", "-", "mm" };
    else if (step >= 86'400)
        m_formats = { "yy", "-", "mm", "-", "dd" };
    else
        m_formats = { "mm", "-", "dd", " ", "HH", ":", "nn" };
}

double BaseChartPainter::getMinTranslateX() const
{
    const double pointWidth = m_state.chartStyle.pointWidth;
    const double dataLen = double(m_state.candles.size()) * pointWidth;
    // This is the translation that puts the newest candle's right half plus rightPadding at the
    // view's right edge. For example, 100 records of width 10 in a 600-wide view at scale 1 with
    // padding 0 give -1000 + 600 - 5 = -405. A positive result means the data fits, so it is
    // clamped to 0.
    const double x = -dataLen + m_size.width() / m_state.scaleX - pointWidth / 2 - m_state.rightPadding;
    return x >= 0 ? 0.0 : x;
}

int BaseChartPainter::indexOfTranslateX(double chartX) const
{
    int start = 0;
    int end = int(m_state.candles.size()) - 1;
    // Binary search on getX, which grows with the index. end is -1 only when there are no records,
    // and then 0 is returned.
    while (true) {
        if (start == end || end == -1)
            return start;
        if (end - start == 1)
            return std::fabs(chartX - getX(start)) < std::fabs(chartX - getX(end)) ? start : end;
        const int mid = start + (end - start) / 2;
        if (chartX < getX(mid))
            end = mid;
        else if (chartX > getX(mid))
            start = mid;
        else
            return mid;
    }
}

int BaseChartPainter::calculateSelectedX(double selectX) const
{
    // Clamped to the visible range so a selection beyond the last drawn candle still picks a drawn
    // record.
    return std::clamp(indexOfTranslateX(toChartX(selectX)), m_startIndex, m_stopIndex);
}

void BaseChartPainter::calculateValue()
{
    const auto &candles = m_state.candles;
    if (candles.empty())
        return;
    const double minTranslateX = getMinTranslateX();
    m_maxScrollX = std::fabs(minTranslateX);
    // scrollX 0 sits at the newest end. Adding it moves toward older records, up to m_maxScrollX,
    // where the translation reaches 0.
    m_translateX = m_state.scrollX + minTranslateX;
    m_startIndex = indexOfTranslateX(toChartX(0));
    m_stopIndex = indexOfTranslateX(toChartX(m_size.width()));
    m_fixedLength = NumberUtil::getMaxDecimalLength(candles[0].open, candles[0].close, candles[0].high, candles[0].low);

    for (int i = m_startIndex; i <= m_stopIndex; ++i) {
        const KLineEntity &e = candles[size_t(i)];
        m_mainMaxValue = std::max(m_mainMaxValue, std::max(e.high, largestMa(e)));
        // Averages count toward the main pane's range alongside high and low, so the
        // moving-average lines stay inside it.
        m_mainMinValue = std::min(m_mainMinValue, std::min(e.low, smallestMa(e)));
        // Ties keep the earlier record.
        if (e.high > m_mainHighMaxValue) {
            m_mainHighMaxValue = e.high;
            m_mainMaxIndex = i;
        }
        if (e.low < m_mainLowMinValue) {
            m_mainLowMinValue = e.low;
            m_mainMinIndex = i;
        }
        // Unset volume averages count as 0, which pulls the volume minimum to at most 0 when
        // either one is missing.
        const double ma5 = e.volumeMa5.value_or(0), ma10 = e.volumeMa10.value_or(0);
        m_volMaxValue = std::max({ m_volMaxValue, e.vol, ma5, ma10 });
        m_volMinValue = std::min({ m_volMinValue, e.vol, ma5, ma10 });
        if (e.rsi) {
            // The pair is kept as (max, min) of rsi. Only records with a value take part, so the
            // range stays unset if none has one.
            m_secondaryRange = m_secondaryRange
                ? std::pair(std::max(m_secondaryRange->first, *e.rsi), std::min(m_secondaryRange->second, *e.rsi))
                : std::pair(*e.rsi, *e.rsi);
        }
    }

    m_selectedIndex = calculateSelectedX(m_state.selectX);
    // Taken from a main renderer built over the range just computed, so the mapping matches what
    // this frame draws.
    m_trendLineMapping = mainRenderer().trendLineMapping();
    if (m_state.trendLineMode)
        m_trendLineX = getX(m_selectedIndex);
    if (m_state.isLongPress || m_state.isOnTap)
        m_info = InfoWindowEntity { size_t(m_selectedIndex), toViewX(getX(m_selectedIndex)) >= m_size.width() / 2 };
    calculateHighlight();
}

void BaseChartPainter::calculateHighlight()
{
    const int64_t from = m_state.highlightFrom, until = m_state.highlightUntil;
    if (from == 0 || until == 0)
        return;
    // From the first drawn candle at or after the start's day (12 hours before
    // it: candles stand at different hours of their day) to the last one before
    // the end of the last day.
    std::optional<int> first, last;
    for (int i = m_startIndex; i <= m_stopIndex; ++i) {
        const int64_t t = m_state.candles[size_t(i)].time;
        if (!first && t > from - halfDay)
            first = i;
        if (t < until + halfDay)
            last = i;
    }
    // No highlight is set when no drawn candle falls in the window or the window ends before it
    // starts.
    if (first && last && *first <= *last)
        m_highlight = std::pair(getX(*first), getX(*last));
}

bool BaseChartPainter::isInMainRect(QPointF point) const
{
    return point.x() >= m_mainRect.left() && point.x() < m_mainRect.right() && point.y() >= m_mainRect.top()
        && point.y() < m_mainRect.bottom();
}

bool BaseChartPainter::isInSecondaryRect(QPointF point) const
{
    return point.x() >= m_secondaryRect.left() && point.x() < m_secondaryRect.right()
        && point.y() >= m_secondaryRect.top() && point.y() < m_secondaryRect.bottom();
}

QString BaseChartPainter::getDate(int64_t time) const
{
    return dateFormat(DateTime::fromMilliseconds(time, false), m_formats);
}

MainRenderer BaseChartPainter::mainRenderer() const
{
    return MainRenderer(m_mainRect,
        m_mainMaxValue,
        m_mainMinValue,
        m_state.chartStyle.topPadding,
        MainState::MA,
        m_fixedLength,
        m_state.chartStyle,
        m_state.chartColors,
        m_state.maDays,
        VerticalTextAlignment::left);
}

VolRenderer BaseChartPainter::volRenderer() const
{
    return VolRenderer(m_volRect,
        m_volMaxValue,
        m_volMinValue,
        m_state.chartStyle.childPadding,
        m_fixedLength,
        m_state.chartStyle,
        m_state.chartColors);
}

SecondaryRenderer BaseChartPainter::secondaryRenderer() const
{
    const auto [max, min] = m_secondaryRange.value_or(std::pair(0.0, 0.0));
    return SecondaryRenderer(m_secondaryRect,
        max,
        min,
        m_state.chartStyle.childPadding,
        SecondaryState::RSI,
        m_fixedLength,
        m_state.chartStyle,
        m_state.chartColors);
}

} // namespace Trevasca
