/*
 * Builds a multi-leg candidate trade from its legs and precomputed figures, and turns price moves
 * into historical percentiles. neutralCandidate converts each leg into a trade leg and stamps its
 * id by role. It then drafts the trade through CandidateAssembly, lets the stamp apply its
 * identity and copies the figures onto it. movePercentile turns a relative move into a target
 * price and rates it through targetPercentile.
 */
#include "app/strategies/shared/neutral_candidate.h"

#include "app/models/company/company.h"
#include "app/strategies/shared/candidate_assembly.h"
#include "app/utils/company_technical_indicators.h"

#include <cmath>

namespace
{

QStringView roleOf(const CandidateLeg &leg)
{
    if (leg.action == LegAction::SELL)
        return leg.isPut ? u"short_put" : u"short_call";
    return leg.isPut ? u"long_put" : u"long_call";
}

} // namespace

bool hasId(const Strategy &strategy, QLatin1StringView first, QLatin1StringView second)
{
    const QString id = strategy.id().value_or(QString());
    return id == first || id == second;
}

Trade neutralCandidate(const Strategy &strategy,
    const CandidateStamp &stamp,
    std::span<const CandidateLeg> legs,
    const NeutralFigures &figures)
{
    QList<TradeLegV2> tradeLegs;
    tradeLegs.reserve(qsizetype(legs.size()));
    for (const CandidateLeg &leg : legs) {
        tradeLegs.push_back(CandidateAssembly::leg(
            leg.action, leg.isPut ? QStringLiteral("PUT") : QStringLiteral("CALL"), *leg.option));
        // The id is set after the leg is built, keyed by the leg's role (action and side) rather
        // than by its position.
        tradeLegs.back().id = stamp.legId(roleOf(leg));
    }
    Trade trade = stamp.apply(CandidateAssembly::draft(
        strategy, TradeType::MULTI_LEG, std::move(tradeLegs), figures.entryPrice, figures.probabilityOfProfit));
    trade.breakEvenPrices = QList<double> { figures.breakEvenDown, figures.breakEvenUp };
    // The single break-even is the midpoint of the two: 95 and 105 give 100.
    trade.breakEvenPrice = (figures.breakEvenDown + figures.breakEvenUp) / 2.0;
    trade.isOK = figures.isOk;
    trade.expectedMoveUp = figures.expected.up;
    trade.expectedMoveDown = figures.expected.down;
    trade.targetPriceMovePercentileDown = figures.percentileDown;
    trade.targetPriceMovePercentileUp = figures.percentileUp;
    trade.marginRequirement = figures.marginRequirement;
    trade.marginToPremiumRatio = figures.marginToPremiumRatio;
    trade.profitToDebitRatio = figures.profitToDebitRatio;
    trade.premiumToUnderlyingRatio = figures.premiumToUnderlyingRatio;
    trade.maxProfit = figures.maxProfit;
    trade.maxLoss = figures.maxLoss;
    return trade;
}

double targetPercentile(const Company &company, int64_t daysLeft, double targetPrice, bool isShort)
{
    const double chance
        = 100.0 * CompanyTechnicalIndicators::priceJumpPercentileFor(company, static_cast<int>(daysLeft), targetPrice);
    // A short structure keeps the chance; a long one takes its complement, so an indicator value
    // of 0.3 gives 30 short and 70 long.
    return isShort ? chance : 100.0 - chance;
}

double movePercentile(const Company &company, int64_t daysLeft, double relativeMove, bool isShort)
{
    const double target = CompanyTechnicalIndicators::price(company) * (1.0 + relativeMove);
    // With a price of 200 and a move of 0.05, the target is 210; a percentile of 37.9 truncates to
    // 37.
    return std::trunc(targetPercentile(company, daysLeft, target, isShort));
}
