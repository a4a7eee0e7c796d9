#include "app/strategies/basic/long_naked_option_strategy.h"

#include "app/models/trading/strategy/candidate_collector.h"
#include "app/strategies/shared/candidate_assembly.h"
#include "app/strategies/shared/kind_settings.h"
#include "app/strategies/shared/trade_rows.h"
#include "app/strategies/shared/underlying_prices.h"
#include "app/utils/company_technical_indicators.h"
#include "app/utils/number_format.h"

#include <algorithm>
#include <cmath>

namespace
{

// The level a call expects the price to return to: a blend of the price with the 52-week high.
double recentHighLevel(const Company &company, double reference)
{
    if (!company.fiftyTwoWeekHigh)
        return reference;
    const double high = *company.fiftyTwoWeekHigh;
    return reference > 0.0 && high > 0.0 ? 0.7 * reference + 0.3 * high : 0.95 * high;
}

// Strike of the last bought leg of the option type, 0 without one.
double lastBoughtStrike(const Trade &trade, QLatin1String optionType)
{
    double strike = 0.0;
    for (const TradeLegV2 &leg : trade.legs) {
        if (leg.action == LegAction::BUY && leg.optionType == optionType)
            strike = leg.strike.value_or(0.0);
    }
    return strike;
}

// The checks of a long option that need neither its expected range nor its expected gain.
bool priceAndDeltaOk(const Option &option, const StrategyFilterOption &filterOptions, double quoted, bool isCall)
{
    const double delta = std::abs(option.delta);
    const double priceDifference = isCall ? option.strike / quoted - 1.0 : quoted / option.strike - 1.0;
    return delta < filterOptions.maxDelta && delta > filterOptions.minDelta
        && priceDifference > filterOptions.minPriceDiff;
}

bool maxDebitOk(const Option &option, const StrategyFilterOption &filterOptions, double quoted)
{
    return option.mid * 100.0 < filterOptions.maxNetDebitPercentage * quoted * 100.0;
}

} // namespace

LongNakedOptionStrategy::LongNakedOptionStrategy(StrategySettings settings)
    : Strategy(KindSettings::notNeutral(std::move(settings)))
{
}

LongOptionChecks LongNakedOptionStrategy::getMainValues(
    const Option &option, const StrategyFilterOption &filterOptions) const
{
    const Company &company = optionChain().company;
    const UnderlyingPrices prices = UnderlyingPrices::of(company);
    const double quoted = prices.quotedMid;
    const double premium = option.mid;
    const double delta = std::abs(option.delta);
    const bool isCall = checksCalls();

    LongOptionChecks checks;
    checks.breakevenBottom = option.strike - premium;
    checks.breakevenTop = option.strike + premium;

    checks.priceAndDeltaOk = priceAndDeltaOk(option, filterOptions, quoted, isCall);

    const Option *legs[] = { &option };
    const PriceRange expected = expectedPriceRange(prices,
        filterOptions.maxPriceMovePercentile,
        legsVolatility(legs),
        OptionChain::daysToExpiration(option.expiration));
    checks.expectedMoveDown = expected.down;
    checks.expectedMoveUp = expected.up;

    // Expected gain in dollars per contract: the underlying's move to a target, scaled by |delta|. A call
    // targets 95 % of the recent-high level. A put targets the low end of the market's expected range: a
    // fixed pullback would never pay for a fairly priced put, whose premium already holds the move the
    // volatility implies.
    const double move = isCall ? 0.95 * recentHighLevel(company, prices.reference) - quoted : quoted - expected.down;
    const double expectedGain = move * 100.0 * delta;
    // The gain is per contract, so it is weighed against the premium of a contract.
    checks.canEarnMore = expectedGain > premium * 100.0;
    checks.marginToReturnOk = expectedGain / premium > filterOptions.minMarginToReturnPercentage;
    checks.maxDebitOk = maxDebitOk(option, filterOptions, quoted);

    checks.expectedPriceAboveBreakeven
        = isCall ? checks.breakevenTop < expected.up : checks.breakevenBottom > expected.down;

    checks.allOk = checks.priceAndDeltaOk && checks.canEarnMore && checks.marginToReturnOk && checks.maxDebitOk
        && checks.expectedPriceAboveBreakeven;
    return checks;
}

void LongNakedOptionStrategy::generateCandidates(
    const Option &option, const StrategyFilterOption &filterOptions, CandidateCollector &collector) const
{
    const Company &company = optionChain().company;
    const double quoted = UnderlyingPrices::of(company).quotedMid;
    const bool isCall = checksCalls();
    // Once five are kept only an OK candidate can join them: the cheap checks turn most options away.
    if (!collector.wouldRank(0.0, false)
        && !(priceAndDeltaOk(option, filterOptions, quoted, isCall) && maxDebitOk(option, filterOptions, quoted)))
        return;
    const LongOptionChecks checks = getMainValues(option, filterOptions);
    if (!collector.wouldRank(0.0, checks.allOk))
        return;
    const double breakEven = isCall ? checks.breakevenTop : checks.breakevenBottom;

    // Unrated: the kept candidates are the first OK ones found, else the first found, so one is built only
    // when it is kept.
    const CandidateLeg legs[] = { { LegAction::BUY, &option, !isCall } };
    collector.offer(CandidateAssembly::key(legs, option.mid), 0.0, checks.allOk, [&] {
        const Option *nearBreakEven = optionChain().closestOptionToPrice(option.side, option.expiration, breakEven);
        // The chance of the move to the breakeven, in percent like every kind's target percentiles, without
        // the noise of the arithmetic.
        const double moveChance = NumberFormat::withoutNoise(
            CompanyTechnicalIndicators::percentileForPriceJump(company, (breakEven - quoted) / quoted * 100.0) * 100.0);
        const CandidateStamp stamp(*this, collector);
        Trade trade = stamp.apply(CandidateAssembly::draft(*this,
            TradeType::OPTION,
            { CandidateAssembly::leg(LegAction::BUY, CandidateAssembly::optionType(sideToCheck()), option) },
            option.mid,
            nearBreakEven ? std::abs(nearBreakEven->delta) * 100.0 : 0.0));
        trade.legs[0].id = stamp.tradeId();
        trade.breakEvenPrice = breakEven;
        trade.breakEvenPrices = QList<double> { breakEven };
        trade.maxLoss = option.mid; // the premium paid; the profit has no bound
        trade.isOK = checks.allOk;
        trade.expectedMoveUp = checks.expectedMoveUp;
        trade.expectedMoveDown = checks.expectedMoveDown;
        trade.targetPriceMovePercentileUp = isCall ? moveChance : 0.0;
        trade.targetPriceMovePercentileDown = isCall ? 0.0 : moveChance;
        trade.marginRequirement = 0.0;
        trade.marginToPremiumRatio = 0.0;
        trade.profitToDebitRatio = 0.0;
        trade.premiumToUnderlyingRatio = quoted == 0.0 ? 0.0 : option.mid / quoted;
        return trade;
    });
}

std::vector<DisplayRow> LongNakedOptionStrategy::tradeStats(const Trade &trade) const
{
    const bool isCall = trade.strategyType ? trade.strategyType->contains(QLatin1String("CALL")) : checksCalls();
    // The gain if the price reaches the far end of the expected range; none while it stays short of the strike.
    const std::optional<double> farEnd = isCall ? trade.expectedMoveUp : trade.expectedMoveDown;
    const std::optional<double> expectedProfit = farEnd ? std::optional(std::max(0.0,
                                                     isCall ? *farEnd - lastBoughtStrike(trade, QLatin1String("CALL"))
                                                            : lastBoughtStrike(trade, QLatin1String("PUT")) - *farEnd))
                                                        : std::nullopt;
    const std::optional<double> moveChance
        = isCall ? trade.targetPriceMovePercentileUp : trade.targetPriceMovePercentileDown;

    std::vector<DisplayRow> rows {
        entryRow(trade),
        { QStringLiteral("💰 Potential Profit"),
            QStringLiteral("$∞"),
            RowColor::Default,
            TradeRows::unlimitedSubtitle(QStringLiteral("up to"), expectedProfit, trade) },
        { QStringLiteral("📉 Potential Loss"), dollars(trade.forPosition(trade.potentialLoss())) },
        { QStringLiteral("💰 Breakeven"),
            dollarsOrDash(isCall ? TradeRows::breakEvenSpan(trade).highest : TradeRows::breakEvenSpan(trade).lowest) },
        TradeRows::priceRange(QStringLiteral("💰 Expected price range"), trade),
        TradeRows::moveChance(QStringLiteral("breakeven"), moveChance),
        TradeRows::probabilityOfProfit(trade),
    };
    TradeRows::appendRatios(rows, trade);
    return rows;
}

std::vector<DisplayRow> LongNakedOptionStrategy::tradeDescription(
    const Trade &trade, const StrategyFilterOption &filterOptions) const
{
    const Option *option = checksCalls() ? trade.longCallOption() : trade.longPutOption();
    if (!option)
        return {};
    const LongOptionChecks checks = getMainValues(*option, filterOptions);
    return {
        TradeRows::expectedMoveCheck(checks.expectedPriceAboveBreakeven, checksCalls()),
        checkRow(checks.maxDebitOk ? QStringLiteral("Lower than Max Debit") : QStringLiteral("Higher than Max Debit"),
            checks.maxDebitOk),
        checkRow(QStringLiteral("Margin to Return Ratio"), checks.marginToReturnOk),
        checkRow(checks.canEarnMore ? QStringLiteral("Possible to profit") : QStringLiteral("Low chances of profit"),
            checks.canEarnMore),
        checkRow(QStringLiteral("Underlying Price and Deltas OK"), checks.priceAndDeltaOk),
    };
}

QString LongNakedOptionStrategy::getReadableName() const
{
    return checksCalls() ? QStringLiteral("Long Call") : QStringLiteral("Long Put");
}
