/*
 * Turns a priced vertical spread into a rated candidate and finds a finished trade's two spread
 * options again. offerSpread computes the breakeven chance and the rating at once. The Trade
 * itself is built later, inside the closure handed to the collector, from a copy of the spread.
 * SpreadOptions::of lets the strategies re-run their checks on a finished trade.
 */
#include "app/strategies/verticals/spread_candidate.h"

#include "app/models/trading/strategy/candidate_collector.h"
#include "app/models/trading/trade/rating_inputs.h"
#include "app/utils/company_technical_indicators.h"

void offerSpread(const Strategy &strategy, const SpreadCandidate &spread, CandidateCollector &collector)
{
    const Company &company = strategy.optionChain().company;
    // The chance of a jump to the breakeven within the days left, turned from a fraction into
    // percent.
    const double chance
        = CompanyTechnicalIndicators::priceJumpPercentileFor(company, int(spread.daysLeft), spread.breakEven) * 100;
    // Every spread sells a leg; the chance is the one of its own direction.
    RatingInputs figures;
    figures.probabilityOfProfit = spread.probabilityOfProfit;
    figures.targetPercentile = chance;
    figures.premiumToUnderlyingRatio = spread.premiumToUnderlyingRatio;
    figures.sellsALeg = true;
    figures.marginToPremiumRatio = spread.marginToPremiumRatio;
    figures.profitToDebitRatio = spread.profitToDebitRatio;
    figures.isOk = spread.isOk;
    // Only the points of the rating are kept, both for the offer and for the built trade.
    const double rating = figures.rate().points;

    // Built once the search is over, and only if it is still among the five then.
    collector.offerDeferred(CandidateAssembly::key(spread.legs, spread.entryPrice),
        rating,
        spread.isOk,
        [&strategy, &collector, spread, chance, rating] {
            // The closure holds the strategy and collector by reference and the spread by copy, so
            // both must still exist when the collector builds the trade.
            const CandidateStamp stamp(strategy, collector);
            const QString optionType = spread.isCall ? QStringLiteral("CALL") : QStringLiteral("PUT");
            QList<TradeLegV2> legs;
            for (const CandidateLeg &leg : spread.legs) {
                legs.push_back(CandidateAssembly::leg(leg.action, optionType, *leg.option));
                // Sold legs get the id "short", bought legs "long".
                legs.back().id = stamp.legId(leg.action == LegAction::SELL ? u"short" : u"long");
            }
            Trade trade = stamp.apply(CandidateAssembly::draft(
                strategy, TradeType::MULTI_LEG, std::move(legs), spread.entryPrice, spread.probabilityOfProfit));
            trade.maxProfit = spread.maxProfit;
            trade.maxLoss = spread.maxLoss;
            trade.breakEvenPrice = spread.breakEven;
            // A vertical has one breakeven, so the list holds just that price.
            trade.breakEvenPrices = QList<double> { spread.breakEven };
            // The chance goes to the spread's own direction; the other direction is set to 0.
            trade.targetPriceMovePercentileUp = spread.isCall ? chance : 0.0;
            trade.targetPriceMovePercentileDown = spread.isCall ? 0.0 : chance;
            trade.isOK = spread.isOk;
            trade.expectedMoveUp = spread.expected.up;
            trade.expectedMoveDown = spread.expected.down;
            trade.marginRequirement = spread.marginRequirement;
            trade.marginToPremiumRatio = spread.marginToPremiumRatio;
            trade.profitToDebitRatio = spread.profitToDebitRatio;
            trade.premiumToUnderlyingRatio = spread.premiumToUnderlyingRatio;
            trade.tradeRating = rating;
            return trade;
        });
}

std::optional<SpreadOptions> SpreadOptions::of(const Trade &trade, bool isCall)
{
    // The option of the first sold and first bought leg of the side, as the trade's accessors
    // return them.
    const Option *sold = isCall ? trade.shortCallOption() : trade.shortPutOption();
    const Option *bought = isCall ? trade.longCallOption() : trade.longPutOption();
    // Either option missing means the trade is no vertical of this side.
    if (!sold || !bought)
        return std::nullopt;
    return SpreadOptions { *sold, *bought };
}
