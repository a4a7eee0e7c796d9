/*
 * Computes the home tab's index views from a HomeStateV2. selectedCandles reduces the chosen
 * fund's list to one candle per calendar day, oldest first, for the chart. returns builds each
 * fund's 1, 7 and 30-day cells through fundReturns and since, and tableCells flattens that result
 * into the returns table, four cells per fund.
 */
#include "app/features/home/blocs/home_overview.h"

#include "app/features/home/blocs/home_state.h"
#include "app/widgets/charts/core/chart_colors.h"

#include <QHash>
#include <algorithm>

namespace HomeOverview
{

namespace
{
const QList<Candle> &listOf(const HomeStateV2 &state, const QString &ticker)
{
    if (ticker == QLatin1String("QQQ"))
        return state.candlesQQQ;
    if (ticker == QLatin1String("IWM"))
        return state.candlesIWM;
    return state.candlesSPY;
}

ReturnCell missing()
{
    return { QStringLiteral("—"), ChartColors::grey };
}

// 2 decimals and "%", no plus sign; green above 0, red otherwise (0 included).
ReturnCell cell(double value)
{
    return { QString::number(value, 'f', 2) + QLatin1Char('%'), value > 0 ? ChartColors::green : ChartColors::red };
}

// Walks the newest-first list to the first candle dated at or before now minus `days` and measures
// the newest close against it; e.g. a newest close of 110 against a reference close of 100 gives
// "10.00%" in green. A list with nothing that old, or a reference close of 0 that would divide by
// zero, reads as missing.
ReturnCell since(const QList<Candle> &newestFirst, const DateTime &now, int days)
{
    const DateTime target = now.addDays(-days);
    const auto reference = std::find_if(newestFirst.begin(), newestFirst.end(), [&](const Candle &candle) {
        return candle.date.compareTo(target) <= 0;
    });
    if (reference == newestFirst.end() || reference->close == 0)
        return missing();
    return cell((newestFirst.front().close - reference->close) / reference->close * 100);
}
} // namespace

QList<Candle> selectedCandles(const HomeStateV2 &state, const QString &ticker)
{
    const QList<Candle> &candles = listOf(state, ticker);
    QHash<int64_t, qsizetype> dayIndex; // day (yyyymmdd) -> position in `result`
    QList<Candle> result;
    for (const Candle &candle : candles) {
        const auto fields = candle.date.fields();
        // One integer per calendar day, so candles of the same day meet on one hash key whatever
        // their time.
        const int64_t day = fields.year * 10'000 + fields.month * 100 + fields.day;
        const auto found = dayIndex.constFind(day);
        if (found == dayIndex.cend()) {
            dayIndex.insert(day, result.size());
            result.append(candle);
        } else if (candle.date.compareTo(result[*found].date) > 0) {
            result[*found] = candle;
        }
    }
    // The hash kept the input's order, which need not be by date, so the days are sorted oldest
    // first here.
    std::stable_sort(
        result.begin(), result.end(), [](const Candle &a, const Candle &b) { return a.date.compareTo(b.date) < 0; });
    return result;
}

FundReturns fundReturns(const QString &fund, const QList<Candle> &candles, const DateTime &now)
{
    // Works on a copy so the state's list stays untouched; newest first lets front() be the latest
    // candle and lets since stop at the first one old enough.
    QList<Candle> newestFirst = candles;
    std::stable_sort(newestFirst.begin(), newestFirst.end(), [](const Candle &a, const Candle &b) {
        return a.date.compareTo(b.date) > 0;
    });
    // No candles at all: the day, week and month cells all read as missing.
    if (newestFirst.isEmpty())
        return { fund, missing(), missing(), missing() };
    // changePercent is optional; without it the day cell is the grey dash.
    const auto &dayChange = newestFirst.front().changePercent;
    return { fund, dayChange ? cell(*dayChange) : missing(), since(newestFirst, now, 7), since(newestFirst, now, 30) };
}

std::optional<QList<FundReturns>> returns(const HomeStateV2 &state, const DateTime &now)
{
    QList<FundReturns> result;
    for (const char *fund : { "SPY", "QQQ", "IWM" }) {
        const QString name = QLatin1String(fund);
        const QList<Candle> &candles = listOf(state, name);
        // One empty fund list gives no table at all rather than a partial one.
        if (candles.isEmpty())
            return std::nullopt;
        result.append(fundReturns(name, candles, now));
    }
    return result;
}

QList<TableCell> tableCells(const QList<FundReturns> &returns)
{
    QList<TableCell> cells;
    for (const FundReturns &fund : returns) {
        // The fund's own name cell: key and text are both the fund, no colour, marked as the row's
        // first cell.
        cells.append({ fund.fund, fund.fund, {}, true });
        // Keys such as "SPY_day", "SPY_week" and "SPY_month" keep each cell distinct across the
        // three funds.
        const std::pair<const char *, const ReturnCell &> columns[]
            = { { "_day", fund.day }, { "_week", fund.week }, { "_month", fund.month } };
        for (const auto &[column, cell] : columns)
            cells.append({ fund.fund + QLatin1String(column), cell.text, cell.color, false });
    }
    return cells;
}

} // namespace HomeOverview
