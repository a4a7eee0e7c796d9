/*
 * Finds debit vertical spreads. Each option handed to generateCandidates is a possible bought leg,
 * at or beyond the quoted mid. It is paired with each partner in the spread-width range on the
 * same expiration and side, and checksOf prices each pair. The pair must cost a debit on both
 * sides of the market. It is checked against the filter's debit, width and return limits, with a
 * rough profit estimate for the return and the expected price range. The probability of profit is
 * the delta of the option on the checked side whose strike is nearest the breakeven.
 */
#include "app/strategies/verticals/debit_vertical_strategy.h"

#include "app/models/trading/strategy/candidate_collector.h"
#include "app/strategies/shared/candidate_assembly.h"
#include "app/strategies/shared/kind_settings.h"
#include "app/strategies/shared/spread_partners.h"
#include "app/strategies/shared/trade_rows.h"
#include "app/strategies/shared/underlying_prices.h"
#include "app/strategies/verticals/spread_candidate.h"

#include <algorithm>
#include <cmath>

namespace
{

// The profit per contract if the underlying moves from the quoted mid by 80 % of 2 % of the reference price
// in the spread's direction: up to the target for a call, down to it for a put. Once the target passes the
// sold strike the profit is the spread's maximum, the width less the debit.
//
// The put mirrors the call's rule: its target is the quoted mid less that move, and while the target is not
// below the sold (low) strike the estimate is (high strike − target) × 100 − debit.
double profitEstimate(bool isCall, double lowStrike, double highStrike, double debit, const UnderlyingPrices &prices)
{
    // The move is 1.6 percent of the reference price: 1.6 for a reference of 100.
    const double move = (1.02 * prices.reference - prices.reference) * 0.8;
    // Starts at the maximum profit, the width less the debit, which stands when the target passes
    // the sold strike.
    double estimate = (highStrike - lowStrike) * 100 - debit;
    if (isCall) {
        // Example: a mid of 101 gives 102.6. Strikes 100 and 105 with a debit of 110 then estimate
        // (102.6 − 100) × 100 − 110 = 150.
        const double target = move + prices.quotedMid;
        if (!(target > highStrike))
            estimate = (target - lowStrike) * 100 - debit;
    } else {
        // Example: a mid of 99 gives 97.4. Strikes 95 and 100 with a debit of 110 then estimate
        // (100 − 97.4) × 100 − 110 = 150.
        const double target = prices.quotedMid - move;
        if (!(target < lowStrike))
            estimate = (highStrike - target) * 100 - debit;
    }
    return estimate;
}

} // namespace

// The kind settings are applied before the base Strategy keeps the settings.
DebitVerticalStrategy::DebitVerticalStrategy(StrategySettings settings)
    : Strategy(KindSettings::notNeutral(std::move(settings)))
{
}

std::optional<DebitSpreadChecks> DebitVerticalStrategy::getMainValues(
    const Option &shortOption, const Option &longOption, const StrategyFilterOption &filterOptions) const
{
    // The days are counted to the bought option's expiration; generateCandidates passes them in
    // once per bought option instead.
    return checksOf(shortOption, longOption, filterOptions, OptionChain::daysToExpiration(longOption.expiration));
}

std::optional<DebitSpreadChecks> DebitVerticalStrategy::checksOf(const Option &shortOption,
    const Option &longOption,
    const StrategyFilterOption &filterOptions,
    int64_t daysLeft) const
{
    // Bought at its bid and sold at its ask, or the other way round: either way the pair must cost a debit.
    const double atBid = longOption.bid - shortOption.ask;
    const double atAsk = longOption.ask - shortOption.bid;
    // Example: bought bid 2.00 ask 2.10, sold bid 0.90 ask 1.00 give 1.00 and 1.20, both positive,
    // so the pair is kept.
    if (atBid <= 0 || atAsk <= 0)
        return std::nullopt;

    const UnderlyingPrices prices = UnderlyingPrices::of(optionChain().company);
    DebitSpreadChecks checks;
    // The mid of the two, 1.10 in the example.
    checks.premium = (atBid + atAsk) / 2;
    // The filter's limits and minimum are per contract and in percent; the debit is per share and the
    // estimate's ratio to it a plain fraction, so both are scaled before they are compared.
    const double debit = std::abs(checks.premium) * 100;
    // The example's 110 per contract must be below the maximum net debit.
    checks.premiumOk = checks.premium * 100 < filterOptions.maxNetDebit;
    const double highStrike = std::max(longOption.strike, shortOption.strike);
    const double lowStrike = std::min(longOption.strike, shortOption.strike);
    // A width of 5 gives 500, which must be below the maximum margin.
    checks.maxDebitOk = spreadWidth(longOption.strike, shortOption.strike) * 100 < filterOptions.maxMargin;
    const double estimate = profitEstimate(checksCalls(), lowStrike, highStrike, debit, prices);
    // Example: 150 / 110 × 100 ≈ 136 percent must exceed the minimum.
    checks.marginToReturnOk = estimate / debit * 100 > filterOptions.minMarginToReturnPercentage;

    const Option *legs[] = { &longOption, &shortOption };
    const PriceRange expected
        = expectedPriceRange(prices, filterOptions.maxPriceMovePercentile, legsVolatility(legs), daysLeft);
    checks.expectedMoveDown = expected.down;
    checks.expectedMoveUp = expected.up;
    // Both breakevens come from the bought strike: a bought strike of 100 gives 101.10 up and
    // 98.90 down. Only the one of the checked side is used below.
    checks.breakEvenUp = longOption.strike + checks.premium;
    checks.breakEvenDown = longOption.strike - checks.premium;
    // A call passes when the expected range reaches above its upper breakeven, a put when the
    // range reaches below its lower one.
    checks.expectedPriceAboveBreakeven
        = checksCalls() ? checks.breakEvenUp < expected.up : checks.breakEvenDown > expected.down;
    // All four checks must pass for the candidate to be marked OK.
    checks.allOk
        = checks.premiumOk && checks.maxDebitOk && checks.marginToReturnOk && checks.expectedPriceAboveBreakeven;
    return checks;
}

void DebitVerticalStrategy::generateCandidates(
    const Option &longOption, const StrategyFilterOption &filterOptions, CandidateCollector &collector) const
{
    const UnderlyingPrices prices = UnderlyingPrices::of(optionChain().company);
    const bool isCall = checksCalls();
    // A call is bought at or above the price, a put at or below it.
    if (isCall ? prices.quotedMid > longOption.strike : prices.quotedMid < longOption.strike)
        return;
    // Counted once here and passed to checksOf for every partner.
    const int64_t daysLeft = OptionChain::daysToExpiration(longOption.expiration);
    const OptionChainSide *side = optionChain().findSide(longOption.expiration, longOption.side);
    if (!side)
        return;
    // The chain side named by sideToCheck(). It may be missing, in which case every probability of
    // profit below is 0.
    const OptionChainSide *strategySide = optionChain().findSide(longOption.expiration, sideToCheck());
    const SpreadWidthRange partners { longOption.strike, isCall, filterOptions.minSpread, filterOptions.maxSpread };

    forEachSpreadPartner(*side, partners, [&](const Option &shortOption) {
        const auto checks = checksOf(shortOption, longOption, filterOptions, daysLeft);
        if (!checks)
            return;
        const double debit = checks->premium;
        const double paid = std::abs(debit);
        const double width = spreadWidth(longOption.strike, shortOption.strike);
        const double breakEven = isCall ? checks->breakEvenUp : checks->breakEvenDown;
        // The option whose strike is closest to the breakeven lends its delta as the probability
        // of profit.
        const Option *nearBreakEven = strategySide ? strategySide->closestToPrice(breakEven) : nullptr;

        SpreadCandidate spread;
        // The bought leg comes first here, the reverse of the credit spread's order.
        spread.legs = { { { LegAction::BUY, &longOption, !isCall }, { LegAction::SELL, &shortOption, !isCall } } };
        spread.isCall = isCall;
        // The signed mid debit, positive for these pairs.
        spread.entryPrice = debit;
        // A delta of −0.40 on that option gives 40.
        spread.probabilityOfProfit = nearBreakEven ? std::abs(nearBreakEven->delta) * 100 : 0.0;
        // Example: 5 − 1.10 = 3.90.
        spread.maxProfit = width - paid;
        spread.maxLoss = paid;
        spread.breakEven = breakEven;
        spread.daysLeft = daysLeft;
        spread.isOk = checks->allOk;
        // The margin figures of the candidate stay at their zero defaults.
        spread.expected = { checks->expectedMoveDown, checks->expectedMoveUp };
        // Example: 3.90 / 1.10 ≈ 3.55.
        spread.profitToDebitRatio = (width - paid) / paid;
        // A zero mid gives a ratio of 0 instead of a division by zero.
        spread.premiumToUnderlyingRatio = prices.quotedMid == 0.0 ? 0.0 : paid / prices.quotedMid;
        offerSpread(*this, spread, collector);
    });
}

std::vector<DisplayRow> DebitVerticalStrategy::tradeStats(const Trade &trade) const
{
    // Any call leg makes the trade count as a call spread for the move chance.
    const bool hasCallLeg = std::any_of(trade.legs.cbegin(), trade.legs.cend(), [](const TradeLegV2 &leg) {
        return leg.optionType == QLatin1String("CALL");
    });
    const std::optional<double> moveChance
        = hasCallLeg ? trade.targetPriceMovePercentileUp : trade.targetPriceMovePercentileDown;
    std::vector<DisplayRow> rows {
        entryRow(trade),
        { QStringLiteral("💰 Potential Profit"), dollars(trade.forPosition(trade.potentialProfit())) },
        { QStringLiteral("📉 Potential Loss"), dollars(trade.forPosition(trade.potentialLoss())) },
    };
    // Only the breakeven of the checked side is shown, and only when it is not 0.
    if (sideToCheck() == QLatin1String("put") && trade.getBreakEvenDown() != 0.0)
        rows.push_back({ QStringLiteral("💰 Lower Breakeven"), dollars(trade.getBreakEvenDown()) });
    if (checksCalls() && trade.getBreakEvenUp() != 0.0)
        rows.push_back({ QStringLiteral("💰 Upper Breakeven"), dollars(trade.getBreakEvenUp()) });
    rows.push_back(TradeRows::priceRange(QStringLiteral("💰 Expected price range"), trade));
    rows.push_back(TradeRows::moveChance(QStringLiteral("winning strike"), moveChance));
    rows.push_back(TradeRows::probabilityOfProfit(trade));
    TradeRows::appendMarginRequirement(rows, trade);
    TradeRows::appendMarginToReturn(rows, trade);
    // Unlike the credit spread, the profit-to-debit ratio is shown as well.
    TradeRows::appendProfitToDebit(rows, trade);
    return rows;
}

std::vector<DisplayRow> DebitVerticalStrategy::tradeDescription(
    const Trade &trade, const StrategyFilterOption &filterOptions) const
{
    // Same rows as tradeDescriptionV2.
    return tradeDescriptionV2(trade, filterOptions);
}

std::vector<DisplayRow> DebitVerticalStrategy::tradeDescriptionV2(
    const Trade &trade, const StrategyFilterOption &filterOptions) const
{
    // A trade lacking a sold or bought option of the side gets no rows.
    const auto options = SpreadOptions::of(trade, checksCalls());
    // Days are counted afresh from the bought option's expiration, with the current filter.
    const auto checks = options ? getMainValues(options->sold, options->bought, filterOptions) : std::nullopt;
    if (!checks)
        return {};
    return {
        TradeRows::expectedMoveCheck(checks->expectedPriceAboveBreakeven, checksCalls()),
        checkRow(QStringLiteral("Premium is low enough"), checks->premiumOk && checks->maxDebitOk),
        checkRow(checks->marginToReturnOk ? QStringLiteral("Premium to Profit ratio is high enough")
                                          : QStringLiteral("Premium to Profit ratio is too low"),
            checks->marginToReturnOk),
    };
}

QString DebitVerticalStrategy::getReadableName() const
{
    return checksCalls() ? QStringLiteral("Debit Vertical Call") : QStringLiteral("Debit Vertical Put");
}
