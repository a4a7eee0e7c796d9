#include "app/strategies/verticals/spread_candidate.h"

#include "app/models/trading/strategy/candidate_collector.h"
#include "app/strategies/shared/candidate_assembly.h"
#include "app/utils/company_technical_indicators.h"

void setBreakEven(Trade &draft, double breakEven, bool isCall, const Company &company, int64_t daysLeft)
{
    draft.breakEvenPrice = breakEven;
    draft.breakEvenPrices = QList<double> { breakEven };
    const double chance = CompanyTechnicalIndicators::priceJumpPercentileFor(company, int(daysLeft), breakEven) * 100;
    draft.targetPriceMovePercentileUp = isCall ? chance : 0.0;
    draft.targetPriceMovePercentileDown = isCall ? 0.0 : chance;
}

void offerSpread(const Strategy &strategy, Trade draft, CandidateCollector &collector)
{
    const double rating = draft.bestTradeRating().points;
    draft.tradeRating = rating;
    const DuplicateKey key = DuplicateKey::of(draft);
    collector.offer(key, rating, [&] {
        const CandidateStamp stamp(strategy, collector);
        Trade kept = stamp.apply(std::move(draft));
        for (TradeLegV2 &leg : kept.legs)
            leg.id = stamp.legId(leg.action == LegAction::SELL ? u"short" : u"long");
        return kept;
    });
}

std::optional<SpreadOptions> SpreadOptions::of(const Trade &trade, bool isCall)
{
    const Option *sold = isCall ? trade.shortCallOption() : trade.shortPutOption();
    const Option *bought = isCall ? trade.longCallOption() : trade.longPutOption();
    if (!sold || !bought)
        return std::nullopt;
    return SpreadOptions { *sold, *bought };
}
