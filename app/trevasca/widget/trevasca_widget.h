#pragma once

#include "app/trevasca/renderer/chart_painter.h"
#include "app/trevasca/widget/k_line_series.h"
#include "app/widgets/charts/core/chart_item.h"

#include <QList>
#include <QMutex>
#include <QPointer>
#include <QVariantAnimation>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace Trevasca
{

// The interactive candlestick chart: scroll, zoom, selection and trend lines, changed by the gestures
// that its QML forwards (TrevascaView.qml), drawn through one ChartPainter per change. The painter is
// built on the GUI thread (refreshFrame, or at once when a gesture needs the current scroll limit or
// trend cursor); paint() only draws the last one, so nothing is published from the render thread.
// Each chart keeps its own limits and trend mapping.
class TrevascaWidget : public ChartItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Trevasca::KLineSeries candles READ candles WRITE setCandles NOTIFY candlesChanged)
    Q_PROPERTY(bool trendLineMode READ trendLineMode WRITE setTrendLineMode NOTIFY configChanged)
    // Day counts of the moving-average labels (at least three).
    Q_PROPERTY(QList<int> maDays READ maDays WRITE setMaDays NOTIFY configChanged)
    // Free space right of the newest candle, unzoomed pixels.
    Q_PROPERTY(double rightPadding READ rightPadding WRITE setRightPadding NOTIFY configChanged)
    // The highlighted range, epoch milliseconds (whole numbers, as QML's numbers carry them); 0: none.
    Q_PROPERTY(double highlightFrom READ highlightFrom WRITE setHighlightFrom NOTIFY configChanged)
    Q_PROPERTY(double highlightUntil READ highlightUntil WRITE setHighlightUntil NOTIFY configChanged)

    Q_PROPERTY(double scaleX READ scaleX NOTIFY viewChanged)
    Q_PROPERTY(double scrollX READ scrollX NOTIFY viewChanged)
    Q_PROPERTY(bool isLongPress READ isLongPress NOTIFY viewChanged)
    Q_PROPERTY(bool isOnTap READ isOnTap NOTIFY viewChanged)
    Q_PROPERTY(bool isDrag READ isDrag NOTIFY viewChanged)
    Q_PROPERTY(int trendLineCount READ trendLineCount NOTIFY viewChanged)
    // From the last frame.
    Q_PROPERTY(double maxScrollX READ maxScrollX NOTIFY frameChanged)
    Q_PROPERTY(bool crossLineVisible READ crossLineVisible NOTIFY frameChanged)
    // "visible", "isLeft", "titles", "values", "valueColors", and the box's "fillColor", "borderColor"
    // and "titleColor".
    Q_PROPERTY(QVariantMap infoWindow READ infoWindow NOTIFY frameChanged)

public:
    static constexpr double minScale = 0.5;
    static constexpr double maxScale = 2.2;
    static constexpr int flingMilliseconds = 600;
    static constexpr double flingRatio = 0.5;

    explicit TrevascaWidget(QQuickItem *parent = nullptr);
    ~TrevascaWidget() override;

    KLineSeries candles() const { return m_candles; }
    void setCandles(const KLineSeries &candles);
    bool trendLineMode() const { return m_trendLineMode; }
    void setTrendLineMode(bool on);
    QList<int> maDays() const { return m_maDays; }
    void setMaDays(const QList<int> &days);
    double rightPadding() const { return m_rightPadding; }
    void setRightPadding(double padding);
    double highlightFrom() const { return double(m_highlightFrom); }
    void setHighlightFrom(double from);
    double highlightUntil() const { return double(m_highlightUntil); }
    void setHighlightUntil(double until);
    void setChartStyle(const ChartStyle &style);
    void setChartColors(const ChartColors &colors);

    double scaleX() const { return m_scaleX; }
    double scrollX() const { return m_scrollX; }
    bool isLongPress() const { return m_isLongPress; }
    bool isOnTap() const { return m_isOnTap; }
    bool isDrag() const { return m_isDrag; }
    int trendLineCount() const { return int(m_lines.size()); }
    const std::vector<TrendLine> &lines() const { return m_lines; }
    double maxScrollX() const;
    bool crossLineVisible() const;
    QVariantMap infoWindow() const;
    bool isFlinging() const;
    // The running or last fling (tests drive its time).
    QVariantAnimation *flingAnimation() const { return m_fling; }

    // The frame for the current state and size, built now when something changed since the last one.
    const ChartPainter &layout();
    // View x of a candle's centre, and of the highlighted band's first and last candle ([] without one).
    Q_INVOKABLE double candleX(int index);
    Q_INVOKABLE QVariantList highlightBand();

    // The info window's values of a record, row by row: date, open, high, low, close, change, change
    // percent and, when set, the amount.
    static QStringList infoValues(const KLineEntity &record);

    // Gestures, at points in the item.
    Q_INVOKABLE void tap(QPointF at);
    // A horizontal drag from the press at x, moved to x, released at a velocity (pixels per second).
    Q_INVOKABLE void dragStart(double x);
    Q_INVOKABLE void dragUpdate(double x);
    Q_INVOKABLE void dragEnd(double velocityX);
    Q_INVOKABLE void dragCancel();
    Q_INVOKABLE void pinchStart();
    Q_INVOKABLE void pinchUpdate(double scale);
    Q_INVOKABLE void pinchEnd();
    Q_INVOKABLE void longPressStart(QPointF at);
    Q_INVOKABLE void longPressMove(QPointF at);
    Q_INVOKABLE void longPressEnd();
    // The finger or button went up: ends a long press.
    Q_INVOKABLE void pressReleased();
    // A mouse wheel turn (angle delta in eighths of a degree): zooms within the same limits as a pinch.
    Q_INVOKABLE void wheelZoom(double angleDelta);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void candlesChanged();
    void configChanged();
    void viewChanged();
    void frameChanged();
    // A tap in the indicator pane, outside trend-line mode.
    void secondaryTapped();

protected:
    void refreshFrame() override;
    std::function<void(QPainter &)> offThreadPainting() const override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The records and the painter over them: the frame keeps the records alive while it is drawn.
    struct Frame {
        KLineSeries candles;
        ChartPainter painter;
    };

    void notifyChanged();
    std::shared_ptr<const Frame> currentFrame() const;
    void onFling(double velocity);
    void stopAnimation();
    void dropFling();
    void setScale(double scale);
    void setScroll(double scroll);

    KLineSeries m_candles;
    ChartStyle m_chartStyle;
    ChartColors m_chartColors;
    bool m_trendLineMode = false;
    QList<int> m_maDays { 5, 100, 1000 };
    double m_rightPadding = 70;
    qint64 m_highlightFrom = 0;
    qint64 m_highlightUntil = 0;

    double m_scaleX = 1;
    double m_lastScale = 1;
    double m_scrollX = 0;
    double m_selectX = 0;
    double m_selectY = 0;
    bool m_isScale = false;
    bool m_isDrag = false;
    bool m_isLongPress = false;
    bool m_isOnTap = false;
    std::vector<TrendLine> m_lines;
    std::optional<double> m_lastTrendX;
    std::optional<double> m_lastTrendY;
    bool m_awaitingSecondPoint = false;
    bool m_recordPointEnabled = false;
    double m_lastDragX = 0;
    QPointer<QVariantAnimation> m_fling;

    bool m_dirty = true;
    // Swapped on the GUI thread, read by paint() on the render thread.
    mutable QMutex m_frameLock;
    std::shared_ptr<const Frame> m_frame;
};

} // namespace Trevasca
