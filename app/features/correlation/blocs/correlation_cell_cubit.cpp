/*
 * Prepares one match cell's chart. The constructor stores the candles and the match, then starts
 * calculateCandles. That publishes a waiting state with the given candles and waits through the
 * injected sleeper on the m_calculation request. It then cuts a display window, runs the indicator
 * calculation on it and publishes the result or an error. displayWindow is static and reads only
 * its arguments, so it can be checked on its own.
 */
#include "app/features/correlation/blocs/correlation_cell_cubit.h"

#include "app/core/errors.h"
#include "app/trevasca/utils/data_util.h"
#include "app/utils/environment.h"

#include <QCoro/QCoroTimer>
#include <algorithm>

using namespace std::chrono_literals;
using CellKind = CorrelationCellState::Kind;
using Trevasca::KLineEntity;

namespace
{
// The window bounds: days of candles kept before the match start and after its target, the most
// candles shown, and how many of those sit before the anchor candle.
constexpr int64_t daysBefore = 60;
constexpr int64_t daysAfter = 30;
constexpr std::ptrdiff_t windowSize = 170;
constexpr std::ptrdiff_t beforeAnchor = 40;

QString instant(int64_t milliseconds)
{
    return DateTime::fromMilliseconds(milliseconds, true).toIso8601();
}
} // namespace

CorrelationCellCubit::CorrelationCellCubit(CandleEntities candles, Correlation correlation, QObject *parent)
    : CorrelationCellCubit(
        std::move(candles),
        std::move(correlation),
        [](std::chrono::milliseconds wait) { return QCoro::sleepFor(wait); },
        parent)
{
}

CorrelationCellCubit::CorrelationCellCubit(
    CandleEntities candles, Correlation correlation, Sleeper sleep, QObject *parent)
    : StateHolder(parent)
    , m_candles(std::move(candles))
    , m_correlation(std::move(correlation))
    , m_sleep(std::move(sleep))
{
    calculateCandles();
}

CorrelationCellCubit::~CorrelationCellCubit()
{
    // Called here so it runs while the members the pending callback reads still exist; the base
    // destructor would run only after they are gone.
    close();
}

void CorrelationCellCubit::calculateCandles()
{
    m_state.publish(CorrelationCellState::of(CellKind::Calculating, m_candles));
    launch(m_calculation, m_sleep(500ms), [this] {
        // With no candles the calculation is skipped and an empty prepared state is published. A
        // throw from the window or the indicators keeps the given candles in the error state.
        if (m_candles.empty()) {
            m_state.publish(CorrelationCellState::of(CellKind::Calculated, {}));
            return;
        }
        try {
            std::vector<KLineEntity> window = displayWindow(m_candles, m_correlation);
            Trevasca::DataUtil::calculate(window);
            m_state.publish(CorrelationCellState::of(CellKind::Calculated, CandleEntities(std::move(window))));
        } catch (...) {
            m_state.publish(CorrelationCellState::of(CellKind::Error,
                m_candles,
                QStringLiteral("Failed to calculate candles: ")
                    + QString::fromStdString(errorText(std::current_exception()))));
        }
    });
}

std::vector<KLineEntity> CorrelationCellCubit::displayWindow(
    const CandleEntities &candles, const Correlation &correlation)
{
    if (candles.empty())
        return {};
    const int64_t start = correlation.startDate.millisecondsSinceEpoch();
    const int64_t end = correlation.endDate.millisecondsSinceEpoch();
    // The first and last candles are read as the earliest and latest, so the candles are taken to
    // be in time order; the later search for the start relies on the same.
    const int64_t first = candles[0].time, last = candles[candles.size() - 1].time;
    appLog().d(QStringLiteral("CorrelationCell: Processing candles for ") + correlation.secondTicker);
    appLog().d(QStringLiteral("Correlation period: %1 to %2").arg(instant(start), instant(end)));
    appLog().d(QStringLiteral("Total candles received: %1").arg(candles.size()));
    appLog().d(QStringLiteral("Candles date range: %1 to %2").arg(instant(first), instant(last)));
    if (start < first)
        appLog().w(QStringLiteral("Correlation start date %1 is BEFORE first candle date %2")
                       .arg(instant(start), instant(first)));
    if (end > last)
        appLog().w(
            QStringLiteral("Correlation end date %1 is AFTER last candle date %2").arg(instant(end), instant(last)));

    // Both bounds are exclusive. With the start at day 100 and the target at day 150, only candles
    // strictly between day 40 and day 180 are kept.
    const int64_t from = start - daysBefore * DateTime::millisecondsPerDay;
    const int64_t to = correlation.targetDate.millisecondsSinceEpoch() + daysAfter * DateTime::millisecondsPerDay;
    std::vector<KLineEntity> kept;
    std::copy_if(candles.begin(), candles.end(), std::back_inserter(kept), [&](const KLineEntity &candle) {
        return candle.time > from && candle.time < to;
    });
    appLog().d(QStringLiteral("Filtered candles to %1 (filter range: %2 to %3)")
                   .arg(kept.size())
                   .arg(instant(from), instant(to)));
    const auto count = std::ptrdiff_t(kept.size());
    if (count <= windowSize)
        return kept;

    const auto found = std::find_if(kept.begin(), kept.end(), [&](const KLineEntity &c) { return c.time >= start; });
    std::ptrdiff_t anchor = found - kept.begin();
    // When no candle falls at or after the start, the window centres on the middle candle instead.
    if (found == kept.end()) {
        anchor = count / 2;
        appLog().d(QStringLiteral("Could not find correlation start, using center: %1").arg(anchor));
    } else {
        appLog().d(
            QStringLiteral("Looking for correlation start at %1, found at index: %2").arg(instant(start)).arg(anchor));
    }
    // Clamped so the window always fits. With 300 candles kept, anchor 100 gives 60 to 229, anchor
    // 20 gives 0 to 169, and anchor 290 gives 130 to 299.
    const std::ptrdiff_t windowStart = std::clamp<std::ptrdiff_t>(anchor - beforeAnchor, 0, count - windowSize);
    std::vector<KLineEntity> window(kept.begin() + windowStart, kept.begin() + windowStart + windowSize);
    appLog().d(QStringLiteral("Final candle range: %1 to %2 (%3 candles)")
                   .arg(windowStart)
                   .arg(windowStart + windowSize - 1)
                   .arg(windowSize));
    appLog().d(
        QStringLiteral("Final display range: %1 to %2").arg(instant(window.front().time), instant(window.back().time)));
    return window;
}
