/*
 * Computes every indicator in place over a list of records in time order. calculate runs the
 * moving averages, Bollinger bands, volume averages, KDJ, MACD, RSI, Williams %R and CCI in turn,
 * and each fills its own fields on every record. Windowed averages go through RunningAverage,
 * which must see the records from index 0 in order. calcBOLL computes the 20-record average it
 * needs itself.
 */
#include "app/trevasca/utils/data_util.h"

#include <algorithm>
#include <cmath>

namespace Trevasca::DataUtil
{

namespace
{
constexpr size_t bollPeriod = 20;

// Highest high and lowest low of records first..last.
std::pair<double, double> highLow(std::span<const KLineEntity> list, size_t first, size_t last)
{
    double highest = list[first].high;
    double lowest = list[first].low;
    for (size_t j = first + 1; j <= last; ++j) {
        highest = std::max(highest, list[j].high);
        lowest = std::min(lowest, list[j].low);
    }
    return { highest, lowest };
}

std::optional<double> unlessNaN(double value)
{
    // Lets a 0 / 0 from a window without price movement leave the value unset instead of storing
    // NaN.
    return std::isnan(value) ? std::nullopt : std::optional(value);
}

// Running average over `period` values: 0 until the period is full.
class RunningAverage
{
public:
    explicit RunningAverage(size_t period)
        : m_period(period)
    {
    }
    // The average after adding value i; `dropped` is value i - period (read only once the window is full).
    double add(size_t i, double value, double dropped)
    {
        // With period 5, the calls for i 0 to 3 return 0 and i 4 returns the mean of values 0..4.
        // From i 5 on, the value five places back leaves the sum.
        m_sum += value;
        if (i + 1 < m_period)
            return 0;
        if (i >= m_period)
            m_sum -= dropped;
        return m_sum / double(m_period);
    }

private:
    size_t m_period;
    double m_sum = 0;
};

void calcBOLLMA(std::span<KLineEntity> list)
{
    RunningAverage average(bollPeriod);
    for (size_t i = 0; i < list.size(); ++i) {
        const double dropped = i >= bollPeriod ? list[i - bollPeriod].close : 0;
        const double value = average.add(i, list[i].close, dropped);
        list[i].bollMa = i + 1 >= bollPeriod ? std::optional(value) : std::nullopt;
    }
}
} // namespace

void calculate(std::span<KLineEntity> list)
{
    calcMA(list);
    calcBOLL(list);
    calcVolumeMA(list);
    calcKDJ(list);
    calcMACD(list);
    calcRSI(list);
    calcWR(list);
    calcCCI(list);
}

void calcMA(std::span<KLineEntity> list)
{
    std::array<RunningAverage, 3> averages {
        RunningAverage(maPeriods[0]), RunningAverage(maPeriods[1]), RunningAverage(maPeriods[2])
    };
    for (size_t i = 0; i < list.size(); ++i) {
        std::array<double, 3> values {};
        for (size_t slot = 0; slot < values.size(); ++slot) {
            const size_t period = size_t(maPeriods[slot]);
            // Each slot keeps its own window and yields 0 until its period is full; the renderers
            // read that 0 as not there yet.
            values[slot] = averages[slot].add(i, list[i].close, i >= period ? list[i - period].close : 0);
        }
        list[i].maValues = values;
    }
}

void calcBOLL(std::span<KLineEntity> list)
{
    calcBOLLMA(list);
    for (size_t i = 0; i < list.size(); ++i) {
        KLineEntity &entity = list[i];
        // Bands from an earlier run over another list must not stay on records that get none now.
        if (i < bollPeriod) {
            entity.bollUpper.reset();
            entity.bollMiddle.reset();
            entity.bollLower.reset();
            continue;
        }
        // calcBOLLMA has set bollMa for every index from bollPeriod - 1 on, so it holds a value
        // here.
        const double ma = *entity.bollMa;
        double squares = 0;
        for (size_t j = i + 1 - bollPeriod; j <= i; ++j)
            squares += (list[j].close - ma) * (list[j].close - ma);
        // This is the sample standard deviation of the last 20 closes (divided by 19); the bands
        // lie two of them above and below the average.
        const double md = std::sqrt(squares / double(bollPeriod - 1));
        entity.bollMiddle = ma;
        entity.bollUpper = ma + 2 * md;
        entity.bollLower = ma - 2 * md;
    }
}

void calcVolumeMA(std::span<KLineEntity> list)
{
    RunningAverage five(5), ten(10);
    for (size_t i = 0; i < list.size(); ++i) {
        list[i].volumeMa5 = five.add(i, list[i].vol, i >= 5 ? list[i - 5].vol : 0);
        list[i].volumeMa10 = ten.add(i, list[i].vol, i >= 10 ? list[i - 10].vol : 0);
    }
}

void calcKDJ(std::span<KLineEntity> list)
{
    double k = 50, d = 50;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            // The window is the last 9 records, fewer at the start; the first record keeps K and D
            // at 50.
            const auto [highest, lowest] = highLow(list, i >= 8 ? i - 8 : 0, i);
            double rsv = (list[i].close - lowest) * 100 / (highest - lowest);
            if (std::isnan(rsv))
                rsv = 0;
            k = (2 * k + rsv) / 3;
            // Each step keeps two thirds of the old value. From K 50 and RSV 80, K becomes 60, D
            // becomes (100 + 60) / 3 = 53.33, and J becomes 180 - 106.67 = 73.33.
            d = (2 * d + k) / 3;
        }
        list[i].k = k;
        list[i].d = d;
        list[i].j = 3 * k - 2 * d;
    }
}

void calcMACD(std::span<KLineEntity> list)
{
    if (list.empty())
        return;
    // Both averages start at the first close, so DIF and DEA begin at 0.
    double fast = list[0].close, slow = list[0].close, dea = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            fast = fast * 11 / 13 + 2 * list[i].close / 13;
            slow = slow * 25 / 27 + 2 * list[i].close / 27;
        }
        const double dif = fast - slow;
        dea = dea * 8 / 10 + dif * 2 / 10;
        list[i].dif = dif;
        list[i].dea = dea;
        list[i].macd = (dif - dea) * 2;
    }
}

void calcRSI(std::span<KLineEntity> list)
{
    double gain = 0, movement = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            const double diff = list[i].close - list[i - 1].close;
            // Up-moves and absolute moves are each smoothed by keeping 13/14 of the old value, and
            // their ratio is the RSI. A first move of +1 gives 1/14 over 1/14, which is 100.
            gain = (std::max(diff, 0.0) + 13 * gain) / 14;
            movement = (std::fabs(diff) + 13 * movement) / 14;
        }
        // The first 13 records get no value, and closes that have not moved give 0 / 0 and leave
        // the value unset.
        list[i].rsi = i >= 13 ? unlessNaN(gain / movement * 100) : std::nullopt;
    }
}

void calcWR(std::span<KLineEntity> list)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (i < 13) {
            list[i].wr = -10;
            continue;
        }
        // From index 14 the window is the last 15 records; at index 13 it is records 0..13. A
        // close at the window high gives 0 and a close at the low gives -100.
        const auto [highest, lowest] = highLow(list, i >= 14 ? i - 14 : 0, i);
        list[i].wr = unlessNaN(-100 * (highest - list[i].close) / (highest - lowest));
    }
}

void calcCCI(std::span<KLineEntity> list)
{
    constexpr size_t period = 14;
    const auto typical = [](const KLineEntity &e) { return (e.high + e.low + e.close) / 3; };
    for (size_t i = 0; i < list.size(); ++i) {
        // Deviations from the window's first price, summed afresh per window: a flat window then has a
        // mean deviation of exactly 0 (and the index 0) instead of a few ulps that make it large.
        const size_t first = i >= period ? i + 1 - period : 0;
        const double n = double(i + 1 - first);
        const double base = typical(list[first]);
        double offset = 0;
        for (size_t j = first; j <= i; ++j)
            offset += typical(list[j]) - base;
        const double mean = base + offset / n;
        double deviation = 0;
        for (size_t j = first; j <= i; ++j)
            deviation += std::fabs(mean - typical(list[j]));
        deviation /= n;
        // On the first record the window holds one price, so the deviation and the numerator are
        // both 0, the result is NaN, and 0 is stored.
        const double cci = (typical(list[i]) - mean) / 0.015 / deviation;
        list[i].cci = std::isnan(cci) ? 0 : cci;
    }
}

} // namespace Trevasca::DataUtil
