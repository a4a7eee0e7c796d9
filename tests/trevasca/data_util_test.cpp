/*
 * Tests DataUtil::calculate, which fills each KLineEntity of a list with moving averages,
 * Bollinger values, volume averages, KDJ, MACD, RSI, Williams %R and CCI. It also tests the
 * entity's JSON and text output. The builders make daily candles from a fixed epoch: flat for
 * constant prices, sixteen for hand-checked values, and walk for a long, varied series. windowMean
 * recomputes a trailing mean directly, so each running average can be compared against its own
 * window. Further checks cover the start values on short lists, that a second run gives equal
 * results, and that a run over a sub-span overwrites earlier values.
 */
#include "app/trevasca/utils/data_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

using namespace Trevasca;

namespace
{
// One day in milliseconds, so candles fall on consecutive days.
constexpr int64_t dataUtilDay = 86'400'000;

// fromCustom takes time, open, high, low, close and volume. The close is passed as the open too,
// so every candle here opens where it closes.
KLineEntity candle(int i, double close, double high, double low, double vol = 1000)
{
    return KLineEntity::fromCustom(1'700'000'000'000 + i * dataUtilDay, close, high, low, close, vol);
}

std::vector<KLineEntity> flat(int count, double price)
{
    std::vector<KLineEntity> list;
    for (int i = 0; i < count; ++i)
        list.push_back(candle(i, price, price, price));
    return list;
}

// Sixteen records whose highs and lows do not simply follow the closes; the indicator values below were
// worked out by hand (records 1) and by a separate window-by-window calculation.
std::vector<KLineEntity> sixteen()
{
    const double closes[] = { 10, 11, 10.5, 12, 13, 12.5, 12, 14, 15, 14.5, 16, 15.5, 15, 17, 16, 18 };
    std::vector<KLineEntity> list;
    for (int i = 0; i < 16; ++i)
        list.push_back(candle(i, closes[i], closes[i] + 1 + (i % 3) * 0.5, closes[i] - 1 - (i % 2) * 0.25));
    return list;
}

// A walk long enough for every window, with volumes that change.
std::vector<KLineEntity> walk(int count)
{
    std::vector<KLineEntity> list;
    double price = 50;
    for (int i = 0; i < count; ++i) {
        // Every fifth step drops by 1.5 and the others rise by 0.4, on top of a sine swing.
        // Volumes cycle through 1000 to 1399.
        price += std::sin(i * 0.7) * 2 + (i % 5 == 0 ? -1.5 : 0.4);
        list.push_back(
            candle(i, price, price + 0.8 + (i % 4) * 0.3, price - 0.6 - (i % 3) * 0.2, 1000 + (i * 37) % 400));
    }
    return list;
}

// Mean of a field over the period records ending at end, inclusive. It requires end + 1 >= period,
// since size_t would wrap below that; the callers check this first.
double windowMean(const std::vector<KLineEntity> &list, size_t end, size_t period, double KLineEntity::*field)
{
    double sum = 0;
    for (size_t j = end + 1 - period; j <= end; ++j)
        sum += list[j].*field;
    return sum / double(period);
}
} // namespace

TEST(DataUtil, OneRecordGetsTheStartValuesOfEveryStep)
{
    std::vector<KLineEntity> list { candle(0, 100, 101, 99) };
    DataUtil::calculate(list);
    const KLineEntity &e = list[0];
    // A single record gets zero moving averages, no Bollinger values, 50 for k, d and j, and -10
    // for %R.
    EXPECT_EQ(e.maValues, (std::array<double, 3> { 0, 0, 0 }));
    EXPECT_FALSE(e.bollMa);
    EXPECT_FALSE(e.bollUpper || e.bollMiddle || e.bollLower);
    EXPECT_EQ(e.volumeMa5, 0.0);
    EXPECT_EQ(e.volumeMa10, 0.0);
    EXPECT_EQ(e.k, 50.0);
    EXPECT_EQ(e.d, 50.0);
    EXPECT_EQ(e.j, 50.0);
    EXPECT_EQ(e.dif, 0.0);
    EXPECT_EQ(e.dea, 0.0);
    EXPECT_EQ(e.macd, 0.0);
    EXPECT_FALSE(e.rsi);
    EXPECT_EQ(e.wr, -10.0);
    EXPECT_EQ(e.cci, 0.0);
}

TEST(DataUtil, AnEmptyListRunsEveryStepWithoutError)
{
    std::vector<KLineEntity> list;
    EXPECT_NO_THROW(DataUtil::calculate(list));
    // Each step also runs on its own on an empty list.
    for (auto step : { DataUtil::calcMA,
             DataUtil::calcBOLL,
             DataUtil::calcVolumeMA,
             DataUtil::calcKDJ,
             DataUtil::calcMACD,
             DataUtil::calcRSI,
             DataUtil::calcWR,
             DataUtil::calcCCI })
        EXPECT_NO_THROW(step(list));
}

TEST(DataUtil, RsiAndWilliamsStartAtTheFourteenthRecord)
{
    auto thirteen = sixteen();
    // With only 13 records RSI is never set, and %R keeps its start value of -10 on every record.
    thirteen.resize(13);
    DataUtil::calculate(thirteen);
    for (const KLineEntity &e : thirteen) {
        EXPECT_FALSE(e.rsi);
        EXPECT_EQ(e.wr, -10.0);
    }

    auto fourteen = sixteen();
    fourteen.resize(14);
    DataUtil::calculate(fourteen);
    EXPECT_FALSE(fourteen[12].rsi);
    ASSERT_TRUE(fourteen[13].rsi && fourteen[13].wr);
    EXPECT_NEAR(*fourteen[13].rsi, 76.761378, 1e-6);
    // RSI and %R first appear on index 13, the fourteenth record.
    EXPECT_NEAR(*fourteen[13].wr, -15.789474, 1e-6); // -100 x (18.5 - 17) / (18.5 - 9)
}

TEST(DataUtil, OscillatorsMatchHandCheckedValues)
{
    auto list = sixteen();
    DataUtil::calculate(list);
    struct Row {
        size_t i;
        double k, d, j, dif, dea, macd, wr, cci;
    };
    // Record 1: window 0..1 has high 12.5 and low 9, rsv = 2 x 100 / 3.5; fast = 132 / 13, slow = 272 / 27;
    // typical prices 10 and 11.0833.
    const Row rows[] = {
        { 1, 52.380952, 50.793651, 55.555556, 0.079772, 0.015954, 0.127635, -10, 66.666667 },
        { 9, 68.129292, 65.248601, 73.890675, 1.054564, 0.600407, 0.908314, -10, 89.021956 },
        { 13, 72.249450, 69.962656, 76.823036, 1.538457, 1.075160, 0.926593, -15.789474, 126.730564 },
        { 15, 74.925681, 71.711635, 81.353774, 1.733345, 1.285699, 0.895292, -10.526316, 131.285552 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.i);
        const KLineEntity &e = list[row.i];
        EXPECT_NEAR(*e.k, row.k, 1e-6);
        EXPECT_NEAR(*e.d, row.d, 1e-6);
        EXPECT_NEAR(*e.j, row.j, 1e-6);
        EXPECT_NEAR(*e.dif, row.dif, 1e-6);
        EXPECT_NEAR(*e.dea, row.dea, 1e-6);
        EXPECT_NEAR(*e.macd, row.macd, 1e-6);
        EXPECT_NEAR(*e.wr, row.wr, 1e-6);
        EXPECT_NEAR(*e.cci, row.cci, 1e-6);
    }
    EXPECT_NEAR(*list[15].rsi, 74.417436, 1e-6);
}

TEST(DataUtil, RunningAveragesEqualTheirWindowsOverALongList)
{
    auto list = walk(300);
    DataUtil::calculate(list);
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        const KLineEntity &e = list[i];
        for (size_t slot = 0; slot < 3; ++slot) {
            const size_t period = size_t(DataUtil::maPeriods[slot]);
            // Each moving average is 0 until its window is full, then equals the plain mean of its
            // last maPeriods closes.
            const double expected = i + 1 >= period ? windowMean(list, i, period, &KLineEntity::close) : 0;
            EXPECT_NEAR((*e.maValues)[slot], expected, 1e-9);
        }
        EXPECT_NEAR(*e.volumeMa5, i >= 4 ? windowMean(list, i, 5, &KLineEntity::vol) : 0, 1e-9);
        EXPECT_NEAR(*e.volumeMa10, i >= 9 ? windowMean(list, i, 10, &KLineEntity::vol) : 0, 1e-9);
        // The Bollinger middle starts at index 19, once there are 20 closes. The bands start one
        // record later.
        if (i < 19) {
            EXPECT_FALSE(e.bollMa);
            continue;
        }
        const double ma = windowMean(list, i, 20, &KLineEntity::close);
        EXPECT_NEAR(*e.bollMa, ma, 1e-9);
        if (i < 20) {
            EXPECT_FALSE(e.bollUpper);
            continue;
        }
        double squares = 0;
        for (size_t j = i - 19; j <= i; ++j)
            squares += (list[j].close - ma) * (list[j].close - ma);
        // The deviation divides the squared distances from the 20-record mean by 19, not 20. The
        // bands lie two deviations above and below the mean.
        const double md = std::sqrt(squares / 19);
        EXPECT_NEAR(*e.bollMiddle, ma, 1e-9);
        EXPECT_NEAR(*e.bollUpper, ma + 2 * md, 1e-9);
        EXPECT_NEAR(*e.bollLower, ma - 2 * md, 1e-9);
    }
}

TEST(DataUtil, TwentyRecordsGiveTheMiddleOnRecordNineteenButNoBands)
{
    auto list = walk(20);
    DataUtil::calculate(list);
    ASSERT_TRUE(list[19].bollMa);
    EXPECT_NEAR(*list[19].bollMa, windowMean(list, 19, 20, &KLineEntity::close), 1e-9);
    // Index 18 has only 19 closes, so there is no middle yet.
    EXPECT_FALSE(list[18].bollMa);
    for (const KLineEntity &e : list)
        EXPECT_FALSE(e.bollUpper || e.bollMiddle || e.bollLower);
}

TEST(DataUtil, ConstantPricesFallFromFiftyAndLeaveRatiosUnset)
{
    // 100.1 is not exact in binary: a running sum of typical prices would leave a flat window a deviation
    // of a few ulps and an index of about 66 instead of 0.
    auto list = flat(30, 100.1);
    DataUtil::calculate(list);
    // With no range the raw value is 0. The expected values fit k = (2·50 + 0)/3 = 33.33, d =
    // (2·50 + k)/3 = 44.44 and j = 3k - 2d = 11.11. Record 1 of sixteen fits the same rule: k =
    // (100 + 57.14)/3 = 52.38.
    EXPECT_NEAR(*list[1].k, 33.33, 0.005);
    EXPECT_NEAR(*list[1].d, 44.44, 0.005);
    EXPECT_NEAR(*list[1].j, 11.11, 0.005);
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].cci, 0.0);
        // From index 13 on, a flat list leaves RSI and %R unset, because with no range or change
        // there is no ratio to take.
        if (i >= 13) {
            EXPECT_FALSE(list[i].rsi);
            EXPECT_FALSE(list[i].wr);
        }
    }
}

TEST(DataUtil, ASecondRunGivesTheSameValuesAndALaterListClearsBandsBelowTwenty)
{
    auto list = walk(60);
    DataUtil::calculate(list);
    const auto first = list;
    DataUtil::calculate(list);
    // A second run over already filled records gives identical values, so no result depends on the
    // earlier fields.
    EXPECT_EQ(list, first);

    // Records 10 to 59 got bands in the run over all sixty; a run over records 10 onwards puts records
    // 10 to 29 among its first twenty, which have none.
    std::span<KLineEntity> later(list.begin() + 10, list.end());
    // calculate also takes a span, and it counts record positions from the start of the span.
    DataUtil::calculate(later);
    for (size_t i = 0; i < later.size(); ++i) {
        SCOPED_TRACE(i);
        // Position 20 in the span is list index 30. List indices 10 to 29 lose the bands they had
        // from the full run.
        EXPECT_EQ(bool(later[i].bollUpper), i >= 20);
        EXPECT_EQ(bool(later[i].bollMiddle), i >= 20);
        EXPECT_EQ(bool(later[i].bollLower), i >= 20);
    }
}

TEST(KLineEntity, WritesItsFieldsAsJsonAndText)
{
    const KLineEntity plain = KLineEntity::fromCustom(1709647620000, 101.5, 103, 100.125, 102.25, 1500000);
    // Keys come in the order time, open, close, high, low, vol, amount, ratio, change. Whole
    // doubles print with ".0", and unset values print as null.
    EXPECT_EQ(plain.toJson().dump(),
        R"({"time":1709647620000,"open":101.5,"close":102.25,"high":103.0,"low":100.125,"vol":1500000.0,)"
        R"("amount":null,"ratio":null,"change":null})");
    EXPECT_EQ(plain.toString(),
        "MarketModel{open: 101.5, high: 103.0, low: 100.125, close: 102.25, vol: 1500000.0, time: 1709647620000, "
        "amount: null, ratio: null, change: null}");
    // fromCustom leaves every indicator field of the KEntity base at its default.
    EXPECT_EQ(static_cast<const KEntity &>(plain), KEntity {});

    // amount, change and ratio follow the prices and the volume.
    const KLineEntity full = KLineEntity::fromCustom(0, 1, 2, 0.5, 1.5, 0, 1e-7, -0.5, 50);
    // The trailing arguments are amount, change and ratio, yet the text lists ratio before change.
    // A small amount prints as 1e-7.
    EXPECT_EQ(full.toString(),
        "MarketModel{open: 1.0, high: 2.0, low: 0.5, close: 1.5, vol: 0.0, time: 0, amount: 1e-7, ratio: 50.0, "
        "change: -0.5}");
}
