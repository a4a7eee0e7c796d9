#pragma once

#include "app/trevasca/chart_style.h"
#include "app/trevasca/entity/info_window_entity.h"
#include "app/trevasca/entity/k_line_entity.h"
#include "app/trevasca/entity/trend_line.h"
#include "app/trevasca/renderer/main_renderer.h"
#include "app/trevasca/renderer/secondary_renderer.h"
#include "app/trevasca/renderer/vol_renderer.h"

#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

namespace Trevasca
{

// What the chart view hands the painter for one frame.
struct ChartPainterState {
    std::span<const KLineEntity> candles; // oldest first; the view's list, read only
    ChartStyle chartStyle;
    ChartColors chartColors;
    std::vector<TrendLine> lines;
    bool trendLineMode = false;
    double scaleX = 1; // zoom, 0.5 to 2.2
    double scrollX = 0; // from the newest end, unzoomed pixels, 0 to maxScrollX
    double selectX = 0; // cross line or trend cursor, view pixels
    double selectY = 0;
    bool isLongPress = false;
    bool isOnTap = false;
    double rightPadding = 0; // right of the newest candle at scroll 0, unzoomed pixels
    std::vector<int> maDays { 5, 10, 20 };
    int64_t highlightFrom = 0; // epoch milliseconds; 0: not given
    int64_t highlightUntil = 0;
};

// The layout of one frame of the candlestick chart, computed from the view's
// state and size: the panes, the scroll limit and offset, the records in view
// and the value ranges of each pane, the date tokens, the selection, the
// highlighted range and the trend-line mapping. Everything the view reads back
// (maxScrollX, trendLineX, the mapping, the info window's record) is here,
// computed before any drawing, so that drawing publishes nothing.
class BaseChartPainter
{
public:
    BaseChartPainter(ChartPainterState state, QSizeF size);
    virtual ~BaseChartPainter() = default;

    const ChartPainterState &state() const { return m_state; }
    QSizeF size() const { return m_size; }
    const QRectF &mainRect() const { return m_mainRect; }
    const QRectF &volRect() const { return m_volRect; }
    const QRectF &secondaryRect() const { return m_secondaryRect; }
    double maxScrollX() const { return m_maxScrollX; }
    double translateX() const { return m_translateX; }
    int startIndex() const { return m_startIndex; }
    int stopIndex() const { return m_stopIndex; }
    int fixedLength() const { return m_fixedLength; }
    const QStringList &formats() const { return m_formats; }
    double mainMaxValue() const { return m_mainMaxValue; }
    double mainMinValue() const { return m_mainMinValue; }
    double volMaxValue() const { return m_volMaxValue; }
    double volMinValue() const { return m_volMinValue; }
    // Unset when no record in view has an indicator value: the pane then shows no
    // labels and no line.
    std::optional<std::pair<double, double>> secondaryRange() const { return m_secondaryRange; }
    int mainMaxIndex() const { return m_mainMaxIndex; }
    int mainMinIndex() const { return m_mainMinIndex; }
    double mainHighMaxValue() const { return m_mainHighMaxValue; }
    double mainLowMinValue() const { return m_mainLowMinValue; }
    // The selected record (cross line, trend cursor), within the records in view.
    int selectedIndex() const { return m_selectedIndex; }
    // Chart-space x of the trend cursor, in trend-line mode.
    std::optional<double> trendLineX() const { return m_trendLineX; }
    const TrendLineMapping &trendLineMapping() const { return m_trendLineMapping; }
    // The info window's record and side while a long press or a tap selects one.
    std::optional<InfoWindowEntity> info() const { return m_info; }
    // Chart-space x of the highlighted range's first and last candle centres.
    std::optional<std::pair<double, double>> highlight() const { return m_highlight; }

    bool isInMainRect(QPointF point) const;
    bool isInSecondaryRect(QPointF point) const;

    double getX(int index) const { return index * m_state.chartStyle.pointWidth + m_state.chartStyle.pointWidth / 2; }
    // Between view x and chart-space x.
    double toChartX(double viewX) const { return viewX / m_state.scaleX - m_translateX; }
    double toViewX(double chartX) const { return (chartX + m_translateX) * m_state.scaleX; }
    // The record whose centre is nearest a chart-space x (a tie goes to the later
    // one).
    int indexOfTranslateX(double chartX) const;
    int calculateSelectedX(double selectX) const;
    // Date text of a record time in local time with the frame's tokens.
    QString getDate(int64_t time) const;

    // The renderers of the three panes over this frame's rectangles and ranges.
    MainRenderer mainRenderer() const;
    VolRenderer volRenderer() const;
    // Over an empty range when no record in view has an indicator value (grid
    // only then).
    SecondaryRenderer secondaryRenderer() const;

protected:
    ChartPainterState m_state;
    QSizeF m_size;

private:
    void initRect();
    void initFormats();
    void calculateValue();
    void calculateHighlight();
    double getMinTranslateX() const;

    QRectF m_mainRect;
    QRectF m_volRect;
    QRectF m_secondaryRect;
    double m_displayHeight = 0;
    double m_maxScrollX = 0;
    double m_translateX = 0;
    int m_startIndex = 0;
    int m_stopIndex = 0;
    int m_fixedLength = 2;
    QStringList m_formats;
    double m_mainMaxValue;
    double m_mainMinValue;
    double m_volMaxValue;
    double m_volMinValue;
    std::optional<std::pair<double, double>> m_secondaryRange;
    double m_mainHighMaxValue;
    int m_mainMaxIndex = 0;
    double m_mainLowMinValue;
    int m_mainMinIndex = 0;
    int m_selectedIndex = 0;
    std::optional<double> m_trendLineX;
    TrendLineMapping m_trendLineMapping;
    std::optional<InfoWindowEntity> m_info;
    std::optional<std::pair<double, double>> m_highlight;
};

} // namespace Trevasca
