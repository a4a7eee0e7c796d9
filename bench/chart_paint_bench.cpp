// Grammar line chart frames and hover lookups: three series of ten years of daily points (2,520 each).
// The frame must follow the plot width, not the point count; run a Release build for figures.
#include "app/widgets/charts/line/components/grammar_line_chart_item.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QVariantMap>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace
{
constexpr int tradingDaysPerYear = 252;

// A seeded random walk per series, one point per weekday from 2015 on.
QVariantList dailySeries(int seriesCount, int points)
{
    QVariantList data;
    const QDateTime start(QDate(2015, 1, 2), QTime(0, 0), Qt::UTC);
    uint64_t state = 42;
    const auto nextUnit = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / static_cast<double>(1ULL << 53) - 0.5;
    };
    for (int s = 0; s < seriesCount; ++s) {
        double price = 100.0 * (s + 1);
        for (int i = 0; i < points; ++i) {
            price *= 1 + nextUnit() * 0.04;
            const QDateTime day = start.addDays(i / 5 * 7 + i % 5);
            data.append(QVariantMap { { QStringLiteral("date"), day },
                { QStringLiteral("value"), price },
                { QStringLiteral("name"), QStringLiteral("s%1").arg(s) } });
        }
    }
    return data;
}

std::unique_ptr<GrammarLineChartItem> chart(double width, int pointsPerSeries)
{
    auto item = std::make_unique<GrammarLineChartItem>();
    item->setSize(QSizeF(width, 400));
    item->setChartData(dailySeries(3, pointsPerSeries));
    item->setColors({ QColor(0xC5, 0xEE, 0x43), QColor(0xD6, 0x7C, 0xF5), QColor(0x00, 0xBB, 0xF9) });
    item->setHideArea(true);
    return item;
}

// Frame computation at a plot width (argument 0) for a number of years of points (argument 1).
void BM_GrammarFrame(benchmark::State &state)
{
    const auto item = chart(static_cast<double>(state.range(0)), static_cast<int>(state.range(1)) * tradingDaysPerYear);
    for (auto _ : state)
        benchmark::DoNotOptimize(item->computeFrame());
    state.counters["shapes"] = static_cast<double>(item->computeFrame().shapes.size());
}
BENCHMARK(BM_GrammarFrame)
    ->Args({ 1400, 10 })
    ->Args({ 700, 10 })
    ->Args({ 2800, 10 })
    ->Args({ 1400, 40 })
    ->Unit(benchmark::kMillisecond);

// A whole frame: computed and painted into a 1400 by 400 image, as the software scene graph does.
void BM_GrammarFramePainted(benchmark::State &state)
{
    const auto item = chart(1400, static_cast<int>(state.range(0)) * tradingDaysPerYear);
    QImage image(1400, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const ChartFrame frame = item->computeFrame();
        image.fill(Qt::transparent);
        QPainter painter(&image);
        frame.paint(painter);
    }
}
BENCHMARK(BM_GrammarFramePainted)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

// The nearest point to the pointer, at positions across the plot.
void BM_HoverLookup(benchmark::State &state)
{
    const auto item = chart(1400, 10 * tradingDaysPerYear);
    int step = 0;
    for (auto _ : state) {
        const QPointF at(60 + (step * 37) % 1300, 30 + (step * 53) % 340);
        benchmark::DoNotOptimize(item->nearestPointAt(at));
        ++step;
    }
}
BENCHMARK(BM_HoverLookup)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
