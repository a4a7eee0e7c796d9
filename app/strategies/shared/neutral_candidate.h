#pragma once

#include "app/models/trading/strategy/candidate_collector.h"
#include "app/models/trading/strategy/strategy_model.h"
#include "app/models/trading/trade/trade.h"
#include "app/strategies/shared/candidate_assembly.h"
#include "app/strategies/shared/underlying_prices.h"

#include <cstdint>
#include <optional>
#include <span>

struct Company;

// The figures that such a candidate carries beyond its legs.
struct NeutralFigures {
    double entryPrice = 0.0;
    double breakEvenDown = 0.0;
    double breakEvenUp = 0.0;
    double probabilityOfProfit = 0.0;
    bool isOk = false;
    PriceRange expected;
    double percentileDown = 0.0;
    double percentileUp = 0.0;
    double marginRequirement = 0.0;
    double marginToPremiumRatio = 0.0;
    double profitToDebitRatio = 0.0;
    double premiumToUnderlyingRatio = 0.0;
    // Per share, like the entry price; none where the structure's profit or loss has no bound.
    std::optional<double> maxProfit;
    std::optional<double> maxLoss;
};

// Whether the strategy's id is one of the two.
bool hasId(const Strategy &strategy, QLatin1StringView first, QLatin1StringView second);

// The candidate trade: a multi-leg trade of the strategy's kind over the chain's company, unrated, with
// the legs in the order given (leg ids by role: "short_put", "long_call", ...) and the stamp's identity.
Trade neutralCandidate(const Strategy &strategy,
    const CandidateStamp &stamp,
    std::span<const CandidateLeg> legs,
    const NeutralFigures &figures);

// The target percentile of a price move to targetPrice within the days left: 100 × the chance figure of
// CompanyTechnicalIndicators::priceJumpPercentileFor for a short structure (the chance of the price getting
// there), 100 less that for a long one.
double targetPercentile(const Company &company, int64_t daysLeft, double targetPrice, bool isShort);

// The whole-number percentile (truncated) of a relative move away from the company's price, as
// targetPercentile rates the price that the move reaches. The pair checks compare it with the filter's
// maxPriceMovePercentile.
double movePercentile(const Company &company, int64_t daysLeft, double relativeMove, bool isShort);
