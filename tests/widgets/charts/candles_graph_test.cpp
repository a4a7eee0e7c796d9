/*
 * Checks how the candles graph cubit takes daily bars and how the chart adapter turns them into
 * chart records. newestFirst fabricates bars in descending date order, timesOf reduces a list to
 * epoch milliseconds for order checks, and candlesGraphListOf wraps bars in a CandleList variant
 * of the kind show() receives. Each fixture test gets a fresh test environment, event tracker and
 * cubit. Together the tests expect show() to sort into its own copy, raise one "Candles Graph
 * Viewed" event only when the content differs, drop malformed server maps, and the adapter to
 * round very large volumes to the nearest double.
 */
#include "app/widgets/charts/candles/candle_chart_adapter.h"
#include "app/widgets/charts/candles/candles_graph_cubit.h"

#include "support/test_environment.h"
#include "support/tracked_events.h"
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace
{
// Daily bars of a ticker from 2 January 2024, newest first as a screen may hold them.
std::vector<Candle> newestFirst(const QString &ticker, int count, int firstDay = 2)
{
    // Bar i is dated firstDay plus i days with every price and the volume raised by i, so the
    // oldest bar (i = 0) always has open 100, high 102, low 99, close 101 and volume 1000; e.g.
    // count 3 and firstDay 2 push bars dated 4, 3 and 2 January in that order.
    std::vector<Candle> list;
    // Counting i down makes the first pushed bar the latest one, which gives the newest-first
    // order.
    for (int i = count - 1; i >= 0; --i) {
        Candle candle;
        candle.ticker = ticker;
        // Adds i whole days (86'400'000 ms each) to midnight UTC of the first day.
        candle.date = DateTime::fromMilliseconds(
            DateTime::utc(2024, 1, firstDay).millisecondsSinceEpoch() + int64_t(i) * 86'400'000, true);
        candle.open = 100 + i;
        candle.high = 102 + i;
        candle.low = 99 + i;
        candle.close = 101 + i;
        candle.volume = 1000 + i;
        list.push_back(candle);
    }
    return list;
}

std::vector<int64_t> timesOf(std::span<const Candle> candles)
{
    std::vector<int64_t> times;
    for (const Candle &candle : candles)
        times.push_back(candle.date.millisecondsSinceEpoch());
    return times;
}

QVariant candlesGraphListOf(const std::vector<Candle> &candles)
{
    return QVariant::fromValue(CandleList(candles));
}

// C++ builds these members in declaration order, so the environment and the event tracker exist
// before the cubit is constructed.
class CandlesGraphTest : public testing::Test
{
protected:
    TestEnvironment environment;
    TrackedEvents events;
    CandlesGraphCubit cubit;
};
} // namespace

TEST_F(CandlesGraphTest, ShowsASortedCopyAndLeavesTheCallersListAlone)
{
    const std::vector<Candle> given = newestFirst("SPY", 5);
    const std::vector<int64_t> before = timesOf(given);
    // Before any input the state reports not loaded.
    EXPECT_FALSE(cubit.state().isLoaded);

    cubit.initialize(given, "SPY");
    ASSERT_TRUE(cubit.state().isLoaded);
    // The expected order is the caller's times sorted ascending, so the cubit must show the oldest
    // bar first.
    std::vector<int64_t> sorted = before;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(timesOf(cubit.state().candles.candles()), sorted);
    // The caller's const list must still read newest first after initialize.
    EXPECT_EQ(timesOf(given), before);
}

TEST_F(CandlesGraphTest, OneViewedEventPerListOfNewContent)
{
    const std::vector<Candle> spy = newestFirst("SPY", 250);
    cubit.show(candlesGraphListOf(spy));
    const QList<QVariantMap> viewed = events.named("Candles Graph Viewed");
    ASSERT_EQ(viewed.size(), 1);
    // The event names the ticker of the bars, a fixed daily interval, the bar count and fixed
    // widget and analytics names.
    const QVariantMap expected { { "symbol", "SPY" },
        { "interval", "1d" },
        { "candle_count", 250 },
        { "widget", "candles_graph" },
        { "matomoName", "Candles Graph" },
        { "matomoAction", "view" } };
    // Keys are compared one at a time, so extra keys in the event do not fail the test; the key is
    // streamed into any failure message.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(viewed[0].value(it.key()), it.value()) << it.key().toStdString();
    // Kept to show that a second list with equal content leaves the state as it was.
    const CandleList shown = cubit.state().candles;

    // The home screen builds a new list of the same candles at every state: nothing changes.
    cubit.show(candlesGraphListOf(newestFirst("SPY", 250)));
    EXPECT_EQ(events.named("Candles Graph Viewed").size(), 1);
    EXPECT_EQ(cubit.state().candles, shown);

    // Another index, another count, another span: the chart takes each up.
    struct Case {
        const char *name;
        std::vector<Candle> candles;
        QString symbol;
    };
    // Each case differs from the one shown before it in one respect only: the ticker goes from SPY
    // to QQQ, then the count drops from 250 to 249, then the same count starts a day later, so
    // each must raise its own event.
    const std::vector<Case> cases {
        { "ticker", newestFirst("QQQ", 250), "QQQ" },
        { "count", newestFirst("QQQ", 249), "QQQ" },
        { "later span", newestFirst("QQQ", 249, 3), "QQQ" },
    };
    for (const Case &c : cases) {
        cubit.show(candlesGraphListOf(c.candles));
        const QList<QVariantMap> now = events.named("Candles Graph Viewed");
        EXPECT_EQ(now.last()["symbol"], c.symbol) << c.name;
        EXPECT_EQ(now.last()["candle_count"], int(c.candles.size())) << c.name;
        // After sorting, front() is the oldest bar, and its ticker must be the new symbol.
        EXPECT_EQ(cubit.state().candles.candles().front().ticker, c.symbol) << c.name;
        EXPECT_EQ(cubit.state().candles.count(), int(c.candles.size())) << c.name;
    }
    // One event from the first SPY list plus one for each of the three cases.
    EXPECT_EQ(events.named("Candles Graph Viewed").size(), 4);
}

TEST_F(CandlesGraphTest, AnEmptyListLoadsWithoutAnEvent)
{
    // An empty list still counts as loaded content.
    cubit.show(QVariantList());
    EXPECT_TRUE(cubit.state().isLoaded);
    EXPECT_EQ(cubit.state().candles.count(), 0);
    EXPECT_TRUE(events.all().isEmpty());

    // After candles, an empty list empties the chart.
    cubit.show(candlesGraphListOf(newestFirst("SPY", 3)));
    cubit.show(candlesGraphListOf({}));
    EXPECT_EQ(cubit.state().candles.count(), 0);
    // Only the event from the three bars exists; emptying the chart raises none.
    EXPECT_EQ(events.all().size(), 1);
}

TEST_F(CandlesGraphTest, ServerMapsAreReadAndMalformedOnesLeftOut)
{
    QVariantList maps;
    // Each bar goes through its JSON text and back via QJsonDocument, giving the plain QVariantMap
    // a server reply would produce.
    for (const Candle &candle : newestFirst("IWM", 3))
        maps.append(QJsonDocument::fromJson(QByteArray::fromStdString(candle.toJson().dump())).toVariant());
    // A copy of the second map with a non-numeric open is inserted at index 1, so four maps go in
    // and the broken one must be dropped, leaving three.
    QVariantMap broken = maps[1].toMap();
    broken["open"] = "not a price";
    maps.insert(1, broken);

    cubit.show(maps);
    ASSERT_EQ(cubit.state().candles.count(), 3);
    EXPECT_EQ(cubit.state().candles.candles()[0].ticker, "IWM");
    // The input holds the oldest bar last, so open 100 at index 0 shows the read maps were sorted.
    EXPECT_EQ(cubit.state().candles.candles()[0].open, 100);
    EXPECT_EQ(events.named("Candles Graph Viewed").size(), 1);
}

TEST(CandleChartAdapterTest, ConvertsEachBarAndTheViewComputesIndicators)
{
    std::vector<Candle> candles = newestFirst("SPY", 30);
    // Reversed to oldest first so records[i] lines up with candles[i].
    std::reverse(candles.begin(), candles.end());
    // Beyond 2^53 a volume takes the nearest real number.
    candles[0].volume = (BigInt(1) << 64) - 1;
    candles[1].volume = (BigInt(1) << 53) + 1;

    const auto records = CandleChartAdapter::convertToKLineData(candles);
    ASSERT_EQ(records.size(), 30u);
    EXPECT_EQ(records[0].time, candles[0].date.millisecondsSinceEpoch());
    EXPECT_EQ(records[0].open, 100);
    EXPECT_EQ(records[0].high, 102);
    EXPECT_EQ(records[0].low, 99);
    EXPECT_EQ(records[0].close, 101);
    EXPECT_EQ(records[0].vol, 18446744073709551616.0);
    EXPECT_EQ(records[1].vol, 9007199254740992.0);
    EXPECT_EQ(records[2].vol, 1002);
    // Converted records carry only time, prices and volume; amount, change, ratio, moving averages
    // and RSI are all left empty.
    EXPECT_FALSE(records[0].amount || records[0].change || records[0].ratio || records[29].maValues || records[29].rsi);

    const CandleChartAdapter adapter;
    // Going through chartSeries, unlike the bare conversion, fills in the indicators on the last
    // record while keeping its close.
    const Trevasca::KLineSeries series = adapter.chartSeries(candlesGraphListOf(candles));
    ASSERT_EQ(series.count(), 30);
    EXPECT_TRUE(series.records()[29].maValues.has_value());
    EXPECT_TRUE(series.records()[29].rsi.has_value());
    EXPECT_EQ(series.records()[29].close, records[29].close);
}
