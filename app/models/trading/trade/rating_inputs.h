#pragma once

#include "app/models/trading/trade/trade.h"

// What a trade's rating reads, as plain numbers (an absent figure is 0): a generator rates a candidate
// from them before it builds the trade, and Trade::bestTradeRating reads them from a trade.
struct RatingInputs {
    double probabilityOfProfit = 0.0;
    // The percentile of the move the trade needs: upward when it holds a bought call, else downward.
    double targetPercentile = 0.0;
    double premiumToUnderlyingRatio = 0.0;
    bool sellsALeg = false; // rated as a short trade
    double marginToPremiumRatio = 0.0;
    double profitToDebitRatio = 0.0;
    bool isOk = false;

    // The parts and their sum; `rating` is the sum too.
    TradeRating rate() const;
};
