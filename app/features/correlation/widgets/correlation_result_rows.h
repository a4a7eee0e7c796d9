#pragma once

#include "app/core/date_time.h"
#include "app/features/correlation/blocs/correlation_results_state.h"
#include "app/features/correlation/services/correlation_values.h"
#include "app/models/analysis/correlation.h"

#include <QList>
#include <QString>

// What the similar-chart results screen shows, made from the search state: the main chart's candles
// and highlighted range, the progress line, the share lines, the rows of the prediction, moves and
// distribution charts, and a match cell's texts. QML only lays them out.
namespace CorrelationResultRows
{

// The main chart shows at most the last 170 candles.
CandleEntities mainChartCandles(const CandleEntities &candles);
// Start of the highlighted range (epoch ms): the 70th candle from the end, or 40 days before now when
// there are fewer than 71 candles.
qint64 highlightFrom(const CandleEntities &candles, const DateTime &now);

// "Looking for correlations AAPL:TLT (2/11)..."
QString progressLine(const CorrelationResultsState &state);
// "9/12 (75.00%)"; the share reads "0" without matches.
QString shareLine(int count, int all);

struct PredictionRow {
    int dayOffset;
    double price; // 100 = the first candle taken
    QString type; // "historical", "prediction_bullish", "prediction_bearish"
    QString label;

    friend bool operator==(const PredictionRow &, const PredictionRow &) = default;
};
// The last 90 closes as "historical" rows up to day 0, then a 31-day straight line per scenario: the
// matches grouped by growth rounded to 5, the ten largest groups.
QList<PredictionRow> predictionRows(
    const QString &ticker, const CandleEntities &candles, const QList<Correlation> &correlations);

struct MoveRow {
    int index; // by target date
    double close; // predicted growth, percent
    QString code; // "SPY_2019"
    QString ticker; // "SPY (2019)"
    QString change; // "3.46%"

    friend bool operator==(const MoveRow &, const MoveRow &) = default;
};
// kind: "all", "bullish" or "bearish"; the matches given keep their order.
QList<MoveRow> futureMovesData(const QList<Correlation> &correlations, const QString &kind);

struct HistogramRow {
    double move;
    int count;
    QString lbl;
    QString countText; // "1 move", "3 moves"
    QString moveText; // the axis: "-1%"

    friend bool operator==(const HistogramRow &, const HistogramRow &) = default;
};
QList<HistogramRow> histogramRows(const QList<HistogramBin> &bins);
// The top of the count axis: the largest count plus 1, or 2 without bins.
double histogramTop(const QList<HistogramBin> &bins);

// A match cell's texts.
struct CellTexts {
    enum class Direction { Up, Down, Flat };

    QString title; // "Historical correlation AAPL:SPY"
    QString dates; // "Feb 01, 2019 - May 01, 2019"
    QString beta; // "0.87"
    QString prediction; // "3.46% ↑"
    Direction direction;
    QString horizon; // " over next 30 days"

    friend bool operator==(const CellTexts &, const CellTexts &) = default;
};
CellTexts cellTexts(const QString &ticker, const Correlation &correlation);
// "up", "down" or "flat", as the cell's view picks its colour.
QString directionName(CellTexts::Direction direction);

} // namespace CorrelationResultRows
