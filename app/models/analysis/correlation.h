#pragma once

#include "app/models/common/base_model.h"

#include <QString>
#include <cstdint>

// One past stretch of another company's chart that resembles the studied company's recent chart, with
// what followed it. Keys are in snake case.
struct Correlation : BaseModel {
    // Missing values take defaults (texts "", strategy "close_spearman", dates now, figures 0, flags
    // false); a value of the wrong kind throws TypeError, an unreadable date text FormatError. Without
    // an id, one is made of the ticker, second ticker and target date as received.
    static Correlation fromJson(const Json &json);
    // Writes "ticker" and "strategy", the reader's second spellings.
    Json toJson() const;

    // The studied company.
    QString ticker;
    // The company whose past chart matched.
    QString secondTicker;
    // When the outcome of the match is taken.
    DateTime targetDate;
    // Bounds of the matched stretch.
    DateTime startDate;
    DateTime endDate;
    QString strategy = QStringLiteral("close_spearman");
    int64_t index = 0;
    int64_t length = 0;
    int64_t trendReal = 0;
    int64_t predictionsBeta = 0;
    int64_t bullTrend = 0;
    int64_t bearTrend = 0;
    int64_t bearLastCloseHigher = 0;
    int64_t bullLastCloseHigher = 0;
    int64_t pointsBull = 0;
    int64_t pointsBear = 0;
    // The match's score; results are ordered by its absolute value.
    double beta = 0;
    double ohlcBeta = 0;
    double taBeta = 0;
    double absBeta = 0;
    double absOhlcBeta = 0;
    double absTaBeta = 0;
    double trendPredicted = 0;
    // The move in percent that followed the match.
    double predictionGrowthPercent = 0;
    double predictionTopDownsidePercent = 0;
    double predictionTopUpsidePercent = 0;
    double predTrix = 0;
    bool predictionBullish = false;
    bool predictionBearish = false;
    bool predictionBottomIn = false;
    bool predictionTopIn = false;
    bool newTrendBull = false;
    bool newTrendBear = false;

    friend bool operator==(const Correlation &, const Correlation &) = default;
};
