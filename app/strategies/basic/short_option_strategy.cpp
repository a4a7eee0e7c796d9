/*
 * Sells one call or put. getMainValues turns an option away when it sits on the wrong side of the
 * price, inside the safety distance or beyond the delta limit, and otherwise measures its margin,
 * premium and their ratio against the filter. generateCandidates drops options without enough
 * return or premium, rates the rest through RatingInputs and hands the collector a deferred
 * builder, so only kept candidates get a range, a stamp and a leg id. tradeStats and
 * tradeDescription rebuild display rows from a stored trade; tradeDescription reruns getMainValues
 * on the first leg that carries an option.
 */
#include "app/strategies/basic/short_option_strategy.h"

#include "app/models/trading/strategy/candidate_collector.h"
#include "app/models/trading/trade/rating_inputs.h"
#include "app/services/trading/option_service.h"
#include "app/strategies/shared/candidate_assembly.h"
#include "app/strategies/shared/kind_settings.h"
#include "app/strategies/shared/trade_rows.h"
#include "app/strategies/shared/underlying_prices.h"
#include "app/utils/number_format.h"

#include <algorithm>
#include <cmath>

ShortOptionStrategy::ShortOptionStrategy(StrategySettings settings)
    : Strategy(KindSettings::fixedShortWindow(std::move(settings)))
{
}

std::optional<ShortOptionChecks> ShortOptionStrategy::getMainValues(
    const Option &option, const StrategyFilterOption &filterOptions) const
{
    const double underlying = UnderlyingPrices::of(optionChain().company).quotedMid;
    // The safety distance as price ± price × share, so that a strike exactly that far passes (100 × 1.1
    // is a hair above 110 in binary).
    const double safetyDistance = underlying * filterOptions.minSafetyPercentage;
    if (checksCalls()) {
        // A call must lie at least price + distance above the price: with price 100 and share 0.1,
        // a strike of 109 returns nothing and 110 passes.
        if (option.strike < underlying || option.strike < underlying + safetyDistance)
            return std::nullopt;
    } else {
        // Puts mirror calls: with price 100 and share 0.1, a strike of 90 passes and 91 returns
        // nothing.
        if (option.strike > underlying || option.strike > underlying - safetyDistance)
            return std::nullopt;
    }
    // The filter's minDelta is the short option's upper delta limit.
    if (std::abs(option.delta) > filterOptions.minDelta)
        return std::nullopt;

    ShortOptionChecks checks;
    // The margin for one contract comes from OptionService, so every figure below is per contract.
    checks.marginRequirement = OptionService::instance().calculateMarginRequirement(option);
    checks.premium = option.mid * 100.0;
    // Premium in percent of the margin: a mid of 1.50 gives a premium of 150, and with a margin of
    // 1000 the ratio is 15.
    checks.marginToReturn = checks.premium / checks.marginRequirement * 100.0;
    checks.marginRequirementOk = checks.marginRequirement < filterOptions.maxMargin;
    checks.marginToReturnOk = checks.marginToReturn > filterOptions.minMarginToReturnPercentage;
    checks.premiumOk = checks.premium > filterOptions.minNetCredit;
    // Each of the three tests is strict, so a value equal to its filter limit fails it.
    checks.allOk = checks.marginRequirementOk && checks.marginToReturnOk && checks.premiumOk;
    return checks;
}

void ShortOptionStrategy::generateCandidates(
    const Option &option, const StrategyFilterOption &filterOptions, CandidateCollector &collector) const
{
    // Nothing comes back when a gate fails, and then no candidate is offered.
    const auto checks = getMainValues(option, filterOptions);
    // A margin above the limit keeps the candidate (it is only not OK); the return and premium do not.
    if (!checks || !checks->marginToReturnOk || !checks->premiumOk)
        return;

    const UnderlyingPrices prices = UnderlyingPrices::of(optionChain().company);
    // The seller keeps the premium, so the breakeven lies beyond the strike by the mid: a put at
    // 90 with a mid of 1.5 breaks even at 88.5.
    const double breakEven = checksCalls() ? option.strike + option.mid : option.strike - option.mid;
    const Option *nearBreakEven = optionChain().closestOptionToPrice(option.side, option.expiration, breakEven);

    // Rated from its figures; the trade is built only when the collector keeps it.
    RatingInputs figures;
    // One minus the delta of the option nearest the breakeven, in percent: a delta of 0.2 gives
    // 80; 0 when the chain has no such option.
    figures.probabilityOfProfit = nearBreakEven ? 100.0 - 100.0 * std::abs(nearBreakEven->delta) : 0.0;
    // A zero price would divide by zero, so the ratio is 0 then.
    figures.premiumToUnderlyingRatio = prices.quotedMid == 0.0 ? 0.0 : option.mid / prices.quotedMid;
    figures.sellsALeg = true;
    // This field holds the premium in percent of the margin, not the margin over the premium.
    figures.marginToPremiumRatio = checks->marginToReturn;
    figures.isOk = checks->allOk;
    // The rating is worked out now, before anything is built, so the collector can rank the
    // candidate against the five it keeps.
    const double rating = figures.rate().points;
    const CandidateLeg legs[] = { { LegAction::SELL, &option, !checksCalls() } };

    // Built once the search is over, and only if it is still among the five then.
    collector.offerDeferred(CandidateAssembly::key(legs, option.mid),
        rating,
        figures.isOk,
        [this, &collector, &option, &filterOptions, checks, prices, breakEven, figures, rating] {
            // The expected range is worked out only for candidates that are kept, not for every
            // option searched.
            const Option *options[] = { &option };
            const PriceRange expected = expectedPriceRange(prices,
                filterOptions.maxPriceMovePercentile,
                legsVolatility(options),
                OptionChain::daysToExpiration(option.expiration));
            // The stamp takes the collector's next sequence number, so sequence numbers go only to
            // candidates that are built.
            Trade trade = CandidateStamp(*this, collector)
                              .apply(CandidateAssembly::draft(*this,
                                  TradeType::OPTION,
                                  { CandidateAssembly::leg(
                                      LegAction::SELL, CandidateAssembly::optionType(sideToCheck()), option) },
                                  option.mid,
                                  figures.probabilityOfProfit));
            // Unlike the trade id, the leg id carries no time: it is the side, the strike and the
            // expiration seconds.
            trade.legs[0].id = (checksCalls() ? QStringLiteral("short_call_") : QStringLiteral("short_put_"))
                + NumberFormat::qShortest(option.strike) + u'_' + QString::number(option.expiration);
            trade.maxProfit = option.mid; // per share, as every kind keeps it
            trade.breakEvenPrice = breakEven;
            trade.breakEvenPrices = QList<double> { breakEven };
            trade.isOK = checks->allOk;
            trade.expectedMoveUp = expected.up;
            trade.expectedMoveDown = expected.down;
            trade.marginRequirement = checks->marginRequirement;
            trade.marginToPremiumRatio = checks->marginToReturn;
            // Selling brings a credit and no debit, so the profit-to-debit ratio stays 0.
            trade.profitToDebitRatio = 0.0;
            trade.premiumToUnderlyingRatio = figures.premiumToUnderlyingRatio;
            trade.tradeRating = rating;
            return trade;
        });
}

std::vector<DisplayRow> ShortOptionStrategy::tradeStats(const Trade &trade) const
{
    const TradeLegV2 *optionLeg = nullptr;
    // The last CALL or PUT leg wins, and legs of other types are skipped; with none, the strike is
    // 0 and the trade is read as a put.
    for (const TradeLegV2 &leg : trade.legs) {
        if (leg.optionType == QLatin1String("CALL") || leg.optionType == QLatin1String("PUT"))
            optionLeg = &leg;
    }
    const double strike = optionLeg ? optionLeg->strike.value_or(0.0) : 0.0;
    const bool isCall = optionLeg && optionLeg->optionType == QLatin1String("CALL");
    // The loss if the price reaches the far end of the expected range; none while it stays short of the strike.
    const std::optional<double> farEnd = isCall ? trade.expectedMoveUp : trade.expectedMoveDown;
    // A call at 110 with an upper range of 118 gives an expected loss of 8; an upper range of 105
    // gives 0. Without a range end there is no figure.
    const std::optional<double> expectedLoss
        = farEnd ? std::optional(std::max(0.0, isCall ? *farEnd - strike : strike - *farEnd)) : std::nullopt;

    std::vector<DisplayRow> rows {
        entryRow(trade),
        { QStringLiteral("💰 Potential Profit"), dollars(trade.forPosition(trade.potentialProfit())) },
        { QStringLiteral("📉 Potential Loss"),
            QStringLiteral("$∞"),
            RowColor::Default,
            TradeRows::unlimitedSubtitle(QStringLiteral("around"), expectedLoss, trade) },
        { QStringLiteral("💰 Breakeven"),
            dollarsOrDash(trade.breakEvenPrice ? trade.breakEvenPrice : TradeRows::breakEvenSpan(trade).lowest) },
        TradeRows::priceRange(QStringLiteral("💰 Expected price range"), trade),
        TradeRows::probabilityOfProfit(trade),
    };
    TradeRows::appendRatios(rows, trade);
    return rows;
}

std::vector<DisplayRow> ShortOptionStrategy::tradeDescription(
    const Trade &trade, const StrategyFilterOption &filterOptions) const
{
    for (const TradeLegV2 &leg : trade.legs) {
        if (!leg.option)
            continue;
        // Only the first leg with an option is checked: if it fails a gate the result is empty,
        // and other legs are never looked at.
        const auto checks = getMainValues(*leg.option, filterOptions);
        if (!checks)
            return {};
        return {
            checkRow(QStringLiteral("Margin to Return"), checks->marginToReturnOk),
            checkRow(QStringLiteral("Premium is high enough"), checks->premiumOk),
            checkRow(QStringLiteral("Margin Requirement is low enough"), checks->marginRequirementOk),
        };
    }
    return {};
}

QString ShortOptionStrategy::getReadableName() const
{
    const QString side = checksCalls() ? QStringLiteral("Call") : QStringLiteral("Put");
    // isCovered alone picks the prefix, so the same search code also names the covered kinds.
    return (isCovered() ? QStringLiteral("Covered ") : QStringLiteral("Short Naked ")) + side;
}
