/*
 * Searches secondTicker's history for the windows whose shape best matches ticker's latest
 * timeframe bars, and reports the move that followed each one. correlations checks the strategy
 * and timeframe, then loads both tickers' DayFigures up to the last trading day on or before now.
 * It scores each candidate window with the strategy's features through similarity, which runs
 * pearson on the values or on their ranks. Each candidate also gets two fixed Spearman side
 * scores, one on typical price and one on RSI. The ten candidates with the largest absolute beta
 * are returned in time order, each written by matchJson from the path that followingPath derives.
 */
#include "tools/market_data/correlation_data.h"
#include "tools/market_data/listings.h"
#include "tools/market_data/series_cache.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace MarketData
{

namespace
{
// Bars after a match whose move the answer reports, the distance between candidate windows, and how
// many of the closest matches it keeps.
constexpr int horizon = 20;
// Candidate window ends step by 5 bars, so with a timeframe up to 200 they end at bars 200, 205,
// 210 and so on.
constexpr int stride = 5;
// Matches are ranked by the absolute value of beta, so this count covers inverse matches as well
// as direct ones.
constexpr size_t matchesKept = 10;
// Candidate windows start once the slower indicators exist.
constexpr int warmUp = 200;

using Feature = double (*)(const DayFigures &);

double closeOf(const DayFigures &f)
{
    return f.bar.close;
}
double openOf(const DayFigures &f)
{
    return f.bar.open;
}
double highOf(const DayFigures &f)
{
    return f.bar.high;
}
double lowOf(const DayFigures &f)
{
    return f.bar.low;
}
double volumeOf(const DayFigures &f)
{
    return double(f.bar.volume);
}
double typicalOf(const DayFigures &f)
{
    // The bar's typical price, which is the only feature behind every match's ohlcBeta.
    return (f.bar.high + f.bar.low + f.bar.close) / 3.0;
}
double ma20Of(const DayFigures &f)
{
    // Before 20 bars exist the close stands in, so even the earliest windows have a value for
    // every bar.
    return f.ma20.value_or(f.bar.close);
}
double rsiOf(const DayFigures &f)
{
    // The first 14 bars have no RSI, and 50, the middle of its 0 to 100 range, stands in for them.
    return f.rsi.value_or(50.0);
}

// One named scoring rule: each feature's window is compared with the same feature over the recent
// stretch, and the per-feature scores are averaged.
struct Strategy {
    const char *name;
    bool ranked; // Spearman (on ranks) or Pearson (on values)
    std::vector<Feature> features; // the score is the mean over these
};

// The table is built once, on the first call. correlations finds a name here by linear search, so
// adding a strategy only needs a new row.
const std::vector<Strategy> &strategies()
{
    static const std::vector<Strategy> all = {
        { "close_default", false, { closeOf } },
        { "close_spearman", true, { closeOf } },
        { "close_ma_rsi_volume_spearman", true, { closeOf, ma20Of, rsiOf, volumeOf } },
        { "all_spearman", true, { openOf, highOf, lowOf, closeOf, volumeOf, ma20Of, rsiOf } },
    };
    return all;
}

// Copies count feature values starting at first; the caller keeps first + count within figures.
std::vector<double> values(const std::vector<DayFigures> &figures, size_t first, size_t count, Feature feature)
{
    std::vector<double> result(count);
    for (size_t i = 0; i < count; ++i)
        result[i] = feature(figures[first + i]);
    return result;
}

// Ranks from 1, ties sharing their mean rank.
std::vector<double> ranks(const std::vector<double> &series)
{
    std::vector<size_t> order(series.size());
    std::iota(order.begin(), order.end(), 0);
    // std::sort is not stable, but tied values get the same rank below, so their order among
    // themselves does not matter.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return series[a] < series[b]; });
    std::vector<double> result(series.size());
    // Each run of equal values covers sorted positions i to j, and every member gets the mean of
    // ranks i+1 and j+1. For {5, 3, 5}, index 1 gets rank 1, and indices 0 and 2 both get (1 + 2)
    // / 2 + 1 = 2.5.
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && series[order[j + 1]] == series[order[i]])
            ++j;
        for (size_t k = i; k <= j; ++k)
            result[order[k]] = double(i + j) / 2.0 + 1.0;
        i = j + 1;
    }
    return result;
}

// 0 when either series is flat.
double pearson(const std::vector<double> &a, const std::vector<double> &b)
{
    // Expects a and b of equal length; every caller passes two windows of timeframe values.
    const double n = double(a.size());
    const double meanA = std::accumulate(a.begin(), a.end(), 0.0) / n;
    const double meanB = std::accumulate(b.begin(), b.end(), 0.0) / n;
    double covariance = 0, varianceA = 0, varianceB = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        covariance += (a[i] - meanA) * (b[i] - meanB);
        varianceA += (a[i] - meanA) * (a[i] - meanA);
        varianceB += (b[i] - meanB) * (b[i] - meanB);
    }
    // The result lies between -1 and 1. A constant series has zero variance and scores 0 instead
    // of dividing by zero.
    return varianceA > 0 && varianceB > 0 ? covariance / std::sqrt(varianceA * varianceB) : 0.0;
}

double similarity(const std::vector<double> &a, const std::vector<double> &b, bool ranked)
{
    // Spearman's coefficient is Pearson's taken on ranks, so only the ordering of the values
    // affects the score.
    return ranked ? pearson(ranks(a), ranks(b)) : pearson(a, b);
}

// beta holds the strategy's score; ohlcBeta and taBeta hold the Spearman scores on typical price
// and on RSI.
struct Match {
    size_t end; // index of the window's last bar in the searched history
    double beta;
    double ohlcBeta;
    double taBeta;
};

// The move that followed a match, as a path of percent changes from its last close, turned around when
// the match is inverse (a negative beta predicts the opposite move).
std::vector<double> followingPath(const std::vector<DayFigures> &figures, const Match &match)
{
    // Needs match.end + horizon inside figures, which the search loop ensures. Example: a base
    // close of 100 and a later close of 102 give 2.0, or -2.0 for a negative beta. The path has
    // horizon + 1 points and starts at 0.
    const double base = figures[match.end].bar.close;
    const double direction = match.beta < 0 ? -1.0 : 1.0;
    std::vector<double> path { 0.0 };
    for (int k = 1; k <= horizon; ++k)
        path.push_back(direction * (figures[match.end + size_t(k)].bar.close / base - 1.0) * 100.0);
    return path;
}

Json matchJson(const std::string &ticker,
    const std::string &secondTicker,
    const Strategy &strategy,
    int timeframe,
    int studiedTrend,
    const std::vector<DayFigures> &searched,
    const Match &match)
{
    const std::vector<double> path = followingPath(searched, match);
    // The path's last point is the percent move over the whole horizon, already flipped for an
    // inverse match.
    const double predicted = path.back();
    const auto peak = std::max_element(path.begin(), path.end());
    const auto trough = std::min_element(path.begin(), path.end());
    int risingDays = 0, pointsAbove = 0;
    // risingDays counts how many of the 20 steps went up. pointsAbove counts the later bars that
    // closed above the match's last close.
    for (size_t k = 1; k < path.size(); ++k) {
        risingDays += path[k] > path[k - 1];
        pointsAbove += path[k] > 0;
    }
    const bool lastCloseHigher = path[path.size() - 1] > path[path.size() - 2];
    // min_element and max_element return the first extreme, and index 0 holds 0. So a rising path
    // that never dips below its start has its trough at index 0 and counts as an early bottom. The
    // cut-off is index 5 (20 / 4).
    const bool earlyTrough = trough - path.begin() <= horizon / 4 && predicted > 0;
    const bool earlyPeak = peak - path.begin() <= horizon / 4 && predicted < 0;
    // A flat prediction counts as upward.
    const int predictedTrend = predicted >= 0 ? 1 : -1;
    // start_date is the window's first bar, at end + 1 - timeframe, and target_date is the bar
    // horizon bars after its end. trend_predicted scales the move by the match's strength: a 5%
    // move with beta -0.8 gives 0.05 * 0.8 = 0.04. pred_trix is the move per bar.
    return Json {
        { "symbol", ticker },
        { "second_ticker", secondTicker },
        { "target_date", isoDate(searched[match.end + horizon].bar.day) },
        { "start_date", isoDate(searched[match.end + 1 - size_t(timeframe)].bar.day) },
        { "end_date", isoDate(searched[match.end].bar.day) },
        { "correlation_strategy", strategy.name },
        { "index", int64_t(match.end) },
        { "length", timeframe },
        { "trend_real", studiedTrend },
        { "predictions_beta", match.beta < 0 ? -1 : 1 },
        { "bull_trend", risingDays },
        { "bear_trend", horizon - risingDays },
        { "bear_last_close_higher", int(predicted < 0 && lastCloseHigher) },
        { "bull_last_close_higher", int(predicted > 0 && lastCloseHigher) },
        { "points_bull", pointsAbove },
        { "points_bear", horizon - pointsAbove },
        { "beta", rounded(match.beta, 4) },
        { "ohlc_beta", rounded(match.ohlcBeta, 4) },
        { "ta_beta", rounded(match.taBeta, 4) },
        { "abs_beta", rounded(std::abs(match.beta), 4) },
        { "abs_ohlc_beta", rounded(std::abs(match.ohlcBeta), 4) },
        { "abs_ta_beta", rounded(std::abs(match.taBeta), 4) },
        { "trend_predicted", rounded(predicted / 100.0 * std::abs(match.beta), 4) },
        { "prediction_growth_percent", rounded(predicted, 2) },
        { "prediction_top_downside_percent", rounded(*trough, 2) },
        { "prediction_top_upside_percent", rounded(*peak, 2) },
        { "pred_trix", rounded(predicted / horizon, 4) },
        { "prediction_bullish", predicted > 1.0 },
        { "prediction_bearish", predicted < -1.0 },
        { "prediction_bottom_in", earlyTrough },
        { "prediction_top_in", earlyPeak },
        { "new_trend_bull", studiedTrend < 0 && predictedTrend > 0 },
        { "new_trend_bear", studiedTrend > 0 && predictedTrend < 0 },
    };
}
} // namespace

std::optional<Json> correlations(const std::string &ticker,
    const std::string &secondTicker,
    const std::string &strategyName,
    int timeframe,
    int64_t nowSeconds)
{
    // The strategy is checked before the timeframe, so a request that gets both wrong reports the
    // strategy.
    const auto &all = strategies();
    const auto strategy
        = std::find_if(all.begin(), all.end(), [&](const Strategy &s) { return strategyName == s.name; });
    if (strategy == all.end())
        throw std::invalid_argument("Unknown correlation_strategy: " + strategyName);
    if (timeframe < 10 || timeframe > 250)
        throw std::invalid_argument("timeframe must be between 10 and 250");
    const int64_t today = lastTradingDayOnOrBefore(dayOf(nowSeconds));
    const Figures studied = figuresUpTo(ticker, today);
    const Figures searched = figuresUpTo(secondTicker, today);
    // If either ticker has no figures, the answer is nothing rather than an error.
    if (!studied || !searched)
        return std::nullopt;

    const size_t length = size_t(timeframe);
    // The studied stretch is ticker's last timeframe figures.
    const size_t recentStart = studied->size() - length;
    const auto recent = [&](Feature feature) { return values(*studied, recentStart, length, feature); };
    // Averages, over the given features, the similarity between the recent stretch and the window
    // ending at end. The recent values are extracted again on every call.
    const auto windowScore = [&](size_t end, const std::vector<Feature> &features, bool ranked) {
        double total = 0;
        for (Feature feature : features)
            total += similarity(recent(feature), values(*searched, end + 1 - length, length, feature), ranked);
        return total / double(features.size());
    };

    // A ticker searched against itself must not find its own recent stretch or what overlaps it.
    const bool self = ticker == secondTicker;
    std::vector<Match> matches;
    for (size_t end = std::max(length, size_t(warmUp)); end + horizon < searched->size(); end += stride) {
        // Ends only grow, so once a window plus its 20 following bars would reach the recent
        // stretch, no later window can avoid it. Example: with 1000 figures and timeframe 50, the
        // recent stretch starts at 950 and the search stops at end 880.
        if (self && end + length + horizon >= recentStart)
            break;
        matches.push_back({ end,
            windowScore(end, strategy->features, strategy->ranked),
            windowScore(end, { typicalOf }, true),
            windowScore(end, { rsiOf }, true) });
    }
    // A strongly inverse match counts as much as a direct one. With fewer than ten candidates, all
    // of them are kept.
    const size_t kept = std::min(matchesKept, matches.size());
    std::partial_sort(matches.begin(), matches.begin() + kept, matches.end(), [](const Match &a, const Match &b) {
        return std::abs(a.beta) > std::abs(b.beta);
    });
    matches.resize(kept);
    // Restores the order in which the matches occurred for the answer.
    std::sort(matches.begin(), matches.end(), [](const Match &a, const Match &b) { return a.end < b.end; });

    // 1 when the studied stretch closed at or above where it began, otherwise -1. matchJson
    // compares this with each predicted direction.
    const int studiedTrend = studied->back().bar.close >= (*studied)[recentStart].bar.close ? 1 : -1;
    Json betas = Json::array();
    for (const Match &match : matches)
        betas.push_back(matchJson(ticker, secondTicker, *strategy, timeframe, studiedTrend, *searched, match));
    return betas;
}

} // namespace MarketData
