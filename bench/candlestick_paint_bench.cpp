// Candlestick chart: the indicator calculation over ten years of daily records and one 1400 x 600 frame
// (layout and drawing into an image) scrolled to the middle of one or ten years. A frame must cost what
// the view shows, not the history; run a Release build for figures.
#include "app/trevasca/renderer/chart_painter.h"
#include "app/trevasca/utils/data_util.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace Trevasca;

namespace
{
constexpr int tradingDaysPerYear = 252;
constexpr int64_t day = 86'400'000;

// A seeded random walk, one candle per day.
std::vector<KLineEntity> dailyCandles(int count)
{
    std::vector<KLineEntity> list;
    uint64_t state = 42;
    const auto nextUnit = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / static_cast<double>(1ULL << 53) - 0.5;
    };
    double price = 100;
    for (int i = 0; i < count; ++i) {
        const double open = price;
        price *= 1 + nextUnit() * 0.04;
        const double spread = std::fabs(nextUnit()) * 0.02 * price;
        list.push_back(KLineEntity::fromCustom(1'420'070'400'000 + i * day,
            open,
            std::max(open, price) + spread,
            std::min(open, price) - spread,
            price,
            5e7 * (1 + nextUnit())));
    }
    return list;
}

void BM_Calculate(benchmark::State &state)
{
    auto list = dailyCandles(10 * tradingDaysPerYear);
    for (auto _ : state) {
        DataUtil::calculate(list);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_Calculate)->Unit(benchmark::kMicrosecond);

// One frame at a zoom (argument 0, in hundredths) over a number of years (argument 1), scrolled to the
// middle of the history.
void BM_Frame(benchmark::State &state)
{
    auto list = dailyCandles(static_cast<int>(state.range(1)) * tradingDaysPerYear);
    DataUtil::calculate(list);
    ChartPainterState view;
    view.candles = list;
    view.scaleX = static_cast<double>(state.range(0)) / 100;
    view.rightPadding = 70;
    view.maDays = { 5, 100, 1000 };
    const QSizeF size(1400, 600);
    view.scrollX = ChartPainter(view, size).maxScrollX() / 2;
    QImage image(1400, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const ChartPainter painter(view, size);
        QPainter canvas(&image);
        painter.paint(canvas);
    }
}
BENCHMARK(BM_Frame)
    ->Args({ 50, 1 })
    ->Args({ 50, 10 })
    ->Args({ 220, 1 })
    ->Args({ 220, 10 })
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
