/*
 * Tests the pure helpers that turn correlation results into chart rows and cell texts.
 * mainChartCandles and highlightFrom choose what the main chart shows, and progressLine and
 * shareLine format status text. predictionRows builds 90 days of rebased history plus a 31-day
 * line for each scenario. futureMovesData and histogramRows build table rows, and cellTexts
 * formats one result cell. Tests that print dates fix the local zone to New York.
 */
#include "app/features/correlation/widgets/correlation_result_rows.h"
#include "support/scoped_time_zone.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

using namespace CorrelationResultRows;
using Trevasca::KLineEntity;

namespace
{
constexpr int64_t dayMs = 24 * 60 * 60 * 1000;
const DateTime correlationResultRowsNow = DateTime::utc(2026, 1, 13, 19);

// Daily candles ending one day before now, candle i closing at 50 + i; 200 of them end on a close
// of 249.
CandleEntities correlationResultRowsDaily(int count)
{
    std::vector<KLineEntity> candles;
    for (int i = 0; i < count; ++i)
        candles.push_back(KLineEntity::fromCustom(
            correlationResultRowsNow.millisecondsSinceEpoch() - (count - i) * dayMs, 50, 51, 49, 50 + i, 100));
    return CandleEntities(std::move(candles));
}

// A window from 1 February to 1 May, a June target on targetDay and beta 0.87, so texts check
// against fixed dates.
Correlation match(const char *second, int year, double growth, bool bull, bool bear, int targetDay = 1)
{
    Correlation c;
    c.secondTicker = QString::fromLatin1(second);
    c.startDate = DateTime::utc(year, 2, 1);
    c.endDate = DateTime::utc(year, 5, 1);
    c.targetDate = DateTime::utc(year, 6, targetDay);
    c.beta = 0.87;
    c.predictionGrowthPercent = growth;
    c.predictionBullish = bull;
    c.predictionBearish = bear;
    return c;
}

// Distinct labels in first-seen order; when candles are given the first is the historical series,
// which tests drop with mid(1).
QStringList labelsOf(const QList<PredictionRow> &rows)
{
    QStringList labels;
    for (const PredictionRow &row : rows)
        if (!labels.contains(row.label))
            labels.append(row.label);
    return labels;
}
} // namespace

// Of 200 candles the chart keeps the last 170, from candle 30. For 124 candles the highlight
// starts at candle 54, which lies 70 days before now. With 60 candles it starts 40 days before
// now.
TEST(CorrelationResultRows, MainChartHighlightProgressAndShares)
{
    const CandleEntities many = correlationResultRowsDaily(200);
    EXPECT_EQ(mainChartCandles(many).size(), 170u);
    EXPECT_EQ(mainChartCandles(many)[0], many[30]);
    const CandleEntities some = correlationResultRowsDaily(124);
    EXPECT_EQ(mainChartCandles(some), some);
    EXPECT_EQ(highlightFrom(some, correlationResultRowsNow), some[54].time); // the 55th candle
    EXPECT_EQ(highlightFrom(correlationResultRowsDaily(60), correlationResultRowsNow),
        correlationResultRowsNow.millisecondsSinceEpoch() - 40 * dayMs);

    CorrelationResultsState state = CorrelationResultsState::loaded(
        QStringLiteral("AAPL"), nullptr, {}, QStringList { "AAPL", "TLT" } + QStringList(9, "X"));
    // The index is zero-based and the count covers all eleven tickers, so index 1 prints 2/11;
    // with neither set, the ticker is empty and the line shows 1/11.
    state.currentLoadingTicker = QStringLiteral("TLT");
    state.currentLoadingIndex = 1;
    EXPECT_EQ(progressLine(state), "Looking for correlations AAPL:TLT (2/11)...");
    state.currentLoadingTicker.reset();
    state.currentLoadingIndex.reset();
    EXPECT_EQ(progressLine(state), "Looking for correlations AAPL: (1/11)...");

    // Two decimals for 9 of 12; 0 of 0 prints a bare 0% rather than dividing by zero.
    EXPECT_EQ(shareLine(9, 12), "9/12 (75.00%)");
    EXPECT_EQ(shareLine(0, 0), "0/0 (0%)");
}

TEST(CorrelationResultRows, PredictionRowsTakeNinetyDaysAndTheTenLargestScenarios)
{
    const QList<Correlation> matches { match("SPY", 2019, 2.4, true, false),
        match("SPY", 2018, 2.5, true, false),
        match("QQQ", 2017, -2.5, false, true),
        match("QQQ", 2016, 0.0, false, false) };
    const auto rows = predictionRows(QStringLiteral("AAPL"), correlationResultRowsDaily(200), matches);
    ASSERT_EQ(rows.size(), 90 + 3 * 31);
    EXPECT_EQ(rows.first(), (PredictionRow { -89, 100, "historical", "AAPL Price" }));
    EXPECT_EQ(rows[89].dayOffset, 0);
    const double today = rows[89].price;
    // Closes 50 + i: the window runs from the close 160 to 249.
    EXPECT_DOUBLE_EQ(today, 249.0 / 160.0 * 100);
    // 2.4 and 0.0 round to 0, 2.5 to 5, -2.5 to -5; the group of two comes first.
    EXPECT_EQ(labelsOf(rows).mid(1),
        (QStringList { "Scenario: 1.2% (2 cases)", "Scenario: 2.5% (1 cases)", "Scenario: -2.5% (1 cases)" }));
    EXPECT_EQ(rows[90], (PredictionRow { 0, today, "prediction_bullish", "Scenario: 1.2% (2 cases)" }));
    // Day 30 of the first scenario is today's price grown by the group's 1.2% average.
    EXPECT_DOUBLE_EQ(rows[120].price, today * (1 + 1.2 / 100));
    EXPECT_EQ(rows[120].dayOffset, 30);
    EXPECT_EQ(rows.last().type, "prediction_bearish");

    // Eleven growth groups of two matches and one 55% group of one; only ten scenarios survive,
    // and the single one is left out.
    QList<Correlation> twelve;
    for (int g = 0; g < 12; ++g)
        for (int k = 0; k <= (g == 11 ? 0 : 1); ++k)
            twelve.append(match("SPY", 2019, g * 5.0, true, false));
    const QStringList scenarios
        = labelsOf(predictionRows(QStringLiteral("AAPL"), correlationResultRowsDaily(10), twelve)).mid(1);
    EXPECT_EQ(scenarios.size(), 10);
    EXPECT_FALSE(scenarios.contains("Scenario: 55.0% (1 cases)"));

    const auto flat = predictionRows(
        QStringLiteral("AAPL"), correlationResultRowsDaily(5), { match("SPY", 2019, 0.0, false, false) });
    EXPECT_EQ(flat.last().type, "prediction_bearish"); // an average of 0 is drawn red
    // Without candles there are no rows at all, even with matches.
    EXPECT_TRUE(predictionRows(QStringLiteral("AAPL"), {}, twelve).isEmpty());
}

TEST(CorrelationResultRows, MoveRowsByTargetDateLeaveTheMatchesInOrder)
{
    TestEnvironment environment;
    const ScopedTimeZone newYork("America/New_York");
    const QList<Correlation> matches { match("QQQ", 2021, -1.2, false, true, 20),
        match("SPY", 2019, 3.456, true, false, 2),
        match("IWM", 2020, 0.3, false, false, 10) };
    const QList<Correlation> before = matches;

    // Rows are ordered by target date, 2019, 2020, 2021, with growth printed to two decimals; the
    // given list keeps its order, and the neither-flag match appears only under "all".
    const auto all = futureMovesData(matches, QStringLiteral("all"));
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0], (MoveRow { 0, 3.456, "SPY_2019", "SPY (2019)", "3.46%" }));
    EXPECT_EQ(all[1].code, "IWM_2020");
    EXPECT_EQ(all[2].code, "QQQ_2021");
    EXPECT_EQ(matches, before);
    EXPECT_EQ(futureMovesData(matches, QStringLiteral("bullish")).size(), 1);
    EXPECT_EQ(futureMovesData(matches, QStringLiteral("bearish")).value(0).change, "-1.20%");
}

// Bin rows carry centre, count, label, "1 move" or "3 moves", and the bin's -1 as "-1%"; with
// counts 1 and 3 the top is 4, and 2 without bins.
TEST(CorrelationResultRows, HistogramRowsAndCellTexts)
{
    const QList<HistogramBin> given { { -1, 0, 1, 10, -0.5, "-1% to 0%" }, { 0, 1, 3, 30, 0.5, "0% to 1%" } };
    const auto bins = histogramRows(given);
    EXPECT_EQ(bins[0], (HistogramRow { -0.5, 1, "-1% to 0%", "1 move", "-1%" }));
    EXPECT_EQ(bins[1].countText, "3 moves");
    EXPECT_EQ(histogramTop(given), 4);
    EXPECT_EQ(histogramTop({}), 2);

    const ScopedTimeZone newYork("America/New_York");
    using Direction = CellTexts::Direction;
    Correlation bullish = match("SPY", 2019, 3.456, true, false);
    // 15:00 UTC is still the same day in New York, so the dates print as given.
    bullish.startDate = DateTime::utc(2019, 2, 1, 15);
    bullish.endDate = DateTime::utc(2019, 5, 1, 15);
    // 45 days after the end prints as 30 days, while the 12 days below print as 12.
    bullish.targetDate = bullish.endDate.addDays(45);
    const CellTexts texts = cellTexts(QStringLiteral("AAPL"), bullish);
    EXPECT_EQ(texts,
        (CellTexts { "Historical correlation AAPL:SPY",
            "Feb 01, 2019 - May 01, 2019",
            "0.87",
            "3.46% ↑",
            Direction::Up,
            " over next 30 days" }));

    Correlation bearish = bullish;
    bearish.predictionBullish = false;
    bearish.predictionBearish = true;
    bearish.targetDate = bearish.endDate.addDays(12);
    EXPECT_EQ(cellTexts(QStringLiteral("AAPL"), bearish).prediction, "3.46% ↓");
    EXPECT_EQ(cellTexts(QStringLiteral("AAPL"), bearish).horizon, " over next 12 days");
    Correlation neither = bearish;
    neither.predictionBearish = false;
    EXPECT_EQ(cellTexts(QStringLiteral("AAPL"), neither).prediction, "3.46%");
    EXPECT_EQ(cellTexts(QStringLiteral("AAPL"), neither).direction, Direction::Flat);
}
