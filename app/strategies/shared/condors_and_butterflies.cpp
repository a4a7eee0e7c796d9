#include "app/strategies/shared/condors_and_butterflies.h"

#include "app/models/trading/strategy/candidate_collector.h"
#include "app/strategies/shared/neutral_candidate.h"
#include "app/strategies/shared/neutral_expiration.h"
#include "app/strategies/shared/neutral_rows.h"
#include "app/strategies/shared/trade_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <unordered_map>

namespace
{

// Evaluates the combinations of one strategy, filter set and chain.
class CondorEvaluator
{
public:
    CondorEvaluator(const OptionChain &chain, const Strategy &strategy, const StrategyFilterOption &filterOptions)
        : m_context(chain, strategy, filterOptions)
        , m_isButterfly(isButterfly(strategy))
    {
    }

    std::optional<IronCondorChecks> evaluate(
        const Option &outerPut, const Option &innerPut, const Option &innerCall, const Option &outerCall);

private:
    PairContext m_context;
    bool m_isButterfly;
};

std::optional<IronCondorChecks> CondorEvaluator::evaluate(
    const Option &outerPut, const Option &innerPut, const Option &innerCall, const Option &outerCall)
{
    const StrategyFilterOption &filter = m_context.filter;
    const bool isShort = m_context.isShort;
    const double putWidth = std::abs(innerPut.strike - outerPut.strike);
    const double callWidth = std::abs(outerCall.strike - innerCall.strike);
    if (putWidth != callWidth)
        return std::nullopt;
    const double price = m_context.prices.quotedMid;
    const ExpirationFacts::Facts facts = m_context.facts.of(innerCall.expiration);
    // An expiration without call strikes has no at-the-money strike: nothing to pair there.
    if (!facts.callAtTheMoney || !OptionChain::isAroundNeutralSpread(innerPut, innerCall, *facts.callAtTheMoney, price))
        return std::nullopt;
    if (m_isButterfly ? innerPut.strike != innerCall.strike : innerCall.strike < innerPut.strike)
        return std::nullopt;
    const double outerBidsLessInnerAsks = (outerPut.bid - innerPut.ask) + (outerCall.bid - innerCall.ask);
    const double outerAsksLessInnerBids = (outerPut.ask - innerPut.bid) + (outerCall.ask - innerCall.bid);
    if (outerBidsLessInnerAsks > 0 || outerAsksLessInnerBids > 0)
        return std::nullopt;
    const double priceToBuy = (outerBidsLessInnerAsks + outerAsksLessInnerBids) / 2.0;
    const double premium = std::abs(priceToBuy) * 100.0;
    if (isShort ? premium < filter.minNetCredit : premium > filter.maxNetDebit)
        return std::nullopt;

    IronCondorChecks checks;
    checks.priceToBuy = priceToBuy;
    checks.marginReq = std::max(callWidth, putWidth) * 100.0;
    checks.marginOk = isShort ? checks.marginReq <= filter.maxMargin : premium <= filter.maxNetDebit;
    checks.marginToReturn = premium / checks.marginReq * 100.0;
    checks.marginToReturnOk = !isShort || checks.marginToReturn >= filter.minMarginToReturnPercentage;
    // The price-move test: the nearer inner strike's distance from the price, as the percentile of a move
    // that far within the days left (the chance of the price getting there for a short structure, 100
    // less that for a long one), passes at most at the filter's percentile. Shown only in the checklist.
    const double nearerInnerDistance = std::min(innerCall.strike / price - 1.0, price / innerPut.strike - 1.0);
    checks.percentileOk = movePercentile(m_context.company, facts.daysLeft, nearerInnerDistance, isShort)
        <= filter.maxPriceMovePercentile;
    const Option *legs[] = { &outerPut, &innerPut, &innerCall, &outerCall };
    const PriceRange expected = m_context.expectedRange(legs, facts.daysLeft);
    checks.expectedMoveDown = expected.down;
    checks.expectedMoveUp = expected.up;
    checks.breakEvenUp = innerCall.strike + std::abs(priceToBuy);
    checks.breakEvenDown = innerPut.strike - std::abs(priceToBuy);
    const double reference = m_context.prices.reference;
    if (isShort) {
        checks.wingsSafe = innerPut.strike < 0.98 * reference && innerCall.strike > 1.02 * reference;
        checks.expectedPriceAboveBreakeven
            = checks.breakEvenDown < checks.expectedMoveDown && checks.breakEvenUp > checks.expectedMoveUp;
    } else {
        checks.wingsSafe
            = outerPut.strike > (0.98 * reference + price) / 2.0 && outerCall.strike < (1.02 * reference + price) / 2.0;
        checks.expectedPriceAboveBreakeven
            = checks.breakEvenDown > checks.expectedMoveDown && checks.breakEvenUp < checks.expectedMoveUp;
    }
    checks.allOk = checks.marginOk && checks.marginToReturnOk && checks.wingsSafe && checks.expectedPriceAboveBreakeven;
    return checks;
}

// One spread of a side: the inner option (nearer the price) and the outer one, `width` apart.
struct Spread {
    const Option *inner;
    const Option *outer;
    double width;
};

// Every ordered pair of the side's options, inner in the outer loop, that lies on the structure's side
// of the price and whose width is within the filter's bounds. A width of 0 (or less) makes no spread:
// its margin would be nothing and its figures divisions by zero.
std::vector<Spread> spreadsOf(const std::vector<const Option *> &options,
    bool puts,
    bool nearThePrice,
    double price,
    const StrategyFilterOption &filterOptions)
{
    std::vector<Spread> spreads;
    for (const Option *inner : options) {
        for (const Option *outer : options) {
            const double low = std::min(inner->strike, outer->strike);
            const double high = std::max(inner->strike, outer->strike);
            // Short structures and butterflies need a strike beyond the price; a long condor keeps both
            // strikes on the side's own side of it.
            const bool onItsSide
                = puts ? (nearThePrice ? low < price : high <= price) : (nearThePrice ? high > price : low >= price);
            const double width = puts ? inner->strike - outer->strike : outer->strike - inner->strike;
            if (onItsSide && width > 0.0 && filterOptions.minSpread <= width && width <= filterOptions.maxSpread)
                spreads.push_back({ inner, outer, width });
        }
    }
    return spreads;
}

std::vector<const Option *> withinBand(std::span<const Option> options, double lower, double upper)
{
    std::vector<const Option *> kept;
    for (const Option &option : options) {
        if (lower <= option.strike && option.strike <= upper)
            kept.push_back(&option);
    }
    return kept;
}

// Put spreads that a call spread can pair with share its width (and, for a butterfly, its inner strike).
struct PairingKey {
    double width;
    double innerStrike;

    friend bool operator==(const PairingKey &, const PairingKey &) = default;
};

struct PairingKeyHash {
    size_t operator()(const PairingKey &key) const
    {
        // -0.0 equals 0.0, so both hash alike.
        const auto hash = [](double value) { return std::hash<double>()(value == 0.0 ? 0.0 : value); };
        return hash(key.width) * 31 + hash(key.innerStrike);
    }
};

using SpreadIndex = std::unordered_map<PairingKey, std::vector<uint32_t>, PairingKeyHash>;

PairingKey pairingKey(const Spread &spread, bool butterfly)
{
    return { spread.width, butterfly ? spread.inner->strike : 0.0 };
}

// The put spreads by pairing key, each bucket in the spreads' order.
SpreadIndex indexOf(const std::vector<Spread> &spreads, bool butterfly)
{
    SpreadIndex index;
    for (size_t i = 0; i < spreads.size(); ++i)
        index[pairingKey(spreads[i], butterfly)].push_back(uint32_t(i));
    return index;
}

NeutralFigures figuresOf(const OptionChain &chain,
    const NeutralExpiration &expiration,
    bool isShort,
    const Spread &putSpread,
    const Spread &callSpread,
    const IronCondorChecks &checks)
{
    const double entryPrice = std::abs(checks.priceToBuy);
    const double putWidth = std::abs(putSpread.inner->strike - putSpread.outer->strike);
    const double callWidth = std::abs(callSpread.outer->strike - callSpread.inner->strike);
    NeutralFigures figures;
    figures.entryPrice = entryPrice;
    figures.breakEvenDown = checks.breakEvenDown;
    figures.breakEvenUp = checks.breakEvenUp;
    if (isShort) {
        figures.probabilityOfProfit = 100.0 - entryPrice / std::min(putWidth, callWidth) * 100.0;
    } else {
        // The option nearest a break-even with the smaller delta: the less likely side to be reached.
        const Option *put = chain.closestOptionToPrice(u"put", expiration.expiration, checks.breakEvenDown);
        const Option *call = chain.closestOptionToPrice(u"call", expiration.expiration, checks.breakEvenUp);
        const double putDelta = put ? std::abs(put->delta) : 0.0;
        const double callDelta = call ? std::abs(call->delta) : 0.0;
        const Option *taken = callDelta < putDelta ? call : put;
        figures.probabilityOfProfit = taken ? 100.0 - 100.0 * std::abs(taken->delta) : 0.0;
    }
    figures.isOk = checks.allOk;
    figures.expected = { checks.expectedMoveDown, checks.expectedMoveUp };
    figures.percentileDown = targetPercentile(chain.company, expiration.daysLeft, checks.breakEvenDown, isShort);
    figures.percentileUp = targetPercentile(chain.company, expiration.daysLeft, checks.breakEvenUp, isShort);
    figures.marginRequirement = checks.marginReq;
    figures.marginToPremiumRatio = checks.marginToReturn;
    figures.profitToDebitRatio = entryPrice / (std::max(putWidth, callWidth) - entryPrice);
    const double price = expiration.prices.quotedMid;
    figures.premiumToUnderlyingRatio = price == 0.0 ? 0.0 : entryPrice / price;
    return figures;
}

std::array<NeutralLeg, 4> legsOf(bool isShort, const Spread &putSpread, const Spread &callSpread)
{
    const LegAction inner = isShort ? LegAction::SELL : LegAction::BUY;
    const LegAction outer = isShort ? LegAction::BUY : LegAction::SELL;
    return { {
        { inner, putSpread.inner, true },
        { inner, callSpread.inner, false },
        { outer, putSpread.outer, true },
        { outer, callSpread.outer, false },
    } };
}

} // namespace

bool isButterfly(const Strategy &strategy)
{
    return hasId(strategy, QLatin1StringView("SHORT_BUTTERFLY"), QLatin1StringView("LONG_BUTTERFLY"));
}

std::optional<IronCondorChecks> getMainValuesIronCondorButterfly(const OptionChain &chain,
    const Strategy &strategy,
    const Option &outerPut,
    const Option &innerPut,
    const Option &innerCall,
    const Option &outerCall,
    const StrategyFilterOption &filterOptions)
{
    return CondorEvaluator(chain, strategy, filterOptions).evaluate(outerPut, innerPut, innerCall, outerCall);
}

void generateShortButterflyOrCondorTrades(const Strategy &strategy,
    const OptionChain &chain,
    const Option &option,
    const StrategyFilterOption &filterOptions,
    CandidateCollector &collector)
{
    const auto expiration = NeutralExpiration::of(chain, option.expiration);
    if (!expiration)
        return;
    const bool butterfly = isButterfly(strategy);
    const bool isShort = strategy.isShort();
    const double price = expiration->prices.quotedMid;
    const double lower = price - price * filterOptions.minSafetyPercentage;
    const double upper = price + price * filterOptions.minSafetyPercentage;
    const CandidateBand band { lower, expiration->putAtTheMoney, upper, expiration->callAtTheMoney };
    const auto puts = butterfly ? withinBand(expiration->puts, lower, upper)
                                : bandOptions(expiration->puts, true, band, filterOptions);
    const auto calls = butterfly ? withinBand(expiration->calls, lower, upper)
                                 : bandOptions(expiration->calls, false, band, filterOptions);

    const bool nearThePrice = isShort || butterfly;
    const std::vector<Spread> putSpreads = spreadsOf(puts, true, nearThePrice, price, filterOptions);
    const std::vector<Spread> callSpreads = spreadsOf(calls, false, nearThePrice, price, filterOptions);
    const SpreadIndex putSpreadsByKey = indexOf(putSpreads, butterfly);

    CondorEvaluator evaluator(chain, strategy, filterOptions);
    for (const Spread &callSpread : callSpreads) {
        const auto bucket = putSpreadsByKey.find(pairingKey(callSpread, butterfly));
        if (bucket == putSpreadsByKey.end())
            continue;
        for (const uint32_t putSpreadIndex : bucket->second) {
            const Spread &putSpread = putSpreads[putSpreadIndex];
            const auto checks
                = evaluator.evaluate(*putSpread.outer, *putSpread.inner, *callSpread.inner, *callSpread.outer);
            if (!checks)
                continue;
            const std::array<NeutralLeg, 4> legs = legsOf(isShort, putSpread, callSpread);
            collector.offer(neutralCandidateKey(strategy, legs, std::abs(checks->priceToBuy)), 0.0, [&] {
                return neutralCandidate(
                    strategy, collector, legs, figuresOf(chain, *expiration, isShort, putSpread, callSpread, *checks));
            });
            if (collector.isSettled())
                return;
        }
    }
}

std::vector<DisplayRow> ironCondorButterflyStats(
    DisplayRow entryRow, bool isShort, const Trade &trade, bool closingPercent)
{
    std::vector<DisplayRow> rows {
        std::move(entryRow),
        { QStringLiteral("💰 Potential Profit"), dollars(trade.potentialProfit() * 100.0) },
        { QStringLiteral("📉 Potential Loss"), dollars(trade.potentialLoss() * 100.0) },
        NeutralRows::breakEvens(trade),
        NeutralRows::priceRange(isShort, trade),
        NeutralRows::percentileRange(isShort, trade, closingPercent),
        TradeRows::probabilityOfProfit(trade),
    };
    if (isShort) {
        TradeRows::appendMarginRequirement(rows, trade);
        TradeRows::appendMarginToReturn(rows, trade);
    } else {
        TradeRows::appendProfitToDebit(rows, trade);
        TradeRows::appendPremiumToUnderlying(rows, trade);
    }
    return rows;
}

std::vector<DisplayRow> tradeDescriptionIronCondorButterfly(
    const Strategy &strategy, const Trade &trade, const StrategyFilterOption &filterOptions)
{
    const Option *soldPut = trade.shortPutOption();
    const Option *boughtPut = trade.longPutOption();
    const Option *boughtCall = trade.longCallOption();
    const Option *soldCall = trade.shortCallOption();
    if (!soldPut || !boughtPut || !boughtCall || !soldCall)
        return {};
    const bool isShort = strategy.isShort();
    const auto checks = isShort
        ? getMainValuesIronCondorButterfly(
            strategy.optionChain(), strategy, *boughtPut, *soldPut, *soldCall, *boughtCall, filterOptions)
        : getMainValuesIronCondorButterfly(
            strategy.optionChain(), strategy, *soldPut, *boughtPut, *boughtCall, *soldCall, filterOptions);
    if (!checks)
        return {};
    return {
        checkRow(QStringLiteral("Expected move is outside of the breakeven"), checks->expectedPriceAboveBreakeven),
        checkRow(QStringLiteral("Margin to Return"), checks->marginToReturnOk),
        checkRow(QStringLiteral("Margin is low enough"), checks->marginOk),
        checkRow(QStringLiteral("Wings are far enough"), checks->wingsSafe),
        checkRow(isShort ? QStringLiteral("Price not expected to reach breakeaven")
                         : QStringLiteral("Price expected to move outside breakevens"),
            checks->percentileOk),
    };
}
