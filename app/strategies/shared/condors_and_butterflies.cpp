#include "app/strategies/shared/condors_and_butterflies.h"

#include "app/core/clock.h"
#include "app/models/trading/strategy/candidate_collector.h"
#include "app/strategies/shared/neutral_candidate.h"
#include "app/strategies/shared/neutral_expiration.h"
#include "app/strategies/shared/neutral_rows.h"
#include "app/strategies/shared/trade_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <vector>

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

    // The facts of the inner call's expiration.
    const ExpirationFacts::Facts &factsOf(const Option &innerCall) { return m_context.facts.of(innerCall.expiration); }

    // `facts` are those of the inner call's expiration, looked up once for all the put spreads that it
    // is paired with.
    std::optional<IronCondorChecks> evaluate(const ExpirationFacts::Facts &facts,
        const Option &outerPut,
        const Option &innerPut,
        const Option &innerCall,
        const Option &outerCall) const
    {
        const auto price = priceToBuy(facts, outerPut, innerPut, innerCall, outerCall);
        if (!price)
            return std::nullopt;
        return checks(facts, outerPut, innerPut, innerCall, outerCall, *price);
    }
    // Whether the four options make a candidate at all, by the cheap gates of `evaluate`: its price to buy
    // when they do.
    std::optional<double> priceToBuy(const ExpirationFacts::Facts &facts,
        const Option &outerPut,
        const Option &innerPut,
        const Option &innerCall,
        const Option &outerCall) const;
    // The figures and checks of a candidate that passed the gates.
    IronCondorChecks checks(const ExpirationFacts::Facts &facts,
        const Option &outerPut,
        const Option &innerPut,
        const Option &innerCall,
        const Option &outerCall,
        double priceToBuy) const;
    // Whether such a candidate passes every check (`allOk` of its checks): the margin and the wings decide
    // most candidates before the expected range is worked out.
    bool isOk(const ExpirationFacts::Facts &facts,
        const Option &outerPut,
        const Option &innerPut,
        const Option &innerCall,
        const Option &outerCall,
        double priceToBuy) const;

    // Whether one side's spread (inner and outer option, put or call side) can be part of an OK candidate
    // by that side's own checks: its wing, and for a short structure the margin of its width.
    bool sideMayBeOk(const Option &inner, const Option &outer, double width, bool put) const;

private:
    // Whether one side's wing is far enough (the wings check, side by side).
    bool wingSafe(const Option &inner, const Option &outer, bool put) const;
    // The expected range and the break-evens, with the verdict of every check that decides `allOk`.
    void addExpectedRange(const ExpirationFacts::Facts &facts,
        const Option &outerPut,
        const Option &innerPut,
        const Option &innerCall,
        const Option &outerCall,
        IronCondorChecks &checks) const;
    // The checks that need no expected range: margin, margin to return and wings.
    IronCondorChecks marginAndWings(const Option &outerPut,
        const Option &innerPut,
        const Option &innerCall,
        const Option &outerCall,
        double priceToBuy) const;

    PairContext m_context;
    bool m_isButterfly;
};

std::optional<double> CondorEvaluator::priceToBuy(const ExpirationFacts::Facts &facts,
    const Option &outerPut,
    const Option &innerPut,
    const Option &innerCall,
    const Option &outerCall) const
{
    // The gates are pure, so the cheapest come first: the quotes, the credit or debit, then the strikes.
    const StrategyFilterOption &filter = m_context.filter;
    const bool isShort = m_context.isShort;
    const double outerBidsLessInnerAsks = (outerPut.bid - innerPut.ask) + (outerCall.bid - innerCall.ask);
    const double outerAsksLessInnerBids = (outerPut.ask - innerPut.bid) + (outerCall.ask - innerCall.bid);
    if (outerBidsLessInnerAsks > 0 || outerAsksLessInnerBids > 0)
        return std::nullopt;
    const double priceToBuy = (outerBidsLessInnerAsks + outerAsksLessInnerBids) / 2.0;
    const double premium = std::abs(priceToBuy) * 100.0;
    if (isShort ? premium < filter.minNetCredit : premium > filter.maxNetDebit)
        return std::nullopt;
    const double putWidth = std::abs(innerPut.strike - outerPut.strike);
    const double callWidth = std::abs(outerCall.strike - innerCall.strike);
    if (putWidth != callWidth)
        return std::nullopt;
    if (m_isButterfly ? innerPut.strike != innerCall.strike : innerCall.strike < innerPut.strike)
        return std::nullopt;
    const double price = m_context.prices.quotedMid;
    // An expiration without call strikes has no at-the-money strike: nothing to pair there.
    if (!facts.callAtTheMoney || !OptionChain::isAroundNeutralSpread(innerPut, innerCall, *facts.callAtTheMoney, price))
        return std::nullopt;
    return priceToBuy;
}

IronCondorChecks CondorEvaluator::marginAndWings(const Option &outerPut,
    const Option &innerPut,
    const Option &innerCall,
    const Option &outerCall,
    double priceToBuy) const
{
    const StrategyFilterOption &filter = m_context.filter;
    const bool isShort = m_context.isShort;
    const double premium = std::abs(priceToBuy) * 100.0;
    const double putWidth = std::abs(innerPut.strike - outerPut.strike);
    const double callWidth = std::abs(outerCall.strike - innerCall.strike);

    IronCondorChecks checks;
    checks.priceToBuy = priceToBuy;
    checks.marginReq = std::max(callWidth, putWidth) * 100.0;
    checks.marginOk = isShort ? checks.marginReq <= filter.maxMargin : premium <= filter.maxNetDebit;
    checks.marginToReturn = premium / checks.marginReq * 100.0;
    checks.marginToReturnOk = !isShort || checks.marginToReturn >= filter.minMarginToReturnPercentage;
    checks.wingsSafe = wingSafe(innerPut, outerPut, true) && wingSafe(innerCall, outerCall, false);
    return checks;
}

bool CondorEvaluator::wingSafe(const Option &inner, const Option &outer, bool put) const
{
    const double price = m_context.prices.quotedMid;
    const double reference = m_context.prices.reference;
    if (m_context.isShort) {
        // A butterfly sells one at-the-money strike on both sides, which can never lie 2 % from the price:
        // its safety is in the bought wings.
        const double safeStrike = m_isButterfly ? outer.strike : inner.strike;
        return put ? safeStrike < 0.98 * reference : safeStrike > 1.02 * reference;
    }
    return put ? outer.strike > (0.98 * reference + price) / 2.0 : outer.strike < (1.02 * reference + price) / 2.0;
}

bool CondorEvaluator::sideMayBeOk(const Option &inner, const Option &outer, double width, bool put) const
{
    // The margin is the wider side's width, and both sides of a candidate are equally wide.
    return wingSafe(inner, outer, put) && (!m_context.isShort || width * 100.0 <= m_context.filter.maxMargin);
}

IronCondorChecks CondorEvaluator::checks(const ExpirationFacts::Facts &facts,
    const Option &outerPut,
    const Option &innerPut,
    const Option &innerCall,
    const Option &outerCall,
    double priceToBuy) const
{
    const double price = m_context.prices.quotedMid;
    IronCondorChecks checks = marginAndWings(outerPut, innerPut, innerCall, outerCall, priceToBuy);
    // The price-move test: the nearer inner strike's distance from the price, as the percentile of a move
    // that far within the days left (the chance of the price getting there for a short structure, 100
    // less that for a long one), passes at most at the filter's percentile. Shown only in the checklist.
    const double nearerInnerDistance = std::min(innerCall.strike / price - 1.0, price / innerPut.strike - 1.0);
    checks.percentileOk = movePercentile(m_context.company, facts.daysLeft, nearerInnerDistance, m_context.isShort)
        <= m_context.filter.maxPriceMovePercentile;
    addExpectedRange(facts, outerPut, innerPut, innerCall, outerCall, checks);
    return checks;
}

void CondorEvaluator::addExpectedRange(const ExpirationFacts::Facts &facts,
    const Option &outerPut,
    const Option &innerPut,
    const Option &innerCall,
    const Option &outerCall,
    IronCondorChecks &checks) const
{
    const Option *legs[] = { &outerPut, &innerPut, &innerCall, &outerCall };
    const PriceRange expected = m_context.expectedRange(legs, facts.daysLeft);
    checks.expectedMoveDown = expected.down;
    checks.expectedMoveUp = expected.up;
    checks.breakEvenUp = innerCall.strike + std::abs(checks.priceToBuy);
    checks.breakEvenDown = innerPut.strike - std::abs(checks.priceToBuy);
    checks.expectedPriceAboveBreakeven = m_context.isShort
        ? checks.breakEvenDown < checks.expectedMoveDown && checks.breakEvenUp > checks.expectedMoveUp
        : checks.breakEvenDown > checks.expectedMoveDown && checks.breakEvenUp < checks.expectedMoveUp;
    checks.allOk = checks.marginOk && checks.marginToReturnOk && checks.wingsSafe && checks.expectedPriceAboveBreakeven;
}

bool CondorEvaluator::isOk(const ExpirationFacts::Facts &facts,
    const Option &outerPut,
    const Option &innerPut,
    const Option &innerCall,
    const Option &outerCall,
    double priceToBuy) const
{
    IronCondorChecks checks = marginAndWings(outerPut, innerPut, innerCall, outerCall, priceToBuy);
    if (!checks.marginOk || !checks.marginToReturnOk || !checks.wingsSafe)
        return false;
    addExpectedRange(facts, outerPut, innerPut, innerCall, outerCall, checks);
    return checks.allOk;
}

// One spread of a side: the inner option (nearer the price) and the outer one, `width` apart.
struct Spread {
    const Option *inner;
    const Option *outer;
    double width;
};

// The options of one side that the structure may use, in chain order.
struct SideOptions {
    std::vector<const Option *> options;
    // The strikes never descend and none is NaN: the options of a strike range then form one stretch.
    bool ascending = true;

    explicit SideOptions(std::vector<const Option *> kept)
        : options(std::move(kept))
    {
        for (size_t i = 0; i < options.size(); ++i) {
            const double strike = options[i]->strike;
            if (std::isnan(strike) || (i > 0 && strike < options[i - 1]->strike))
                ascending = false;
        }
    }
};

// What makes a pair of a side a spread: on the structure's side of the price, and a width within the
// filter's bounds. A width of 0 (or less) makes no spread: its margin would be nothing and its figures
// divisions by zero.
class SpreadRule
{
public:
    SpreadRule(bool puts, bool nearThePrice, double price, const StrategyFilterOption &filterOptions)
        : m_puts(puts)
        , m_nearThePrice(nearThePrice)
        , m_price(price)
        , m_minSpread(filterOptions.minSpread)
        , m_maxSpread(filterOptions.maxSpread)
    {
    }

    double width(const Option &inner, const Option &outer) const
    {
        return m_puts ? inner.strike - outer.strike : outer.strike - inner.strike;
    }
    bool wideEnough(double width) const { return width > 0.0 && m_minSpread <= width; }
    bool narrowEnough(double width) const { return width <= m_maxSpread; }
    // Short structures and butterflies need a strike beyond the price; a long condor keeps both strikes
    // on the side's own side of it.
    bool onItsSide(const Option &inner, const Option &outer) const
    {
        const double low = std::min(inner.strike, outer.strike);
        const double high = std::max(inner.strike, outer.strike);
        return m_puts ? (m_nearThePrice ? low < m_price : high <= m_price)
                      : (m_nearThePrice ? high > m_price : low >= m_price);
    }

    // Visits the spreads with this inner option, outer options in chain order. While the strikes ascend the
    // width moves one way along the side, so the outer options of allowed widths are one stretch, found by
    // binary search; otherwise every option is tried.
    template <typename Visit> void forEachSpread(const SideOptions &side, const Option &inner, Visit &&visit) const
    {
        auto first = side.options.begin();
        auto last = side.options.end();
        if (side.ascending) {
            // Puts widen towards the lower strikes, calls towards the higher ones.
            const auto tooWide = [&](const Option *outer) { return !narrowEnough(width(inner, *outer)); };
            const auto wideEnoughAt = [&](const Option *outer) { return wideEnough(width(inner, *outer)); };
            if (m_puts) {
                first = std::partition_point(first, last, tooWide);
                last = std::partition_point(first, last, wideEnoughAt);
            } else {
                first = std::partition_point(first, last, [&](const Option *outer) { return !wideEnoughAt(outer); });
                last = std::partition_point(first, last, [&](const Option *outer) { return !tooWide(outer); });
            }
        }
        for (auto it = first; it != last; ++it) {
            const Option &outer = **it;
            const double spreadWidth = width(inner, outer);
            if (wideEnough(spreadWidth) && narrowEnough(spreadWidth) && onItsSide(inner, outer))
                visit(Spread { &inner, &outer, spreadWidth });
        }
    }

private:
    bool m_puts;
    bool m_nearThePrice;
    double m_price;
    double m_minSpread;
    double m_maxSpread;
};

std::vector<const Option *> withinBand(std::span<const Option> options, double lower, double upper)
{
    std::vector<const Option *> kept;
    for (const Option &option : options) {
        if (lower <= option.strike && option.strike <= upper)
            kept.push_back(&option);
    }
    return kept;
}

// A call spread pairs with the put spreads of its width (and, for a butterfly, of its inner strike).
struct PairingKey {
    double width;
    double innerStrike;

    friend bool operator<(const PairingKey &a, const PairingKey &b)
    {
        return a.width < b.width || (a.width == b.width && a.innerStrike < b.innerStrike);
    }
};

// The put spreads of one expiration in one array, sorted by pairing key and, within a key, in the order
// of the side's own loops (inner option, then outer option), so that the partners of a call spread are
// one stretch found by binary search.
class PutSpreads
{
public:
    // Holds the spreads that `wanted` accepts.
    template <typename Wanted>
    PutSpreads(const SideOptions &puts, const SpreadRule &rule, bool butterfly, Wanted &&wanted)
        : m_butterfly(butterfly)
    {
        for (const Option *inner : puts.options) {
            rule.forEachSpread(puts, *inner, [&](const Spread &spread) {
                if (wanted(spread))
                    m_spreads.push_back(spread);
            });
        }
        // Widths are above 0 and strikes are numbers here, so the keys order strictly.
        std::stable_sort(m_spreads.begin(), m_spreads.end(), [this](const Spread &a, const Spread &b) {
            return keyOf(a) < keyOf(b);
        });
    }

    bool empty() const { return m_spreads.empty(); }

    std::span<const Spread> partnersOf(const Spread &callSpread) const
    {
        const PairingKey key = keyOf(callSpread);
        const auto first
            = std::lower_bound(m_spreads.begin(), m_spreads.end(), key, [this](const Spread &s, const PairingKey &k) {
                  return keyOf(s) < k;
              });
        const auto last = std::upper_bound(
            first, m_spreads.end(), key, [this](const PairingKey &k, const Spread &s) { return k < keyOf(s); });
        return { first, last };
    }

private:
    PairingKey keyOf(const Spread &spread) const { return { spread.width, m_butterfly ? spread.inner->strike : 0.0 }; }

    bool m_butterfly;
    std::vector<Spread> m_spreads;
};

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
    const double width = std::max(putWidth, callWidth);
    figures.profitToDebitRatio = entryPrice / (width - entryPrice);
    // A short structure keeps its credit at most and pays the width less it at worst; a long one the reverse.
    figures.maxProfit = isShort ? entryPrice : width - entryPrice;
    figures.maxLoss = isShort ? width - entryPrice : entryPrice;
    const double price = expiration.prices.quotedMid;
    figures.premiumToUnderlyingRatio = price == 0.0 ? 0.0 : entryPrice / price;
    return figures;
}

std::array<CandidateLeg, 4> legsOf(bool isShort, const Spread &putSpread, const Spread &callSpread)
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

// The trade of a condor or butterfly with the stamp's identity.
Trade condorTrade(const Strategy &strategy,
    const OptionChain &chain,
    const NeutralExpiration &expiration,
    const Spread &putSpread,
    const Spread &callSpread,
    const IronCondorChecks &checks,
    const CandidateStamp &stamp)
{
    const bool isShort = strategy.isShort();
    return neutralCandidate(strategy,
        stamp,
        legsOf(isShort, putSpread, callSpread),
        figuresOf(chain, expiration, isShort, putSpread, callSpread, checks));
}

// The candidates of a generator call that keeps them all (thousands of one expiration under loose filters),
// each held as its spreads, its facts and its sequence number: its checks, figures and trade are worked out
// only when asked for, from the same inputs, so the trade is the one built at once.
class KeptCondors final : public CandidateSource
{
public:
    KeptCondors(const Strategy &strategy,
        const OptionChain &chain,
        const StrategyFilterOption &filterOptions,
        const NeutralExpiration &expiration)
        : m_strategy(strategy)
        , m_chain(chain)
        , m_filter(filterOptions)
        , m_expiration(expiration)
        , m_made(Clock::now())
    {
    }

    // The new entry's number.
    size_t add(
        const ExpirationFacts::Facts &facts, const Spread &putSpread, const Spread &callSpread, uint64_t sequence)
    {
        // The facts change with the inner call's expiration only, which is one for a whole call as a rule.
        if (m_facts.empty() || m_facts.back().expiration != facts.expiration)
            m_facts.push_back(facts);
        m_entries.push_back({ putSpread, callSpread, sequence, m_facts.size() - 1 });
        return m_entries.size() - 1;
    }

    Trade build(size_t entry) const override
    {
        const Entry &kept = m_entries[entry];
        const CondorEvaluator evaluator(m_chain, m_strategy, m_filter);
        const Spread &put = kept.putSpread;
        const Spread &call = kept.callSpread;
        // Kept after passing the gates, which are pure: they pass again.
        const auto checks = evaluator.evaluate(m_facts[kept.facts], *put.outer, *put.inner, *call.inner, *call.outer);
        return condorTrade(
            m_strategy, m_chain, m_expiration, put, call, *checks, CandidateStamp(m_strategy, m_made, kept.sequence));
    }

private:
    struct Entry {
        Spread putSpread;
        Spread callSpread;
        uint64_t sequence;
        size_t facts; // in m_facts
    };

    const Strategy &m_strategy;
    const OptionChain &m_chain;
    StrategyFilterOption m_filter;
    NeutralExpiration m_expiration;
    DateTime m_made;
    std::vector<ExpirationFacts::Facts> m_facts;
    std::vector<Entry> m_entries;
};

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
    CondorEvaluator evaluator(chain, strategy, filterOptions);
    return evaluator.evaluate(evaluator.factsOf(innerCall), outerPut, innerPut, innerCall, outerCall);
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
    const SideOptions puts(butterfly ? withinBand(expiration->puts, lower, upper)
                                     : bandOptions(expiration->puts, true, band, filterOptions));
    const SideOptions calls(butterfly ? withinBand(expiration->calls, lower, upper)
                                      : bandOptions(expiration->calls, false, band, filterOptions));

    const bool nearThePrice = isShort || butterfly;
    CondorEvaluator evaluator(chain, strategy, filterOptions);
    // Once five are kept only an OK candidate can join them, and a spread that fails its own side's checks
    // makes none: skipping such spreads keeps a kind without OK candidates about as fast as one that settles.
    const auto onlyOk = [&] { return !collector.wouldRank(0.0, false); };
    const bool onlyOkFromStart = onlyOk();
    const PutSpreads putSpreads(
        puts, SpreadRule(true, nearThePrice, price, filterOptions), butterfly, [&](const Spread &spread) {
            return !onlyOkFromStart || evaluator.sideMayBeOk(*spread.inner, *spread.outer, spread.width, true);
        });
    if (putSpreads.empty())
        return;
    const SpreadRule callRule(false, nearThePrice, price, filterOptions);
    // A call that keeps every candidate keeps each as an entry of one source, built when asked for.
    std::shared_ptr<const CandidateSource> keptSource;
    KeptCondors *kept = nullptr;
    // Call spreads in the order of the side's loops, each with its put spreads in theirs.
    for (const Option *innerCall : calls.options) {
        const ExpirationFacts::Facts &facts = evaluator.factsOf(*innerCall);
        bool settled = false;
        callRule.forEachSpread(calls, *innerCall, [&](const Spread &callSpread) {
            if (settled)
                return;
            if (onlyOk() && !evaluator.sideMayBeOk(*callSpread.inner, *callSpread.outer, callSpread.width, false))
                return;
            for (const Spread &putSpread : putSpreads.partnersOf(callSpread)) {
                if (onlyOk() && !evaluator.sideMayBeOk(*putSpread.inner, *putSpread.outer, putSpread.width, true))
                    continue;
                const auto priceToBuy = evaluator.priceToBuy(
                    facts, *putSpread.outer, *putSpread.inner, *callSpread.inner, *callSpread.outer);
                if (!priceToBuy)
                    continue;
                if (collector.keepsAll()) {
                    if (!kept) {
                        auto source = std::make_shared<KeptCondors>(strategy, chain, filterOptions, *expiration);
                        kept = source.get();
                        keptSource = std::move(source);
                    }
                    collector.keep(keptSource, kept->add(facts, putSpread, callSpread, collector.nextSequence()));
                    continue;
                }
                // Whether it passes its checks ranks the candidate (the OK ones first); one that cannot make
                // the five is not offered, and the trade is built only when it is kept.
                const bool isOk = evaluator.isOk(
                    facts, *putSpread.outer, *putSpread.inner, *callSpread.inner, *callSpread.outer, *priceToBuy);
                if (!collector.wouldRank(0.0, isOk))
                    continue;
                const std::array<CandidateLeg, 4> legs = legsOf(isShort, putSpread, callSpread);
                collector.offer(CandidateAssembly::key(legs, std::abs(*priceToBuy)), 0.0, isOk, [&] {
                    const IronCondorChecks checks = evaluator.checks(
                        facts, *putSpread.outer, *putSpread.inner, *callSpread.inner, *callSpread.outer, *priceToBuy);
                    return condorTrade(strategy,
                        chain,
                        *expiration,
                        putSpread,
                        callSpread,
                        checks,
                        CandidateStamp(strategy, collector));
                });
                if (collector.isSettled()) {
                    settled = true;
                    return;
                }
            }
        });
        if (settled)
            return;
    }
}

std::vector<DisplayRow> ironCondorButterflyStats(DisplayRow entryRow, bool isShort, const Trade &trade)
{
    std::vector<DisplayRow> rows {
        std::move(entryRow),
        { QStringLiteral("💰 Potential Profit"), dollars(trade.forPosition(trade.potentialProfit())) },
        { QStringLiteral("📉 Potential Loss"), dollars(trade.forPosition(trade.potentialLoss())) },
        NeutralRows::breakEvens(trade),
        NeutralRows::priceRange(isShort, trade),
        NeutralRows::percentileRange(trade),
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
