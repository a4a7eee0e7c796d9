/*
 * Supplies the search's data: a fixed list of default instruments, a main chart of the last 180
 * days, the company (a search, then a lookup, then a placeholder built from the ticker) and one
 * instrument's correlations. Request failures are logged and turned into empty results or the
 * placeholder instead of being thrown. processCorrelationsData fetches one candle window per
 * second ticker through a shared cache and turns each match into a prediction candle. The static
 * functions then derive the histogram, the bullish and bearish stats and the colors, and send the
 * tracking events.
 */
#include "app/features/correlation/services/correlation_results_service.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/core/log_excerpt.h"
#include "app/services/company/company_service.h"
#include "app/services/market/candle_cache.h"
#include "app/utils/environment.h"
#include "app/utils/number_format.h"

#include <QVariantMap>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <numeric>

using Trevasca::KLineEntity;

namespace
{
// How long a search may show the candles of a matched window that it has fetched.
constexpr auto candlesKeptFor = std::chrono::hours(1);
// Days of chart on either side of the matched windows, and of the main chart.
constexpr int marginDays = 30;
constexpr int mainChartDays = 180;
// A histogram with more bins than this is folded; this many bins keep their own bar.
constexpr qsizetype binsShownWhole = 15;
constexpr qsizetype binsKept = 10;

// A bound or label number without the noise of adding widths (0.30000000000000004) or a negative zero.
double tidy(double value)
{
    const double clean = NumberFormat::withoutNoise(value);
    // -0.0 == 0 holds, so both zeros come back as positive zero.
    return clean == 0 ? 0.0 : clean;
}

// The width grows with the spread: 1.5 gives 0.2, 3.4 gives 0.5, 12 gives 2 and 25 gives 5. Below
// 20 the range spans fewer than ten widths, so there are roughly ten bins at most.
double binWidth(double range)
{
    if (range < 2)
        return 0.2;
    if (range < 5)
        return 0.5;
    if (range < 10)
        return 1;
    if (range < 20)
        return 2;
    return 5;
}

// Beyond binsShownWhole bins: the binsKept fullest (the larger move among equal counts) and the rest
// folded into "Other negative" and "Other positive", ordered by move.
QList<HistogramBin> folded(const QList<HistogramBin> &bins)
{
    // Bin indices ordered by count, highest first, with the larger move winning a tie.
    std::vector<qsizetype> order(size_t(bins.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (bins[a].count != bins[b].count)
            return bins[a].count > bins[b].count;
        return bins[a].move > bins[b].move;
    });
    std::vector<bool> kept(size_t(bins.size()), false);
    // Marks the binsKept fullest bins; this relies on there being at least binsKept bins, which
    // the caller's check of more than binsShownWhole ensures.
    for (qsizetype i = 0; i < binsKept; ++i)
        kept[size_t(order[size_t(i)])] = true;

    QList<HistogramBin> result;
    std::optional<HistogramBin> negative, positive;
    for (qsizetype i = 0; i < bins.size(); ++i) {
        const HistogramBin &bin = bins[i];
        if (kept[size_t(i)]) {
            result.append(bin);
            continue;
        }
        // The other bins are grouped by sign; a move of exactly 0 goes to the positive group.
        const bool below = bin.move < 0;
        std::optional<HistogramBin> &group = below ? negative : positive;
        if (!group) {
            group = bin;
            group->lbl = below ? QStringLiteral("Other negative") : QStringLiteral("Other positive");
            continue;
        }
        // The group's span widens to cover all its members, even across kept bins in between, and
        // its move becomes the midpoint of that span; counts and percentages add up.
        group->binStart = std::min(group->binStart, bin.binStart);
        group->binEnd = std::max(group->binEnd, bin.binEnd);
        group->count += bin.count;
        group->percentage += bin.percentage;
        group->move = (group->binStart + group->binEnd) / 2;
    }
    for (const auto *group : { &negative, &positive })
        if (*group)
            result.append(**group);
    // With 17 bins, 10 are kept and the other 7 become at most two groups, so 11 or 12 bars, all
    // ordered by move.
    std::stable_sort(
        result.begin(), result.end(), [](const HistogramBin &a, const HistogramBin &b) { return a.move < b.move; });
    return result;
}

void logBins(const QList<HistogramBin> &bins)
{
    appLog().d(QStringLiteral("Generated %1 histogram bins with distribution:").arg(bins.size()));
    for (const HistogramBin &bin : bins)
        appLog().d(
            QStringLiteral("  %1: %2 (%3%)").arg(bin.lbl).arg(bin.count).arg(NumberFormat::qFixed(bin.percentage, 1)));
}
} // namespace

CorrelationResultsService::CorrelationResultsService()
    : m_candles(std::make_shared<CandleCache>())
{
}

CorrelationResultsService::~CorrelationResultsService() = default;

QStringList CorrelationResultsService::getDefaultCorrelationTickers()
{
    return { QStringLiteral("TLT"),
        QStringLiteral("SPY"),
        QStringLiteral("QQQ"),
        QStringLiteral("IWM"),
        QStringLiteral("DIA"),
        QStringLiteral("USO"),
        QStringLiteral("GLD"),
        QStringLiteral("VIX"),
        QStringLiteral("EEM"),
        QStringLiteral("EFA") };
}

// The volume is converted to double and the amount passed is volume times close.
KLineEntity CorrelationResultsService::candleEntity(const Candle &candle)
{
    const double volume = candle.volume.convert_to<double>();
    return KLineEntity::fromCustom(candle.date.millisecondsSinceEpoch(),
        candle.open,
        candle.high,
        candle.low,
        candle.close,
        volume,
        volume * candle.close,
        0.0,
        0.0);
}

// Places the predicted move at the target date on a base of 100; growth 4 passes 100, 104, 100,
// 104, and the growth is passed again as itself and as growth / 100.
KLineEntity CorrelationResultsService::predictionCandle(const Correlation &correlation)
{
    const double growth = correlation.predictionGrowthPercent;
    return KLineEntity::fromCustom(correlation.targetDate.millisecondsSinceEpoch(),
        100,
        100 + growth,
        100 + std::min(growth, 0.0),
        100 + growth,
        0,
        0.0,
        growth,
        growth / 100);
}

QCoro::Task<CandleEntities> CorrelationResultsService::getMainGraphData(QString ticker)
{
    // A local copy, so the coroutine does not read the member across its await.
    MarketDataService market = m_marketData;
    const DateTime now = Clock::now();
    try {
        const std::vector<Candle> candles = co_await market.getCandles(ticker, now.addDays(-mainChartDays), now);
        std::vector<KLineEntity> entities;
        entities.reserve(candles.size());
        for (const Candle &candle : candles)
            entities.push_back(candleEntity(candle));
        co_return CandleEntities(std::move(entities));
    } catch (...) {
        appLog().e(QStringLiteral("Failed to get main graph data: ")
            + QString::fromStdString(errorText(std::current_exception())));
    }
    // On failure the chart is empty, and initialize still publishes Loaded with it.
    co_return CandleEntities();
}

QCoro::Task<CompanyRef> CorrelationResultsService::updateCompanyData(QString ticker)
{
    CompanyService &companies = CompanyService::instance();
    try {
        // The first search result wins; an exact lookup is tried only when the search finds
        // nothing.
        std::vector<Company> found = co_await companies.searchCompanies(ticker);
        if (!found.empty())
            co_return std::make_shared<const Company>(std::move(found.front()));
        std::optional<Company> company = co_await companies.getCompany(ticker);
        if (company)
            co_return std::make_shared<const Company>(std::move(*company));
    } catch (...) {
        appLog().e(QStringLiteral("Failed to update company data: ")
            + QString::fromStdString(errorText(std::current_exception())));
    }
    const DateTime now = Clock::now();
    // A placeholder built from the ticker and the current time, so initialize always receives a
    // company.
    co_return std::make_shared<const Company>(ticker, now, now, ticker, ticker);
}

QCoro::Task<std::vector<Correlation>> CorrelationResultsService::getCorrelationData(
    QString secondTicker, QString strategy, QString ticker)
{
    AnalysisService analysis = m_analysis;
    appLog().d(
        QStringLiteral("Getting correlation data for %1 vs %2 with strategy %3").arg(ticker, secondTicker, strategy));
    try {
        std::vector<Correlation> found = co_await analysis.getCorrelationData(secondTicker, strategy, ticker);
        appLog().d(QStringLiteral("Received %1 correlations for %2 vs %3").arg(found.size()).arg(ticker, secondTicker));
        // Only the first match is logged, as a JSON excerpt.
        if (!found.empty())
            appLog().d(LogExcerpt::ofJson(found.front().toJson()));
        co_return found;
    } catch (...) {
        appLog().e(QStringLiteral("Failed to get correlation data: ")
            + QString::fromStdString(errorText(std::current_exception())));
    }
    co_return std::vector<Correlation>();
}

QCoro::Task<ProcessedCorrelations> CorrelationResultsService::processCorrelationsData(QList<Correlation> correlations)
{
    const std::shared_ptr<CandleCache> cache = m_candles;

    struct Window {
        QString ticker;
        DateTime earliestStart;
        DateTime latestTarget;
    };
    // One window per second ticker, spanning the earliest start and the latest target of its
    // matches; matches on days 10 to 40 and 25 to 60 give one window from day 10 to 60, fetched
    // from day -20 to 90.
    std::vector<Window> windows; // in the order of first appearance
    for (const Correlation &match : correlations) {
        const auto found = std::find_if(
            windows.begin(), windows.end(), [&](const Window &w) { return w.ticker == match.secondTicker; });
        if (found == windows.end()) {
            windows.push_back({ match.secondTicker, match.startDate, match.targetDate });
            continue;
        }
        if (match.startDate.isBefore(found->earliestStart))
            found->earliestStart = match.startDate;
        if (match.targetDate.isAfter(found->latestTarget))
            found->latestTarget = match.targetDate;
    }

    ProcessedCorrelations processed;
    for (const Window &window : windows) {
        const DateTime from = window.earliestStart.addDays(-marginDays);
        const DateTime to = window.latestTarget.addDays(marginDays);
        try {
            // If one ticker's candles fail, the error is logged and that ticker simply has no
            // entry in correlationCandles; the others are still fetched.
            const CandleCache::Entry entry = co_await cache->get(window.ticker, from, to, candlesKeptFor);
            std::vector<KLineEntity> entities;
            entities.reserve(entry.candles.size());
            for (const Candle &candle : entry.candles)
                entities.push_back(candleEntity(candle));
            appLog().d(QStringLiteral("Got %1 candles for %2 from %3 to %4")
                           .arg(entities.size())
                           .arg(window.ticker, from.toIso8601(), to.toIso8601()));
            processed.correlationCandles.insert(window.ticker, CandleEntities(std::move(entities)));
        } catch (...) {
            appLog().e(QStringLiteral("Failed to get candles for %1: %2")
                           .arg(window.ticker, QString::fromStdString(errorText(std::current_exception()))));
        }
    }

    std::vector<KLineEntity> all, bullish, bearish;
    // Every match gives a prediction candle and a move, in the caller's order; one flagged bullish
    // goes only to bullish, and one with neither flag only to all.
    for (const Correlation &match : correlations) {
        const KLineEntity candle = predictionCandle(match);
        all.push_back(candle);
        processed.moves.append(match.predictionGrowthPercent);
        if (match.predictionBullish)
            bullish.push_back(candle);
        else if (match.predictionBearish)
            bearish.push_back(candle);
    }
    processed.futureCandles = CandleEntities(std::move(all));
    processed.bullishFutureCandles = CandleEntities(std::move(bullish));
    processed.bearishFutureCandles = CandleEntities(std::move(bearish));
    co_return processed;
}

CorrelationStats CorrelationResultsService::calculateCorrelationStats(
    const CandleEntities &bullish, const CandleEntities &bearish, int allCorrelations)
{
    // The mean change of the candles; one that is not a finite number is left out.
    const auto meanChange = [](const CandleEntities &candles) {
        // Changes 2, 4 and NaN give 3; an empty or fully non-finite list gives 0.
        double sum = 0;
        int counted = 0;
        for (const KLineEntity &candle : candles) {
            const double change = candle.change.value_or(0);
            if (!std::isfinite(change)) {
                appLog().w(QStringLiteral("Left a predicted move that is not a finite number out of the mean"));
                continue;
            }
            sum += change;
            ++counted;
        }
        return counted == 0 ? 0.0 : sum / counted;
    };
    // The counts are the sizes of the two candle lists; allCorrelations is passed through as
    // given.
    return { int(bullish.size()), int(bearish.size()), allCorrelations, meanChange(bullish), meanChange(bearish) };
}

QList<HistogramBin> CorrelationResultsService::calculateHistogramData(const QList<double> &moves, int matches)
{
    std::vector<double> finite;
    finite.reserve(size_t(moves.size()));
    for (const double move : moves)
        if (std::isfinite(move))
            finite.push_back(move);
    if (finite.size() < size_t(moves.size()))
        appLog().w(QStringLiteral("Left %1 predicted moves that are not finite numbers out of the histogram")
                       .arg(size_t(moves.size()) - finite.size()));
    if (finite.empty())
        return {};
    // Percentages are taken over the matches when there are any: 8 matches with one NaN move give
    // 7 counted moves whose percentages sum to 87.5.
    const double of = matches > 0 ? double(matches) : double(finite.size());

    const auto [lowest, highest] = std::minmax_element(finite.begin(), finite.end());
    const double lo = *lowest, hi = *highest;
    // A spread under 0.1 gives one bin 0.1 wide around the moves, with all moves at 100 percent
    // whatever the denominator; all at 1.23 give 1.18 to 1.28.
    if (hi - lo < 0.1) {
        const QList<HistogramBin> single {
            { lo - 0.05, hi + 0.05, int(finite.size()), 100.0, lo, NumberFormat::qPercent(lo, 1) }
        };
        logBins(single);
        return single;
    }

    // Moves from -3.2 to 4.1 span 7.3, so the width is 1, the first bound is -4 and the top is 5.
    const double width = binWidth(hi - lo);
    const double first = std::floor(lo / width) * width;
    const double top = std::ceil(hi / width) * width;
    // Bounds without the noise of the arithmetic, so that a move on a bound lies in the bin it starts.
    const auto startOf = [&](int64_t index) { return tidy(first + double(index) * width); };
    // Each move's bin by its index from the first; only bins with moves exist, so an outlier far off
    // adds one bin, not the empty ones between.
    std::map<int64_t, int> counts;
    for (const double move : finite) {
        // The floor can land one bin off from rounding noise: with width 0.2, a move of 0.6 gives
        // 0.6 / 0.2 = 2.9999999999999996 and so index 2, but tidied startOf(3) is 0.6, so the move
        // moves up to bin 3.
        auto index = int64_t(std::floor((move - first) / width));
        if (move < startOf(index))
            --index;
        else if (move >= startOf(index + 1))
            ++index;
        ++counts[index];
    }

    QList<HistogramBin> bins;
    // The map yields bins in ascending order and holds only bins that have moves.
    for (const auto &[index, count] : counts) {
        const double start = startOf(index), end = startOf(index + 1);
        QString label;
        // Widths under 1 show both bounds with one decimal; wider bins show whole percents, with
        // the index-0 bin labelled "< end", the one reaching the top labelled "> start" and the
        // others as a range.
        if (width < 1)
            label = NumberFormat::qPercent(start, 1) + QStringLiteral(" to ") + NumberFormat::qPercent(end, 1);
        else if (index == 0)
            label = QStringLiteral("< ") + NumberFormat::qPercent(end, 0);
        else if (end >= tidy(top))
            label = QStringLiteral("> ") + NumberFormat::qPercent(start, 0);
        else
            label = NumberFormat::qPercent(start, 0) + QStringLiteral(" to ") + NumberFormat::qPercent(end, 0);
        // The bin's move is its midpoint, and its percentage is count over the denominator chosen
        // above.
        bins.append({ start, end, count, count / of * 100, (start + end) / 2, label });
    }
    if (bins.size() > binsShownWhole)
        bins = folded(bins);
    logBins(bins);
    return bins;
}

QList<QColor> CorrelationResultsService::generateCorrelationColors(int count)
{
    QList<QColor> colors;
    for (int i = 0; i < count; ++i) {
        // Hues are evenly spaced; 4 gives 0, 90, 180 and 270 degrees, and 0 gives an empty list.
        const double hue = std::fmod(i * 360.0 / count, 360.0);
        colors.append(QColor::fromHsvF(float(hue / 360.0), 0.7f, 0.9f));
    }
    return colors;
}

void CorrelationResultsService::trackCorrelationAnalysis(
    int correlationsFound, const QString &strategy, const QString &ticker, int tickerCount)
{
    // Sent at the end of a successful search, with the number of matches and the number of
    // instruments, the analysed ticker included.
    QVariantMap properties { { QStringLiteral("ticker"), ticker },
        { QStringLiteral("strategy"), strategy },
        { QStringLiteral("tickerCount"), tickerCount },
        { QStringLiteral("correlationsFound"), correlationsFound } };
    Environment::instance().mixpanelTrack(QStringLiteral("Correlation Analysis V2"), properties);
}

void CorrelationResultsService::trackScreenOpen()
{
    // Sent once by each initialize that receives a non-empty ticker.
    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Correlation Results") },
        { QStringLiteral("matomoName"), QStringLiteral("Correlation Results") },
        { QStringLiteral("matomoAction"), QString() } };
    Environment::instance().mixpanelTrack(QStringLiteral("Screen Open"), properties);
}
