#include "app/strategies/shared/strangles_and_straddles.h"

#include "app/models/trading/strategy/candidate_collector.h"
#include "app/services/trading/option_service.h"
#include "app/strategies/shared/neutral_candidate.h"
#include "app/strategies/shared/neutral_expiration.h"
#include "app/strategies/shared/neutral_rows.h"
#include "app/strategies/shared/trade_rows.h"
#include "app/utils/number_format.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace
{

// Evaluates the pairs of one strategy, filter set and chain.
class StrangleEvaluator
{
public:
    StrangleEvaluator(const OptionChain &chain, const Strategy &strategy, const StrategyFilterOption &filterOptions)
        : m_context(chain, strategy, filterOptions)
        , m_isStraddle(isStraddle(strategy))
    {
    }

    // The pair's checks, or nothing when the options make no candidate; with `onlyOk`, also nothing when
    // the candidate fails a check (the checks that need no expected range are made first).
    std::optional<StrangleChecks> evaluate(const Option &put, const Option &call, bool onlyOk = false);

private:
    // The checks that need neither the expected range nor the price-move percentile; whether they pass.
    bool checkShort(const Option &put, const Option &call, double premium, StrangleChecks &checks) const;
    bool checkLong(const Option &put, const Option &call, double premium, StrangleChecks &checks) const;
    // The price-move test of a long pair, the costliest check: the farther break-even's distance from the
    // price, widened by the filter's safety margin, as the percentile of a move that far within the days
    // left (100 less the chance of the price getting there: the higher, the less likely), passes below the
    // filter's percentile.
    bool longPercentileOk(const StrangleChecks &checks, int64_t daysLeft) const;

    PairContext m_context;
    bool m_isStraddle;
};

std::optional<StrangleChecks> StrangleEvaluator::evaluate(const Option &put, const Option &call, bool onlyOk)
{
    const StrategyFilterOption &filter = m_context.filter;
    const ExpirationFacts::Facts &facts = m_context.facts.of(put.expiration);
    // An expiration without call strikes has no at-the-money strike: nothing to pair there.
    if (!facts.callAtTheMoney
        || !OptionChain::isAroundNeutralSpread(put, call, *facts.callAtTheMoney, m_context.prices.quotedMid))
        return std::nullopt;
    if (call.strike < put.strike || (m_isStraddle && put.strike != call.strike))
        return std::nullopt;
    if (m_context.isShort) {
        if (put.bid + call.bid <= 0 || put.ask + call.ask <= 0)
            return std::nullopt;
    } else if (std::abs(put.delta) < filter.minDeltaPut || std::abs(call.delta) < filter.minDeltaCall) {
        return std::nullopt;
    }
    const double midDebit = ((put.bid + call.bid) + (put.ask + call.ask)) / 2.0;
    const double priceToBuy = m_context.isShort ? -midDebit : midDebit;
    if (m_context.isShort ? priceToBuy > 0 : priceToBuy <= 0)
        return std::nullopt;

    StrangleChecks checks;
    checks.priceToBuy = priceToBuy;
    const double premium = std::abs(priceToBuy) * 100.0;
    checks.breakEvenDown = put.strike - std::abs(priceToBuy);
    checks.breakEvenUp = call.strike + std::abs(priceToBuy);
    const bool othersOk
        = m_context.isShort ? checkShort(put, call, premium, checks) : checkLong(put, call, premium, checks);
    if (onlyOk && !othersOk)
        return std::nullopt;
    const Option *legs[] = { &put, &call };
    const PriceRange expected = m_context.expectedRange(legs, facts.daysLeft);
    checks.expectedMoveDown = expected.down;
    checks.expectedMoveUp = expected.up;
    // A short structure wants the expected range within its break-evens, a long one beyond them.
    checks.expectedPriceAboveBreakeven = m_context.isShort
        ? checks.breakEvenDown < checks.expectedMoveDown && checks.breakEvenUp > checks.expectedMoveUp
        : checks.breakEvenDown > checks.expectedMoveDown && checks.breakEvenUp < checks.expectedMoveUp;
    if (onlyOk && !checks.expectedPriceAboveBreakeven)
        return std::nullopt;
    if (!m_context.isShort)
        checks.percentileOk = longPercentileOk(checks, facts.daysLeft);
    checks.allOk = othersOk && checks.expectedPriceAboveBreakeven && (m_context.isShort || checks.percentileOk);
    if (onlyOk && !checks.allOk)
        return std::nullopt;
    return checks;
}

bool StrangleEvaluator::checkShort(const Option &put, const Option &call, double premium, StrangleChecks &checks) const
{
    const StrategyFilterOption &filter = m_context.filter;
    const double price = m_context.prices.quotedMid;
    const double reference = m_context.prices.reference;
    checks.creditOk = premium > filter.minNetCredit;
    checks.strikesOk = m_isStraddle
        || (call.strike > (1.02 * reference + price) / 2.0 && put.strike < (0.98 * reference + price) / 2.0);
    // The margin of the side that ties up more, plus the other side's premium.
    const OptionService &margins = OptionService::instance();
    const double putMargin = margins.calculateMarginRequirement(put);
    const double callMargin = margins.calculateMarginRequirement(call);
    checks.marginReq = putMargin > callMargin ? putMargin + call.mid * 100.0 : callMargin + put.mid * 100.0;
    checks.marginRequirementOk = checks.marginReq <= filter.maxMarginMultiplier * price;
    checks.marginToReturn = premium / checks.marginReq * 100.0;
    checks.marginToReturnOk = checks.marginToReturn >= filter.minMarginToReturnPercentage;
    checks.currentPriceOk = true;
    return checks.creditOk && checks.strikesOk && checks.marginRequirementOk && checks.marginToReturnOk;
}

bool StrangleEvaluator::checkLong(const Option &put, const Option &call, double premium, StrangleChecks &checks) const
{
    const StrategyFilterOption &filter = m_context.filter;
    const double price = m_context.prices.quotedMid;
    const double strikeGap = (call.strike - put.strike) / price;
    checks.spreadOk = strikeGap * strikeGap < filter.minSpreadToPriceRatio;
    checks.debitOk = premium <= filter.maxNetDebitPercentage * price * 100.0;
    checks.callDeltaOk = std::abs(call.delta) >= filter.minDeltaCall;
    checks.putDeltaOk = std::abs(put.delta) >= filter.minDeltaPut;
    return checks.spreadOk && checks.debitOk && checks.callDeltaOk && checks.putDeltaOk;
}

bool StrangleEvaluator::longPercentileOk(const StrangleChecks &checks, int64_t daysLeft) const
{
    const StrategyFilterOption &filter = m_context.filter;
    const double price = m_context.prices.quotedMid;
    const double upDistance = std::abs(checks.breakEvenUp / price - 1.0);
    const double downDistance = std::max(price, checks.breakEvenDown) / std::min(price, checks.breakEvenDown) - 1.0;
    const double requiredMove = std::max(upDistance, downDistance) * filter.safePriceMoveMargin;
    return movePercentile(m_context.company, daysLeft, requiredMove, false) < filter.maxPriceMovePercentile;
}

// Options of repeated ids after the first would only repeat pairs already seen: each pair of option ids
// is evaluated once.
std::vector<const Option *> firstOfEachId(std::vector<const Option *> options)
{
    // Ids rarely repeat within a side: when no two of their hashes are equal, none does, and no set is built.
    std::vector<size_t> hashes;
    hashes.reserve(options.size());
    for (const Option *option : options)
        hashes.push_back(qHash(option->optionId));
    std::sort(hashes.begin(), hashes.end());
    if (std::adjacent_find(hashes.begin(), hashes.end()) == hashes.end())
        return options;
    QSet<QString> seen;
    seen.reserve(qsizetype(options.size()));
    std::erase_if(options, [&seen](const Option *option) {
        const qsizetype before = seen.size();
        seen.insert(option->optionId);
        return seen.size() == before;
    });
    return options;
}

bool strikeBelow(const Option *a, const Option *b)
{
    return a->strike < b->strike;
}

// A straddle's puts by strike, ascending and in found order within a strike, so that the partners of a call
// are one stretch found by binary search. A strike that is not a number equals none and pairs with nothing.
std::vector<const Option *> byStrike(std::vector<const Option *> puts)
{
    std::erase_if(puts, [](const Option *put) { return std::isnan(put->strike); });
    if (!std::is_sorted(puts.begin(), puts.end(), strikeBelow))
        std::stable_sort(puts.begin(), puts.end(), strikeBelow);
    return puts;
}

// The band of a strangle lies beyond D = S × minSafetyPercentage on either side of the price, and each side
// stops at its own at-the-money strike; a straddle takes puts up to S + D and calls from S − D.
CandidateBand bandOf(const NeutralExpiration &expiration, bool straddle, const StrategyFilterOption &filterOptions)
{
    const double price = expiration.prices.quotedMid;
    const double safety = price * filterOptions.minSafetyPercentage;
    if (straddle)
        return { price + safety, price + safety, price - safety, price - safety };
    return { price - safety, expiration.putAtTheMoney, price + safety, expiration.callAtTheMoney };
}

NeutralFigures figuresOf(
    const OptionChain &chain, const NeutralExpiration &expiration, bool isShort, const StrangleChecks &checks)
{
    const double entryPrice = std::abs(checks.priceToBuy);
    NeutralFigures figures;
    figures.entryPrice = entryPrice;
    figures.breakEvenDown = checks.breakEvenDown;
    figures.breakEvenUp = checks.breakEvenUp;
    // The option nearest a break-even: a short structure takes the one with the larger delta (the side more
    // likely reached), a long one the one with the smaller delta.
    const Option *put = chain.closestOptionToPrice(u"put", expiration.expiration, checks.breakEvenDown);
    const Option *call = chain.closestOptionToPrice(u"call", expiration.expiration, checks.breakEvenUp);
    const double putDelta = put ? std::abs(put->delta) : 0.0;
    const double callDelta = call ? std::abs(call->delta) : 0.0;
    const Option *taken = (isShort ? callDelta > putDelta : callDelta < putDelta) ? call : put;
    if (taken)
        figures.probabilityOfProfit = isShort ? 100.0 - 100.0 * std::abs(taken->delta) : 100.0 * std::abs(taken->delta);
    figures.isOk = checks.allOk;
    figures.expected = { checks.expectedMoveDown, checks.expectedMoveUp };
    figures.percentileDown = targetPercentile(chain.company, expiration.daysLeft, checks.breakEvenDown, isShort);
    figures.percentileUp = targetPercentile(chain.company, expiration.daysLeft, checks.breakEvenUp, isShort);
    if (isShort) {
        figures.marginRequirement = checks.marginReq;
        figures.marginToPremiumRatio = checks.marginToReturn;
    }
    // The credit is all a short structure can make and the debit all a long one can lose; the other side
    // has no bound.
    (isShort ? figures.maxProfit : figures.maxLoss) = entryPrice;
    const double price = expiration.prices.quotedMid;
    figures.premiumToUnderlyingRatio = price == 0.0 ? 0.0 : entryPrice / price;
    return figures;
}

// The expected amounts between two ends, smaller first, a negative end counting as 0.
std::pair<double, double> expectedSpan(double first, double second)
{
    const auto atLeastZero = [](double value) { return value < 0.0 ? 0.0 : value; };
    return { atLeastZero(std::min(first, second)), atLeastZero(std::max(first, second)) };
}

const QString unlimited = QStringLiteral("$∞");

DisplayRow profitRow(bool isShort, const Trade &trade, double boughtCallStrike, double boughtPutStrike)
{
    const QString title = QStringLiteral("💰 Potential Profit");
    if (isShort)
        return { title, dollars(trade.forPosition(trade.potentialProfit())) };
    // Without the expected range nothing is expected.
    if (!trade.expectedMoveUp || !trade.expectedMoveDown)
        return { title, unlimited, RowColor::Default, QStringLiteral("Technically unlimited.") };
    const double entryPrice = trade.entryPrice;
    const auto [low, high] = expectedSpan(trade.forPosition(*trade.expectedMoveUp - boughtCallStrike - entryPrice),
        trade.forPosition(boughtPutStrike - *trade.expectedMoveDown - entryPrice));
    if (high > 0 || low > 0) {
        return { title,
            unlimited,
            RowColor::Default,
            QStringLiteral("Technically unlimited, but expect around ") + dollars(low) + QStringLiteral(" to ")
                + dollars(high) };
    }
    return { title,
        unlimited,
        RowColor::Default,
        QStringLiteral("Technically unlimited, but in current market conditions - not the best trade. Low chances of "
                       "reaching breakeven.") };
}

DisplayRow lossRow(bool isShort, const Trade &trade)
{
    const QString title = QStringLiteral("📉 Potential Loss");
    if (!isShort)
        return { title, dollars(trade.forPosition(trade.potentialLoss())) };
    if (!trade.expectedMoveUp || !trade.expectedMoveDown)
        return { title, unlimited, RowColor::Default, QStringLiteral("Technically unlimited.") };
    const double entryPrice = trade.entryPrice;
    const auto [low, high] = expectedSpan(*trade.expectedMoveUp - trade.shortCallStrike() - entryPrice,
        trade.shortPutStrike() - *trade.expectedMoveDown - entryPrice);
    if (high > 0 || low > 0) {
        return { title,
            unlimited,
            RowColor::Default,
            QStringLiteral("Technically unlimited, but expect around ") + dollars(trade.forPosition(low))
                + QStringLiteral(" - ") + dollars(trade.forPosition(high)) };
    }
    return { title, unlimited, RowColor::Default, QStringLiteral("Technically unlimited.") };
}

} // namespace

bool isStraddle(const Strategy &strategy)
{
    return hasId(strategy, QLatin1StringView("SHORT_STRADDLE"), QLatin1StringView("LONG_STRADDLE"));
}

std::optional<StrangleChecks> getMainValuesStranglesStraddles(const OptionChain &chain,
    const Strategy &strategy,
    const Option &put,
    const Option &call,
    const StrategyFilterOption &filterOptions)
{
    return StrangleEvaluator(chain, strategy, filterOptions).evaluate(put, call);
}

void generateShortStrangleOrStraddle(const Strategy &strategy,
    const OptionChain &chain,
    const Option &option,
    const StrategyFilterOption &filterOptions,
    CandidateCollector &collector)
{
    const auto expiration = NeutralExpiration::of(chain, option.expiration);
    if (!expiration)
        return;
    const bool straddle = isStraddle(strategy);
    const bool isShort = strategy.isShort();
    const CandidateBand band = bandOf(*expiration, straddle, filterOptions);
    const auto puts = firstOfEachId(bandOptions(expiration->puts, true, band, filterOptions));
    const auto calls = firstOfEachId(bandOptions(expiration->calls, false, band, filterOptions));
    // A straddle pairs equal strikes only.
    const std::vector<const Option *> putsByStrike = straddle ? byStrike(puts) : std::vector<const Option *>();
    const LegAction action = isShort ? LegAction::SELL : LegAction::BUY;

    StrangleEvaluator evaluator(chain, strategy, filterOptions);
    for (const Option *call : calls) {
        std::span<const Option *const> partners = puts;
        if (straddle) {
            if (std::isnan(call->strike))
                continue;
            const auto [first, last] = std::equal_range(putsByStrike.begin(), putsByStrike.end(), call, strikeBelow);
            partners = { first, last };
        }
        for (const Option *put : partners) {
            // Once five are kept only an OK candidate can join them.
            const auto checks = evaluator.evaluate(*put, *call, !collector.wouldRank(0.0, false));
            if (!checks || !collector.wouldRank(0.0, checks->allOk))
                continue;
            const std::array<CandidateLeg, 2> legs { { { action, put, true }, { action, call, false } } };
            collector.offer(CandidateAssembly::key(legs, std::abs(checks->priceToBuy)), 0.0, checks->allOk, [&] {
                return neutralCandidate(strategy,
                    CandidateStamp(strategy, collector),
                    legs,
                    figuresOf(chain, *expiration, isShort, *checks));
            });
            if (collector.isSettled())
                return;
        }
    }
}

std::vector<DisplayRow> strangleStraddleStats(
    DisplayRow entryRow, bool isShort, const Trade &trade, double boughtCallStrike, double boughtPutStrike)
{
    std::vector<DisplayRow> rows {
        std::move(entryRow),
        profitRow(isShort, trade, boughtCallStrike, boughtPutStrike),
        lossRow(isShort, trade),
        NeutralRows::breakEvens(trade),
        NeutralRows::priceRange(isShort, trade),
        NeutralRows::percentileRange(trade),
        TradeRows::probabilityOfProfit(trade),
    };
    TradeRows::appendRatios(rows, trade);
    return rows;
}

std::vector<DisplayRow> tradeDescriptionStraddleStrangle(
    const Strategy &strategy, const Trade &trade, const StrategyFilterOption &filterOptions)
{
    const bool isShort = strategy.isShort();
    const Option *put = isShort ? trade.shortPutOption() : trade.longPutOption();
    const Option *call = isShort ? trade.shortCallOption() : trade.longCallOption();
    if (!put || !call)
        return {};
    const auto checks = getMainValuesStranglesStraddles(strategy.optionChain(), strategy, *put, *call, filterOptions);
    if (!checks)
        return {};
    if (isShort) {
        std::vector<DisplayRow> rows { checkRow(QStringLiteral("Credit is high enough"), checks->creditOk) };
        if (!isStraddle(strategy))
            rows.push_back(checkRow(QStringLiteral("Strikes are safe"), checks->strikesOk));
        rows.push_back(checkRow(QStringLiteral("Underlying price is stable"), checks->currentPriceOk));
        rows.push_back(checkRow(QStringLiteral("Margin requirement is low enough"), checks->marginRequirementOk));
        rows.push_back(checkRow(QStringLiteral("Margin to Return ratio is high enough"), checks->marginToReturnOk));
        return rows;
    }
    return {
        checkRow(QStringLiteral("Expected move is outside of the breakeven"), checks->expectedPriceAboveBreakeven),
        checkRow(QStringLiteral("Debit is low enough"), checks->debitOk),
        checkRow(QStringLiteral("Call delta is safe"), checks->callDeltaOk),
        checkRow(QStringLiteral("Put delta is safe"), checks->putDeltaOk),
        checkRow(QStringLiteral("Price expected to move outside breakevens"), checks->percentileOk),
    };
}
