/*
 * Finds credit vertical spreads. Each option handed to generateCandidates is a possible sold leg:
 * it must lie beyond the quoted mid by the safety share and within the delta bound. It is then
 * paired with each partner in the filter's spread-width range on the same expiration and side.
 * getMainValues prices each pair. Pairs that pass and still leave something at risk are filled
 * into a SpreadCandidate and handed to offerSpread for rating. tradeDescription runs getMainValues
 * again on a finished trade's sold and bought options with the current filter.
 */
#include "app/strategies/verticals/credit_vertical_strategy.h"

#include "app/models/trading/strategy/candidate_collector.h"
#include "app/strategies/shared/candidate_assembly.h"
#include "app/strategies/shared/kind_settings.h"
#include "app/strategies/shared/spread_partners.h"
#include "app/strategies/shared/trade_rows.h"
#include "app/strategies/shared/underlying_prices.h"
#include "app/strategies/verticals/spread_candidate.h"

#include <cmath>

CreditVerticalStrategy::CreditVerticalStrategy(StrategySettings settings)
    : Strategy(KindSettings::fixedShortWindow(std::move(settings)))
{
}

std::optional<CreditSpreadChecks> CreditVerticalStrategy::getMainValues(
    const Option &shortOption, const Option &longOption, const StrategyFilterOption &filterOptions)
{
    // Bought at its bid and sold at its ask, or the other way round: either way it must cost no more than
    // the sold option brings.
    const double atBid = longOption.bid - shortOption.ask;
    // Example: sold bid 1.20 ask 1.30, bought bid 0.40 ask 0.50 give atBid −0.90 and atAsk −0.70,
    // so the pair is kept.
    const double atAsk = longOption.ask - shortOption.bid;
    if (atBid > 0 || atAsk > 0)
        return std::nullopt;

    CreditSpreadChecks checks;
    // The mid of both sides, −0.80 in the example, is negative for a credit.
    checks.premium = (atBid + atAsk) * 0.5;
    // Per contract: 0.80 × 100 = 80.
    const double netCredit = std::abs(checks.premium) * 100.0;
    checks.netCreditOk = netCredit > filterOptions.minNetCredit;
    checks.spreadWidth = spreadWidth(shortOption.strike, longOption.strike);
    // A width of 5 needs a margin of 500 per contract.
    checks.marginRequirement = checks.spreadWidth * 100.0;
    checks.marginRequirementOk = checks.marginRequirement <= filterOptions.maxMargin;
    // Example: 80 / 500 × 100 = 16 percent.
    checks.marginToReturn = netCredit / checks.marginRequirement * 100.0;
    checks.marginToReturnOk = checks.marginToReturn > filterOptions.minMarginToReturnPercentage;
    // Too little credit or return is no candidate; a margin above the limit only makes it not OK.
    if (!checks.marginToReturnOk || !checks.netCreditOk)
        return std::nullopt;
    // The credit and return checks have already passed here, so only the margin decides allOk.
    checks.allOk = checks.marginRequirementOk;
    return checks;
}

bool CreditVerticalStrategy::isSellable(
    const Option &shortOption, double quotedMid, const StrategyFilterOption &filterOptions) const
{
    const double strike = shortOption.strike;
    const double safety = filterOptions.minSafetyPercentage;
    if (checksCalls()) {
        // With the safety share taken as a fraction, a mid of 100 and a safety of 0.05 need a call
        // strike of at least 105.
        if (strike < quotedMid || strike < quotedMid + safety * quotedMid)
            return false;
    } else if (strike > quotedMid || strike > quotedMid * (1 - safety)) {
        return false;
    }
    const double maxDelta = checksCalls() ? filterOptions.maxDeltaCall : filterOptions.maxDeltaPut;
    // The delta's sign is dropped, so a put's negative delta is compared by its size.
    return !(std::abs(shortOption.delta) > maxDelta);
}

void CreditVerticalStrategy::generateCandidates(
    const Option &shortOption, const StrategyFilterOption &filterOptions, CandidateCollector &collector) const
{
    // Read once per sold option and shared by every partner in the loop below.
    const UnderlyingPrices prices = UnderlyingPrices::of(optionChain().company);
    if (!isSellable(shortOption, prices.quotedMid, filterOptions))
        return;
    const int64_t daysLeft = OptionChain::daysToExpiration(shortOption.expiration);
    const OptionChainSide *side = optionChain().findSide(shortOption.expiration, shortOption.side);
    // Without a chain side for this expiration and side, no partner can be searched.
    if (!side)
        return;
    const bool isCall = checksCalls();
    // The range starts at the sold strike and runs outward in the spread's direction, within the
    // filter's minimum and maximum width.
    const SpreadWidthRange partners { shortOption.strike, isCall, filterOptions.minSpread, filterOptions.maxSpread };

    forEachSpreadPartner(*side, partners, [&](const Option &longOption) {
        const auto checks = getMainValues(shortOption, longOption, filterOptions);
        if (!checks)
            return;
        // The credit per share, made positive: 0.80 in the example.
        const double credit = std::abs(checks->premium);
        const double width = checks->spreadWidth;
        // Quotes that credit the whole width or more leave nothing at risk: the profit-to-debit ratio would
        // divide by zero or turn negative, and so would the maximum loss and the probability of profit.
        if (!(credit < width))
            return;
        const Option *options[] = { &shortOption, &longOption };
        SpreadCandidate spread;
        // The sold leg comes first, then the bought one; the trade's legs are built in this order.
        spread.legs = { { { LegAction::SELL, &shortOption, !isCall }, { LegAction::BUY, &longOption, !isCall } } };
        spread.isCall = isCall;
        spread.entryPrice = credit;
        // A credit of 0.80 on a width of 5 gives 100 − 16 = 84.
        spread.probabilityOfProfit = 100 - credit / width * 100;
        spread.maxProfit = credit;
        // 5 − 0.80 = 4.20 at risk per share.
        spread.maxLoss = width - credit;
        // A call spread sold at 105 breaks even at 105.80, a put spread sold at 95 at 94.20.
        spread.breakEven = isCall ? shortOption.strike + credit : shortOption.strike - credit;
        spread.daysLeft = daysLeft;
        spread.isOk = checks->allOk;
        spread.expected
            = expectedPriceRange(prices, filterOptions.maxPriceMovePercentile, legsVolatility(options), daysLeft);
        spread.marginRequirement = checks->marginRequirement;
        spread.marginToPremiumRatio = checks->marginToReturn;
        // 0.80 / 4.20 ≈ 0.19; the check above keeps the divisor positive.
        spread.profitToDebitRatio = credit / (width - credit);
        // A zero mid gives a ratio of 0 instead of a division by zero.
        spread.premiumToUnderlyingRatio = prices.quotedMid == 0.0 ? 0.0 : credit / prices.quotedMid;
        offerSpread(*this, spread, collector);
    });
}

std::vector<DisplayRow> CreditVerticalStrategy::tradeStats(const Trade &trade) const
{
    const double lowerBreakEven = trade.getBreakEvenDown();
    const double upperBreakEven = trade.getBreakEvenUp();
    // The credit row is red for a short position and green otherwise.
    std::vector<DisplayRow> rows {
        { QStringLiteral("Credit"),
            dollars(trade.forPosition(trade.entryPrice)),
            isShort() ? RowColor::Red : RowColor::Green },
        { QStringLiteral("💰 Potential Profit"), dollars(trade.forPosition(trade.potentialProfit())) },
        { QStringLiteral("📉 Potential Loss"), dollars(trade.forPosition(trade.potentialLoss())) },
    };
    // A single breakeven shows twice.
    if (lowerBreakEven != 0.0)
        rows.push_back({ QStringLiteral("💰 Breakeven"), dollars(lowerBreakEven) });
    // A breakeven of 0 counts as absent and gets no row.
    if (upperBreakEven != 0.0)
        rows.push_back({ QStringLiteral("💰 Breakeven"), dollars(upperBreakEven) });
    // Only the label depends on the direction; both labels show the trade's range.
    rows.push_back(TradeRows::priceRange(
        isShort() ? QStringLiteral("💰 Possible price range") : QStringLiteral("💰 Expected price range"), trade));
    rows.push_back(TradeRows::probabilityOfProfit(trade));
    TradeRows::appendMarginRequirement(rows, trade);
    TradeRows::appendMarginToReturn(rows, trade);
    return rows;
}

std::vector<DisplayRow> CreditVerticalStrategy::tradeDescription(
    const Trade &trade, const StrategyFilterOption &filterOptions) const
{
    // Picks the first sold and first bought option of the strategy's side; a trade lacking either
    // gets no rows.
    const auto options = SpreadOptions::of(trade, checksCalls());
    // The current filter is used, so the rows may differ from the checks made when the candidate
    // was found.
    const auto checks = options ? getMainValues(options->sold, options->bought, filterOptions) : std::nullopt;
    if (!checks)
        return {};
    return {
        checkRow(QStringLiteral("Credit is high enough"), checks->netCreditOk),
        checkRow(QStringLiteral("Margin is low enough"), checks->marginRequirementOk),
        checkRow(QStringLiteral("Margin to Return is high enough"), checks->marginToReturnOk),
    };
}

QString CreditVerticalStrategy::getReadableName() const
{
    // The side checked decides the name.
    return checksCalls() ? QStringLiteral("Credit Vertical Call") : QStringLiteral("Credit Vertical Put");
}
