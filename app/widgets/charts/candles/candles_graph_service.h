#pragma once

#include <QString>

// The candle chart's analytics.
class CandlesGraphService
{
public:
    // "Candles Graph Viewed" with the symbol, the daily interval and the number of candles.
    void trackGraphViewed(int candleCount, const QString &symbol) const;
};
