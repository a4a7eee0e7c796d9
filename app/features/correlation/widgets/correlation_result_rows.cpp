/*
 * Turns the search state into what the results screen draws. It trims the main chart and finds
 * where its highlight starts, formats the progress and share lines, and builds three row sets:
 * prediction rows from recent closes plus grouped predicted growths, move rows sorted by target
 * date, and histogram rows from bins. It also derives a match cell's texts. Every function is free
 * and keeps no state, so the page can call them again on each state change and get fresh lists.
 */
#include "app/features/correlation/widgets/correlation_result_rows.h"

#include "app/utils/environment.h"
#include "app/utils/number_format.h"

#include <algorithm>
#include <cmath>
#include <map>

using Trevasca::KLineEntity;

namespace
{
constexpr std::size_t mainChartSize = 170;
// Counted from the end of whatever list highlightFrom is given, so it does not depend on the
// 170-candle trim.
constexpr std::size_t highlightedFromEnd = 70;
constexpr std::size_t historicalDays = 90;
constexpr int scenarioDays = 30;
constexpr std::size_t scenariosShown = 10;

QString yearOf(const DateTime &date)
{
    return QString::number(date.toLocal().year());
}
} // namespace

namespace CorrelationResultRows
{

CandleEntities mainChartCandles(const CandleEntities &candles)
{
    if (candles.size() <= mainChartSize)
        return candles;
    // Copies the tail into a new shared list; with 200 candles this keeps positions 30 to 199.
    return CandleEntities(std::vector<KLineEntity>(candles.end() - mainChartSize, candles.end()));
}

qint64 highlightFrom(const CandleEntities &candles, const DateTime &now)
{
    if (candles.size() > highlightedFromEnd)
        return candles[candles.size() - highlightedFromEnd].time;
    // Fallback for short histories: a range that starts 40 days before the given time.
    return now.millisecondsSinceEpoch() - 40 * DateTime::millisecondsPerDay;
}

QString progressLine(const CorrelationResultsState &state)
{
    // The loading index is zero-based, hence the +1; with no ticker loading yet the line shows an
    // empty name and 1.
    return QStringLiteral("Looking for correlations %1:%2 (%3/%4)...")
        .arg(state.ticker, state.currentLoadingTicker.value_or(QString()))
        .arg(state.currentLoadingIndex.value_or(0) + 1)
        .arg(state.correlationTickers.size());
}

QString shareLine(int count, int all)
{
    // The all < 1 guard keeps the division from running without matches; 9 of 12 gives "75.00".
    const QString share = all < 1 ? QStringLiteral("0") : NumberFormat::qFixed(double(count) / all * 100, 2);
    return QStringLiteral("%1/%2 (%3%)").arg(count).arg(all).arg(share);
}

QList<PredictionRow> predictionRows(
    const QString &ticker, const CandleEntities &candles, const QList<Correlation> &correlations)
{
    QList<PredictionRow> rows;
    if (candles.empty())
        return rows;
    // With 60 candles all 60 are taken, giving day offsets -59 to 0; base makes the first taken
    // close read 100.
    const std::size_t n = std::min(candles.size(), historicalDays);
    const auto first = candles.end() - std::ptrdiff_t(n);
    const double base = first->close;
    for (std::size_t i = 0; i < n; ++i)
        rows.append({ int(i) - int(n) + 1,
            first[std::ptrdiff_t(i)].close / base * 100,
            QStringLiteral("historical"),
            ticker + QStringLiteral(" Price") });

    // Groups by growth rounded to a multiple of 5, in the order first met.
    struct Group {
        double key;
        QList<double> growths;
    };
    std::vector<Group> groups;
    for (const Correlation &match : correlations) {
        // Rounds half away from zero: 7.4 gives 5, 7.6 gives 10, 12.5 gives 15, and -2.4 gives -0,
        // which compares equal to 0.
        const double key = std::round(match.predictionGrowthPercent / 5) * 5;
        // Exact equality works here because every key is a rounded multiple of 5.
        auto found = std::find_if(groups.begin(), groups.end(), [&](const Group &g) { return g.key == key; });
        if (found == groups.end())
            groups.push_back({ key, { match.predictionGrowthPercent } });
        else
            found->growths.append(match.predictionGrowthPercent);
    }
    // The stable sort keeps first-met order among groups of equal size, so the ten groups kept are
    // deterministic.
    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) {
        return a.growths.size() > b.growths.size();
    });
    if (groups.size() > scenariosShown)
        groups.resize(scenariosShown);

    // The last close on the same 100-based scale, so every scenario line starts where the history
    // ends.
    const double start = candles[candles.size() - 1].close / base * 100;
    for (const Group &group : groups) {
        double sum = 0;
        for (const double growth : group.growths)
            sum += growth;
        const double average = sum / double(group.growths.size());
        // An average of exactly 0 counts as bearish.
        const QString type = average > 0 ? QStringLiteral("prediction_bullish") : QStringLiteral("prediction_bearish");
        const QString label = QStringLiteral("Scenario: %1% (%2 cases)")
                                  .arg(NumberFormat::qFixed(average, 1))
                                  .arg(group.growths.size());
        // Day 0 to 30 inclusive gives 31 points on a straight line; with start 110 and average 6,
        // day 15 reads 110 × 1.03 = 113.3.
        for (int day = 0; day <= scenarioDays; ++day)
            rows.append({ day, start * (1 + double(day) / scenarioDays * average / 100), type, label });
    }
    return rows;
}

QList<MoveRow> futureMovesData(const QList<Correlation> &correlations, const QString &kind)
{
    QList<Correlation> taken;
    for (const Correlation &match : correlations) {
        // Any kind other than "bullish" or "bearish" takes every match.
        if (kind == QLatin1String("bullish")       ? match.predictionBullish
                : kind == QLatin1String("bearish") ? match.predictionBearish
                                                   : true)
            taken.append(match);
    }
    const AppLog &log = Environment::instance().appLog();
    log.d(QStringLiteral("Building future moves data for %1: %2 correlations").arg(kind).arg(taken.size()));
    // Equal target dates keep their input order; each row's index is its position after this sort.
    std::stable_sort(taken.begin(), taken.end(), [](const Correlation &a, const Correlation &b) {
        return a.targetDate.isBefore(b.targetDate);
    });
    QList<MoveRow> rows;
    for (qsizetype i = 0; i < taken.size(); ++i) {
        const Correlation &match = taken[i];
        // The year comes from the window's start date in local time, not from the target date.
        const QString year = yearOf(match.startDate);
        MoveRow row { int(i),
            match.predictionGrowthPercent,
            match.secondTicker + QLatin1Char('_') + year,
            match.secondTicker + QStringLiteral(" (") + year + QLatin1Char(')'),
            NumberFormat::qFixed(match.predictionGrowthPercent, 2) + QLatin1Char('%') };
        log.d(QStringLiteral("Move data: {index: %1, close: %2, code: %3, ticker: %4}")
                  .arg(row.index)
                  .arg(NumberFormat::qShortest(row.close), row.code, row.ticker));
        rows.append(std::move(row));
    }
    return rows;
}

QList<HistogramRow> histogramRows(const QList<HistogramBin> &bins)
{
    QList<HistogramRow> rows;
    for (const HistogramBin &bin : bins) {
        rows.append({ bin.move,
            bin.count,
            bin.lbl,
            QString::number(bin.count) + (bin.count == 1 ? QStringLiteral(" move") : QStringLiteral(" moves")),
            NumberFormat::qFixed(bin.move, 0) + QLatin1Char('%') });
    }
    return rows;
}

double histogramTop(const QList<HistogramBin> &bins)
{
    // Without bins the axis still has a top of 2, so the chart has a nonzero range.
    if (bins.isEmpty())
        return 2;
    int top = 0;
    for (const HistogramBin &bin : bins)
        top = std::max(top, bin.count);
    // Counts 3, 7 and 2 give a top of 8, leaving one step of headroom above the tallest bar.
    return top + 1;
}

QString directionName(CellTexts::Direction direction)
{
    switch (direction) {
    case CellTexts::Direction::Up:
        return QStringLiteral("up");
    case CellTexts::Direction::Down:
        return QStringLiteral("down");
    case CellTexts::Direction::Flat:
        break;
    }
    // Flat, and any value the switch does not match, reads "flat".
    return QStringLiteral("flat");
}

CellTexts cellTexts(const QString &ticker, const Correlation &correlation)
{
    using Direction = CellTexts::Direction;
    // A match that is neither bullish nor bearish has no direction to show.
    const Direction direction = correlation.predictionBullish ? Direction::Up
        : correlation.predictionBearish                       ? Direction::Down
                                                              : Direction::Flat;
    const QString arrow = direction == Direction::Up ? QStringLiteral(" ↑")
        : direction == Direction::Down               ? QStringLiteral(" ↓")
                                                     : QString();
    // Whole days between the window's end and the target date, in either direction, with integer
    // division truncating; 45 days is shown as 30 by the cap below.
    const int64_t days
        = std::abs(correlation.targetDate.differenceInMicroseconds(correlation.endDate)) / DateTime::microsecondsPerDay;
    return { QStringLiteral("Historical correlation ") + ticker + QLatin1Char(':') + correlation.secondTicker,
        NumberFormat::qDay(correlation.startDate) + QStringLiteral(" - ") + NumberFormat::qDay(correlation.endDate),
        NumberFormat::qFixed(correlation.beta, 2),
        NumberFormat::qFixed(correlation.predictionGrowthPercent, 2) + QLatin1Char('%') + arrow,
        direction,
        QStringLiteral(" over next %1 days").arg(std::min<int64_t>(days, 30)) };
}

} // namespace CorrelationResultRows
