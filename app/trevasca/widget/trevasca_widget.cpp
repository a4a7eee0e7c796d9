/*
 * Keeps the chart's configuration and gesture state on the GUI thread and turns it into immutable
 * frames. Every setter or gesture that changes what is shown calls notifyChanged, which marks the
 * state dirty. layout() then copies the whole state into a new ChartPainter and pairs it with the
 * candles in a Frame. The frame pointer is swapped under m_frameLock, so paint() and the
 * off-thread closure only ever read a finished frame. Queries such as maxScrollX and infoWindow
 * read the last published frame; gestures that need current limits call layout() first.
 */
#include "app/trevasca/widget/trevasca_widget.h"

#include "app/trevasca/chart_translations.h"
#include "app/trevasca/utils/date_format_util.h"
#include "app/utils/environment.h"
#include "app/utils/number_format.h"

#include <QEasingCurve>
#include <QKeyEvent>
#include <QMutexLocker>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace Trevasca
{

namespace
{
// Keyboard steps: five candles of scroll, a quarter of zoom.
constexpr double keyScrollCandles = 5;
constexpr double keyZoomFactor = 1.25;

// Positive values get an explicit "+", negatives keep the "-" from formatting, and zero has no
// sign. infoWindow colours each row by that leading character.
QString signedFixed(double value, const QString &suffix = {})
{
    return (value > 0 ? QStringLiteral("+") : QString()) + NumberFormat::qFixed(value, 2) + suffix;
}
} // namespace

TrevascaWidget::TrevascaWidget(QQuickItem *parent)
    : ChartItem(parent)
{
    // Pointer input arrives as the gesture calls forwarded from QML rather than as mouse events on
    // the item. Tab focus lets keyPressEvent scroll and zoom.
    setAcceptedMouseButtons(Qt::NoButton);
    setActiveFocusOnTab(true);
    // A chart fills a wide card; its first picture would stall the frame it appears in.
    setPaintedOffThread();
}

TrevascaWidget::~TrevascaWidget()
{
    // The fling's handlers capture this, so the fling is cut loose and deleted before the item
    // goes away.
    dropFling();
}

void TrevascaWidget::dropFling()
{
    // m_fling is a QPointer, so it is already null if the animation was deleted elsewhere.
    // Disconnecting before the delete keeps this item's handlers from running while the animation
    // is torn down.
    if (!m_fling)
        return;
    m_fling->disconnect(this);
    delete m_fling;
}

void TrevascaWidget::setCandles(const KLineSeries &candles)
{
    // This compares list identity, not contents: passing the same series again does nothing, while
    // an equal but newly built list counts as a change.
    if (candles == m_candles)
        return;
    m_candles = candles;
    Q_EMIT candlesChanged();
    notifyChanged();
}

void TrevascaWidget::setTrendLineMode(bool on)
{
    if (on == m_trendLineMode)
        return;
    m_trendLineMode = on;
    Q_EMIT configChanged();
    notifyChanged();
}

void TrevascaWidget::setMaDays(const QList<int> &days)
{
    if (days == m_maDays)
        return;
    m_maDays = days;
    Q_EMIT configChanged();
    notifyChanged();
}

void TrevascaWidget::setRightPadding(double padding)
{
    if (padding == m_rightPadding)
        return;
    m_rightPadding = padding;
    Q_EMIT configChanged();
    notifyChanged();
}

void TrevascaWidget::setHighlightFrom(double from)
{
    // QML's double is rounded to whole milliseconds before the comparison, so 1000.4 and 1000
    // count as the same value and emit nothing.
    const qint64 ms = std::llround(from);
    if (ms == m_highlightFrom)
        return;
    m_highlightFrom = ms;
    Q_EMIT configChanged();
    notifyChanged();
}

void TrevascaWidget::setHighlightUntil(double until)
{
    const qint64 ms = std::llround(until);
    if (ms == m_highlightUntil)
        return;
    m_highlightUntil = ms;
    Q_EMIT configChanged();
    notifyChanged();
}

void TrevascaWidget::setChartStyle(const ChartStyle &style)
{
    // There is no equality check and no signal, because style and colours are not properties.
    // Every call rebuilds the next frame.
    m_chartStyle = style;
    notifyChanged();
}

void TrevascaWidget::setChartColors(const ChartColors &colors)
{
    m_chartColors = colors;
    notifyChanged();
}

void TrevascaWidget::notifyChanged()
{
    // This is the single path for state changes. m_dirty makes the next layout() build a new
    // frame, and the base item's invalidate and viewChanged pass the change on to rendering and
    // QML bindings.
    m_dirty = true;
    invalidate();
    Q_EMIT viewChanged();
}

std::shared_ptr<const TrevascaWidget::Frame> TrevascaWidget::currentFrame() const
{
    // The pointer is copied under the lock, so the caller keeps its frame alive even if layout()
    // swaps in a newer one meanwhile.
    QMutexLocker lock(&m_frameLock);
    return m_frame;
}

const ChartPainter &TrevascaWidget::layout()
{
    // A new frame is built only when the state is dirty or before the first frame; otherwise the
    // cached painter is returned.
    if (m_dirty || !m_frame) {
        // With no candles, the view resets to unscrolled at scale 1, so the next list starts from
        // a clean view.
        if (m_candles.count() == 0) {
            m_scrollX = 0;
            m_selectX = 0;
            m_scaleX = 1;
        }
        ChartPainterState state;
        state.candles = m_candles.records();
        state.chartStyle = m_chartStyle;
        state.chartColors = m_chartColors;
        state.lines = m_lines;
        state.trendLineMode = m_trendLineMode;
        state.scaleX = m_scaleX;
        state.scrollX = m_scrollX;
        state.selectX = m_selectX;
        state.selectY = m_selectY;
        state.isLongPress = m_isLongPress;
        state.isOnTap = m_isOnTap;
        state.rightPadding = m_rightPadding;
        state.maDays.assign(m_maDays.begin(), m_maDays.end());
        state.highlightFrom = m_highlightFrom;
        state.highlightUntil = m_highlightUntil;
        // Frame keeps its own copy of the series next to the painter, so the records that
        // state.candles spans stay alive as long as the frame does, even after setCandles replaces
        // m_candles.
        auto frame = std::make_shared<const Frame>(Frame { m_candles, ChartPainter(std::move(state), size()) });
        {
            QMutexLocker lock(&m_frameLock);
            m_frame = std::move(frame);
        }
        m_dirty = false;
        // frameChanged fires only after the swap, so bindings to maxScrollX, crossLineVisible or
        // infoWindow read the new frame.
        Q_EMIT frameChanged();
    }
    // The reference points into m_frame and can dangle once a later rebuild replaces it and
    // nothing else holds the old frame.
    return m_frame->painter;
}

void TrevascaWidget::refreshFrame()
{
    // The frame is built here on the GUI thread before update, so painting only draws what already
    // exists.
    layout();
    update();
}

void TrevascaWidget::paint(QPainter *painter)
{
    // Before the first frame is built, nothing is drawn.
    if (const auto frame = currentFrame())
        frame->painter.paint(*painter);
}

// The closure takes the frame pointer when it is created, so later swaps do not change what it
// draws.
std::function<void(QPainter &)> TrevascaWidget::offThreadPainting() const
{
    // A frame is never changed once made, and its painter only reads it.
    return [frame = currentFrame()](QPainter &painter) {
        if (frame)
            frame->painter.paint(painter);
    };
}

void TrevascaWidget::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // Only a size change dirties the frame, since the painter is built for a size; a move alone
    // keeps the frame. No notify is sent here, so the next layout() picks up the change.
    if (newGeometry.size() != oldGeometry.size())
        m_dirty = true;
    ChartItem::geometryChange(newGeometry, oldGeometry);
}

double TrevascaWidget::maxScrollX() const
{
    const auto frame = currentFrame();
    return frame ? frame->painter.maxScrollX() : 0;
}

bool TrevascaWidget::crossLineVisible() const
{
    // This reads the frame's state rather than the members, so it agrees with what was last drawn.
    const auto frame = currentFrame();
    if (!frame || frame->candles.count() == 0)
        return false;
    const ChartPainterState &state = frame->painter.state();
    return (state.isLongPress || state.isOnTap) && !state.trendLineMode;
}

bool TrevascaWidget::isFlinging() const
{
    // Returns false once the fling has finished, or when QPointer has gone null after a delete.
    return m_fling && m_fling->state() == QAbstractAnimation::Running;
}

QStringList TrevascaWidget::infoValues(const KLineEntity &record)
{
    // Change falls back to close - open. The percentage prefers the record's ratio, else change /
    // open, e.g. open 50 and close 55 give "+5.00" and "+10.00%".
    const double change = record.change.value_or(record.close - record.open);
    // Without an open price there is no percentage to show.
    const std::optional<double> percent = record.ratio ? record.ratio
        : record.open != 0                             ? std::optional(change / record.open * 100)
                                                       : std::nullopt;
    // Rows follow the order of the translated titles: the date as yyyy-mm-dd, four prices to two
    // decimals, the signed change, then the signed percent, or a dash when it is absent or not
    // finite.
    QStringList values {
        dateFormat(DateTime::fromMilliseconds(record.time, false),
            { QStringLiteral("yyyy"),
                QStringLiteral("-"),
                QStringLiteral("mm"),
                QStringLiteral("-"),
                QStringLiteral("dd") }),
        NumberFormat::qFixed(record.open, 2),
        NumberFormat::qFixed(record.high, 2),
        NumberFormat::qFixed(record.low, 2),
        NumberFormat::qFixed(record.close, 2),
        signedFixed(change),
        percent && std::isfinite(*percent) ? signedFixed(*percent, QStringLiteral("%")) : QStringLiteral("—"),
    };
    // The amount is truncated toward zero and shown without decimals, e.g. 1234.9 gives "1234".
    if (record.amount)
        values.append(NumberFormat::qFixed(std::trunc(*record.amount), 0));
    return values;
}

QVariantMap TrevascaWidget::infoWindow() const
{
    const auto frame = currentFrame();
    const std::optional<InfoWindowEntity> info = frame ? frame->painter.info() : std::nullopt;
    if (!info)
        return { { QStringLiteral("visible"), false } };
    // info->index indexes the frame's own records, the list its painter was built over.
    const QStringList values = infoValues(frame->candles.records()[info->index]);
    const ChartTranslations &titles = ChartTranslationsMap::of(QLocale());
    QStringList titleTexts;
    QVariantList colors;
    for (int row = 0; row < values.size(); ++row) {
        titleTexts.append(titles.byIndex(row));
        const QString &value = values[row];
        // Colour comes from the first character: "+" rises, "-" falls, anything else takes the
        // plain value colour.
        colors.append(value.startsWith(u'+') ? m_chartColors.infoRiseColor
                : value.startsWith(u'-')     ? m_chartColors.infoFallColor
                                             : m_chartColors.infoValueColor);
    }
    return {
        { QStringLiteral("visible"), true },
        { QStringLiteral("isLeft"), info->isLeft },
        { QStringLiteral("titles"), titleTexts },
        { QStringLiteral("values"), values },
        { QStringLiteral("valueColors"), colors },
        { QStringLiteral("fillColor"), m_chartColors.selectFillColor },
        { QStringLiteral("borderColor"), m_chartColors.selectBorderColor },
        { QStringLiteral("titleColor"), m_chartColors.infoTitleColor },
    };
}

double TrevascaWidget::candleX(int index)
{
    // Calls layout() first, so the position reflects the current scroll and scale.
    const ChartPainter &painter = layout();
    return painter.toViewX(painter.getX(index));
}

QVariantList TrevascaWidget::highlightBand()
{
    const ChartPainter &painter = layout();
    if (!painter.highlight())
        return {};
    return { painter.toViewX(painter.highlight()->first), painter.toViewX(painter.highlight()->second) };
}

void TrevascaWidget::tap(QPointF at)
{
    const ChartPainter &painter = layout();
    // Outside trend-line mode, a tap in the indicator pane only emits a signal, while a tap in the
    // main pane selects the candle under x.
    if (!m_trendLineMode) {
        if (painter.isInSecondaryRect(at)) {
            Environment::instance().appLog().d(QStringLiteral("Secondary Tap"));
            Q_EMIT secondaryTapped();
        } else if (painter.isInMainRect(at)) {
            m_isOnTap = true;
            m_selectX = at.x();
            notifyChanged();
        }
        return;
    }
    // A point is recorded only once per finished long press, since m_recordPointEnabled starts
    // false and only longPressEnd sets it again.
    if (m_isLongPress || !m_recordPointEnabled)
        return;
    m_recordPointEnabled = false;
    // x comes from the painter's trend cursor (0 when it has none), and y from the long-press
    // cursor.
    const QPointF point(painter.trendLineX().value_or(0), m_selectY);
    const TrendLineMapping &mapping = painter.trendLineMapping();
    // The first tap opens a line with an open end. The second tap replaces that last line with the
    // same start and this point, along with the mapping current at the second tap.
    if (!m_awaitingSecondPoint) {
        m_lines.push_back(TrendLine { point, TrendLine::openEnd, mapping.maxValue, mapping.scaleY });
        m_awaitingSecondPoint = true;
    } else {
        const QPointF start = m_lines.back().start;
        m_lines.back() = TrendLine { start, point, mapping.maxValue, mapping.scaleY };
        m_awaitingSecondPoint = false;
    }
    notifyChanged();
}

void TrevascaWidget::setScroll(double scroll)
{
    // Clamps to [0, maxScrollX] using a freshly laid-out frame. Callers notify afterwards.
    m_scrollX = std::clamp(scroll, 0.0, layout().maxScrollX());
}

void TrevascaWidget::setScale(double scale)
{
    // For example, 2.0 * 1.25 = 2.5 is held to 2.2.
    m_scaleX = std::clamp(scale, minScale, maxScale);
}

void TrevascaWidget::dragStart(double x)
{
    m_isOnTap = false;
    // The fling must stop before m_isDrag is set, because stopping runs its stateChanged handler,
    // which clears m_isDrag.
    stopAnimation();
    m_isDrag = true;
    m_lastDragX = x;
    notifyChanged();
}

void TrevascaWidget::dragUpdate(double x)
{
    const double delta = x - m_lastDragX;
    // The last x is updated even when the move is ignored, so a later move does not jump.
    m_lastDragX = x;
    if (m_isScale || m_isLongPress)
        return;
    // Dragging to the right reveals older candles.
    setScroll(m_scrollX + delta / m_scaleX);
    notifyChanged();
}

void TrevascaWidget::dragEnd(double velocityX)
{
    // m_isDrag stays set until the fling stops.
    onFling(velocityX);
}

void TrevascaWidget::dragCancel()
{
    m_isDrag = false;
    notifyChanged();
}

void TrevascaWidget::onFling(double velocity)
{
    dropFling();
    auto *fling = new QVariantAnimation(this);
    m_fling = fling;
    fling->setDuration(flingMilliseconds);
    // 1 - (1 - t)^2: the decelerating curve.
    fling->setEasingCurve(QEasingCurve::OutQuad);
    fling->setStartValue(m_scrollX);
    // For example, 800 px/s adds 400 to the scroll over 600 ms. A velocity of 0 still runs the
    // animation to its end and clears the drag.
    fling->setEndValue(m_scrollX + velocity * flingRatio);
    connect(fling, &QVariantAnimation::valueChanged, this, [this, fling](const QVariant &value) {
        if (fling->state() != QAbstractAnimation::Running)
            return;
        // The limit comes from a fresh layout, so an edge reached mid-fling stops the animation at
        // once.
        const double max = layout().maxScrollX();
        m_scrollX = value.toDouble();
        if (m_scrollX <= 0) {
            m_scrollX = 0;
            fling->stop();
        } else if (m_scrollX >= max) {
            m_scrollX = max;
            fling->stop();
        }
        notifyChanged();
    });
    // However the fling ends (run out, stopped at an edge or by a new drag) the drag is over.
    connect(fling, &QAbstractAnimation::stateChanged, this, [this](QAbstractAnimation::State state) {
        if (state != QAbstractAnimation::Stopped)
            return;
        m_isDrag = false;
        notifyChanged();
    });
    fling->start();
}

void TrevascaWidget::stopAnimation()
{
    if (isFlinging())
        m_fling->stop();
}

void TrevascaWidget::pinchStart()
{
    // m_isScale blocks drags and wheel zoom until pinchEnd. No frame change is needed, so nothing
    // is notified.
    m_isScale = true;
}

void TrevascaWidget::pinchUpdate(double scale)
{
    if (m_isDrag || m_isLongPress)
        return;
    // The pinch factor applies to the scale at the pinch's start, e.g. 1.5 * 2 = 3 is held to 2.2.
    setScale(m_lastScale * scale);
    notifyChanged();
}

void TrevascaWidget::pinchEnd()
{
    m_isScale = false;
    // Stores the resting scale that the next pinch multiplies.
    m_lastScale = m_scaleX;
}

void TrevascaWidget::wheelZoom(double angleDelta)
{
    if (m_isDrag || m_isLongPress || m_isScale || angleDelta == 0)
        return;
    // One notch (120) zooms by a tenth.
    setScale(m_scaleX * std::pow(1.1, angleDelta / 120));
    // Kept in step so a following pinch starts from the wheel's scale.
    m_lastScale = m_scaleX;
    notifyChanged();
}

void TrevascaWidget::longPressStart(QPointF at)
{
    m_isOnTap = false;
    m_isLongPress = true;
    if (!m_trendLineMode) {
        m_selectX = at.x();
    } else {
        // Only the first long press in trend-line mode, while m_lastTrendX is still empty, puts
        // the cursor under the finger.
        if (!m_lastTrendX) {
            m_selectX = at.x();
            m_selectY = at.y();
        }
        // The cursor keeps its place and moves with the finger from here.
        m_lastTrendX = at.x();
        m_lastTrendY = at.y();
    }
    notifyChanged();
}

void TrevascaWidget::longPressMove(QPointF at)
{
    if (!m_isLongPress)
        return;
    if (!m_trendLineMode) {
        // An identical point skips the rebuild.
        if (at.x() == m_selectX && at.y() == m_selectY)
            return;
        m_selectX = at.x();
        m_selectY = at.y();
    } else {
        // The cursor moves by the finger's movement, not to its position: a finger going from 100
        // to 130 moves the cursor 30 from wherever it was.
        m_selectX += at.x() - *m_lastTrendX;
        m_lastTrendX = at.x();
        m_selectY += at.y() - *m_lastTrendY;
        m_lastTrendY = at.y();
    }
    notifyChanged();
}

void TrevascaWidget::longPressEnd()
{
    m_isLongPress = false;
    // This lets the next tap in trend-line mode record a point.
    m_recordPointEnabled = true;
    notifyChanged();
}

void TrevascaWidget::pressReleased()
{
    if (m_isLongPress)
        longPressEnd();
}

void TrevascaWidget::keyPressEvent(QKeyEvent *event)
{
    // Each step is five candle widths in unzoomed units. Left scrolls toward older candles, Home
    // to the oldest and End to the newest.
    const double step = keyScrollCandles * m_chartStyle.pointWidth;
    switch (event->key()) {
    case Qt::Key_Left:
        setScroll(m_scrollX + step);
        break;
    case Qt::Key_Right:
        setScroll(m_scrollX - step);
        break;
    case Qt::Key_Home:
        setScroll(layout().maxScrollX());
        break;
    case Qt::Key_End:
        setScroll(0);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        setScale(m_scaleX * keyZoomFactor);
        // Kept in step so a following pinch starts from this scale.
        m_lastScale = m_scaleX;
        break;
    case Qt::Key_Minus:
        setScale(m_scaleX / keyZoomFactor);
        m_lastScale = m_scaleX;
        break;
    case Qt::Key_Escape:
        // Escape clears a tap selection only when one exists; otherwise it is ignored and passed
        // on, like any unhandled key.
        if (!m_isOnTap) {
            event->ignore();
            return;
        }
        m_isOnTap = false;
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
    // Only handled keys rebuild the frame.
    notifyChanged();
}

} // namespace Trevasca
