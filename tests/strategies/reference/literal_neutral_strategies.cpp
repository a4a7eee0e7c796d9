/*
 * Builds neutral multi-leg candidates: iron condors and butterflies, or strangles and straddles,
 * chosen by the strategy's id. For a single expiration, each family first filters the chain's puts
 * and calls by a price band, the at-the-money strike and a delta window. It then pairs them,
 * checks each pair in a *MainValues function, and turns the survivors into a Trade in a *Trade
 * function. A CandidateCollector threaded through the whole search gives every candidate its own
 * stamp. findTrades walks every expiration within the strategy's day bounds, drops duplicates of
 * earlier kept trades, puts OK trades first and then sorts by rating, and keeps five.
 */
#include "strategies/reference/literal_neutral_strategies.h"

#include "app/models/trading/strategy/candidate_collector.h"
#include "app/services/trading/option_service.h"
#include "app/strategies/shared/candidate_assembly.h"
#include "app/strategies/shared/underlying_prices.h"
#include "app/utils/company_technical_indicators.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace LiteralNeutral
{
namespace
{

// The quoted mid, or 0 without one. This is the S used by the band, ratio and distance arithmetic.
double quotedMid(const Company &company)
{
    return company.currentMid.value_or(0.0);
}

// This prefers the mid, falls back to the current price, and ends at 0. It is the Q that the
// wing-safety checks are measured against.
double referencePrice(const Company &company)
{
    return company.currentMid ? *company.currentMid : company.currentPrice.value_or(0.0);
}

// Nearest to the price; a tie (or an incomparable distance) goes to the later strike.
double atTheMoney(std::span<const double> strikes, double price)
{
    // The strikes must not be empty; every caller checks for that before calling.
    double closest = strikes[0];
    for (size_t i = 1; i < strikes.size(); ++i) {
        // The negated comparison hands ties and NaN distances to the later strike. For strikes
        // {95, 105} at a price of 100, both sit 5 away, so 105 is chosen.
        if (!(std::abs(closest - price) < std::abs(strikes[i] - price)))
            closest = strikes[i];
    }
    return closest;
}

// The mean implied volatility of the legs that have one (above 0 and finite); none without any.
std::optional<double> meanVolatility(std::initializer_list<const Option *> legs)
{
    double sum = 0;
    int count = 0;
    for (const Option *leg : legs) {
        // A volatility of 0, or one that is not finite, counts as missing.
        if (std::isfinite(leg->iv) && leg->iv > 0) {
            sum += leg->iv;
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    return sum / count;
}

bool idIs(const Strategy &strategy, const char *first, const char *second)
{
    // A strategy without an id compares as an empty string and so matches neither name.
    const QString id = strategy.id().value_or(QString());
    return id == QLatin1String(first) || id == QLatin1String(second);
}

double movePercentile(const Company &company, int64_t days, double distance, bool isShort)
{
    // The target is the reference price moved up by the distance; for example, a price of 100 with
    // a distance of 0.1 gives 110.
    const double chance = CompanyTechnicalIndicators::priceJumpPercentileFor(
        company, int(days), referencePrice(company) * (1.0 + distance));
    // A short strategy takes the chance itself in percent, while a long one takes its complement.
    // The result is truncated toward zero, so 37.9 becomes 37.
    return std::trunc(isShort ? 100.0 * chance : 100.0 - 100.0 * chance);
}

double targetPercentile(const Company &company, int64_t days, double target, bool isShort)
{
    // This is like movePercentile, but the target price is given directly and the result is not
    // truncated.
    const double chance = CompanyTechnicalIndicators::priceJumpPercentileFor(company, int(days), target);
    return isShort ? 100.0 * chance : 100.0 - 100.0 * chance;
}

TradeLegV2 leg(const CandidateStamp &stamp, const char *role, LegAction action, const Option &option)
{
    // The role's suffix picks the side: "short_put" and "long_put" give PUT, and any other role
    // gives CALL. The role also names the leg in its stamped id.
    const bool put = std::string(role).ends_with("put");
    TradeLegV2 leg = CandidateAssembly::leg(action, put ? QStringLiteral("PUT") : QStringLiteral("CALL"), option);
    leg.id = stamp.legId(QString::fromLatin1(role));
    return leg;
}

// ---- Iron condors and butterflies ----

struct CondorValues {
    // Every rejection returns a default-constructed value, so skip stays true; only a fully
    // checked spread clears it.
    bool skip = true;
    bool allOk = false;
    double priceToBuy = 0;
    double marginReq = 0;
    double marginToReturn = 0;
    bool marginOk = false;
    bool marginToReturnOk = false;
    bool wingsSafe = false;
    bool percentileOk = false;
    bool expectedPriceAboveBreakeven = false;
    double expectedMoveDown = 0;
    double expectedMoveUp = 0;
    double breakEvenUp = 0;
    double breakEvenDown = 0;
};

CondorValues condorMainValues(const OptionChain &chain,
    const Strategy &strategy,
    const Option &outerPut,
    const Option &innerPut,
    const Option &innerCall,
    const Option &outerCall,
    const StrategyFilterOption &filter)
{
    const Company &company = chain.company;
    const double S = quotedMid(company);
    const double Q = referencePrice(company);
    const bool butterfly = idIs(strategy, "SHORT_BUTTERFLY", "LONG_BUTTERFLY");
    const bool isShort = strategy.isShort();

    // The put and call widths must be exactly equal. Any difference, or a NaN strike, rejects the
    // spread.
    const double putWidth = std::abs(innerPut.strike - outerPut.strike);
    const double callWidth = std::abs(outerCall.strike - innerCall.strike);
    if (!(putWidth == callWidth))
        return {};
    // The at-the-money strike comes from the call strikes of the inner call's expiration, measured
    // against the quoted mid.
    const auto callStrikes = chain.strikesForExpirationAndSide(innerCall.expiration, u"call");
    if (callStrikes.empty())
        return {};
    const double atm = atTheMoney(callStrikes, S);
    if (!OptionChain::isAroundNeutralSpread(innerPut, innerCall, atm, S))
        return {};
    // A butterfly needs both inner legs on one strike. A condor needs the inner call at or above
    // the inner put.
    if (butterfly) {
        if (!(innerPut.strike == innerCall.strike))
            return {};
    } else if (innerCall.strike < innerPut.strike) {
        return {};
    }
    // o prices the spread by selling the outer legs at their bid and buying the inner legs at
    // their ask; t does the reverse. Both must be ≤ 0. For example, inner legs at 2.0/2.2 and
    // outer legs at 0.8/1.0 give o = −2.8 and t = −2.0.
    const double o = (outerPut.bid - innerPut.ask) + (outerCall.bid - innerCall.ask);
    const double t = (outerPut.ask - innerPut.bid) + (outerCall.ask - innerCall.bid);
    if (o > 0 || t > 0)
        return {};
    // u is the midpoint, −2.4 in that example, and v is its size per contract, 240.
    const double u = (o + t) / 2;
    const double v = std::abs(u) * 100;
    // A short spread needs at least minNetCredit. A long one is rejected when it exceeds
    // maxNetDebit.
    if (isShort && v < filter.minNetCredit)
        return {};
    if (!isShort && v > filter.maxNetDebit)
        return {};

    CondorValues values;
    values.skip = false;
    values.priceToBuy = u;
    // The margin is the wider width per contract; for example, a width of 5 gives 500, and 240 /
    // 500 × 100 gives a 48 % return.
    const double K = std::max(callWidth, putWidth) * 100;
    values.marginReq = K;
    // For a long spread this repeats the debit cap that already passed above, so it always holds.
    // A long spread also always passes the return check.
    values.marginOk = isShort ? K <= filter.maxMargin : v <= filter.maxNetDebit;
    values.marginToReturn = v / K * 100;
    values.marginToReturnOk = !isShort ? true : values.marginToReturn >= filter.minMarginToReturnPercentage;
    // This takes the nearer of the two inner strikes as a relative distance. With S 100, a K110
    // call gives 0.1 and a K95 put gives 100 / 95 − 1 ≈ 0.053, so the distance is 0.053.
    const double distance = std::min(innerCall.strike / S - 1, S / innerPut.strike - 1);
    const int64_t days = OptionChain::daysToExpiration(innerCall.expiration);
    values.percentileOk = movePercentile(company, days, distance, isShort) <= filter.maxPriceMovePercentile;
    // The range uses the mean volatility of all four legs. When no leg has a usable one, nullopt
    // is passed instead.
    const PriceRange expected = expectedPriceRange(UnderlyingPrices::of(company),
        filter.maxPriceMovePercentile,
        meanVolatility({ &outerPut, &innerPut, &innerCall, &outerCall }),
        days);
    values.expectedMoveDown = expected.down;
    values.expectedMoveUp = expected.up;
    // Breakevens sit |u| outside the inner strikes: 110 + 2.4 = 112.4 and 95 − 2.4 = 92.6.
    values.breakEvenUp = innerCall.strike + std::abs(u);
    values.breakEvenDown = innerPut.strike - std::abs(u);
    if (isShort) {
        // A butterfly's inner strikes are one at-the-money strike: its wings are the outer legs.
        const Option &safePut = butterfly ? outerPut : innerPut;
        const Option &safeCall = butterfly ? outerCall : innerCall;
        // A short spread needs its protected strikes more than 2 % outside Q. With Q at 100, the
        // put must be below 98 and the call above 102.
        values.wingsSafe = safePut.strike < 0.98 * Q && safeCall.strike > 1.02 * Q;
        values.expectedPriceAboveBreakeven
            = values.breakEvenDown < values.expectedMoveDown && values.breakEvenUp > values.expectedMoveUp;
    } else {
        // A long spread needs its outer strikes inside the midpoints between S and Q ± 2 %. With Q
        // = S = 100, that means the put above 99 and the call below 101. Its breakevens must lie
        // inside the expected range.
        values.wingsSafe = outerPut.strike > (0.98 * Q + S) / 2 && outerCall.strike < (1.02 * Q + S) / 2;
        values.expectedPriceAboveBreakeven
            = values.breakEvenDown > values.expectedMoveDown && values.breakEvenUp < values.expectedMoveUp;
    }
    values.allOk = values.marginOk && values.marginToReturnOk && values.wingsSafe && values.expectedPriceAboveBreakeven;
    return values;
}

using SpreadMap = std::map<std::string, const Option *>;

Trade condorTrade(const Strategy &strategy,
    const OptionChain &chain,
    int64_t E,
    int64_t days,
    const SpreadMap &putSpread,
    const SpreadMap &callSpread,
    const CondorValues &values,
    CandidateCollector &sequence)
{
    // Every spread map is built with both "short" and "long" keys, so these lookups find their
    // entries.
    const Option &outerPut = *putSpread.at("long");
    const Option &innerPut = *putSpread.at("short");
    const Option &innerCall = *callSpread.at("short");
    const Option &outerCall = *callSpread.at("long");
    const bool isShort = strategy.isShort();
    // This makes one stamp per candidate; the trade id and every leg id come from it and the
    // shared collector.
    const CandidateStamp stamp(strategy, sequence);
    QList<TradeLegV2> legs;
    // A short spread sells the inner legs and buys the outer ones, and a long spread does the
    // reverse. The role names follow the action, not the strike position.
    if (isShort) {
        legs.push_back(leg(stamp, "short_put", LegAction::SELL, innerPut));
        legs.push_back(leg(stamp, "short_call", LegAction::SELL, innerCall));
        legs.push_back(leg(stamp, "long_put", LegAction::BUY, outerPut));
        legs.push_back(leg(stamp, "long_call", LegAction::BUY, outerCall));
    } else {
        legs.push_back(leg(stamp, "long_put", LegAction::BUY, innerPut));
        legs.push_back(leg(stamp, "long_call", LegAction::BUY, innerCall));
        legs.push_back(leg(stamp, "short_put", LegAction::SELL, outerPut));
        legs.push_back(leg(stamp, "short_call", LegAction::SELL, outerCall));
    }
    const double u = std::abs(values.priceToBuy);
    const double putWidth = std::abs(innerPut.strike - outerPut.strike);
    const double callWidth = std::abs(outerCall.strike - innerCall.strike);
    double probability = 0;
    if (isShort) {
        // For a short spread, the chance is 100 minus the credit's share of the narrower width;
        // for example, 2.4 on a width of 5 gives 52.
        probability = 100 - u / std::min(putWidth, callWidth) * 100;
    } else {
        // For a long spread, this finds the options nearest each breakeven and takes the one with
        // the smaller absolute delta; a tie goes to the put. If neither is found, the chance is 0.
        const Option *put = chain.closestOptionToPrice(u"put", E, values.breakEvenDown);
        const Option *call = chain.closestOptionToPrice(u"call", E, values.breakEvenUp);
        const double putDelta = put ? std::abs(put->delta) : 0;
        const double callDelta = call ? std::abs(call->delta) : 0;
        const Option *taken = callDelta < putDelta ? call : put;
        probability = taken ? 100 - 100 * std::abs(taken->delta) : 0;
    }
    Trade trade = stamp.apply(CandidateAssembly::draft(strategy, TradeType::MULTI_LEG, legs, u, probability));
    trade.breakEvenPrices = QList<double> { values.breakEvenDown, values.breakEvenUp };
    // The single breakeven is the midpoint of the two; 92.6 and 112.4 give 102.5.
    trade.breakEvenPrice = (values.breakEvenDown + values.breakEvenUp) / 2;
    trade.isOK = values.allOk;
    trade.expectedMoveUp = values.expectedMoveUp;
    trade.expectedMoveDown = values.expectedMoveDown;
    trade.targetPriceMovePercentileDown = targetPercentile(chain.company, days, values.breakEvenDown, isShort);
    trade.targetPriceMovePercentileUp = targetPercentile(chain.company, days, values.breakEvenUp, isShort);
    trade.marginRequirement = values.marginReq;
    trade.marginToPremiumRatio = values.marginToReturn;
    // This divides the per-share amount by the wider width less it; for example, 2.4 / (5 − 2.4) ≈
    // 0.92.
    trade.profitToDebitRatio = u / (std::max(putWidth, callWidth) - u);
    const double S = quotedMid(chain.company);
    // A zero quoted mid gives a ratio of 0 instead of dividing by it.
    trade.premiumToUnderlyingRatio = S == 0 ? 0 : u / S;
    // Per share: the credit and the width less it, or the reverse for a debit.
    trade.maxProfit = isShort ? u : std::max(putWidth, callWidth) - u;
    trade.maxLoss = isShort ? std::max(putWidth, callWidth) - u : u;
    return trade;
}

std::vector<Trade> condorTrades(const Strategy &strategy,
    const OptionChain &chain,
    const Option &option,
    const StrategyFilterOption &filter,
    CandidateCollector &sequence)
{
    // Only the given option's expiration is searched; the option serves for nothing else.
    const int64_t E = option.expiration;
    const int64_t days = OptionChain::daysToExpiration(E);
    const double S = quotedMid(chain.company);
    // This is the safety band around S; for example, S 100 with a share of 0.1 gives 90 to 110.
    const double lower = S - S * filter.minSafetyPercentage;
    const double upper = S + S * filter.minSafetyPercentage;
    const auto putStrikes = chain.strikesForExpirationAndSide(E, u"put");
    const auto callStrikes = chain.strikesForExpirationAndSide(E, u"call");
    if (putStrikes.empty() || callStrikes.empty())
        return {};
    const double putAtm = atTheMoney(putStrikes, S);
    const double callAtm = atTheMoney(callStrikes, S);
    const bool butterfly = idIs(strategy, "SHORT_BUTTERFLY", "LONG_BUTTERFLY");

    std::vector<const Option *> puts;
    for (const Option &o : chain.optionsForExpirationAndSide(E, u"put")) {
        const double d = std::abs(o.delta);
        const bool window = filter.minDeltaPut <= d && d <= filter.maxDeltaPut;
        bool keep = false;
        // A butterfly keeps strikes inside the band. Other spreads keep puts at or below both the
        // band's low end and the at-the-money put. The delta window is applied when checkByDelta
        // is set, and the band is dropped when only checkByDelta is set.
        if (butterfly)
            keep = lower <= o.strike && o.strike <= upper;
        else if (filter.checkByDelta && filter.checkByPrice)
            keep = o.strike <= lower && o.strike <= putAtm && window;
        else if (filter.checkByDelta)
            keep = o.strike <= putAtm && window;
        else
            keep = o.strike <= lower && o.strike <= putAtm;
        if (keep)
            puts.push_back(&o);
    }
    std::vector<const Option *> calls;
    for (const Option &o : chain.optionsForExpirationAndSide(E, u"call")) {
        const double d = std::abs(o.delta);
        const bool window = filter.minDeltaCall <= d && d <= filter.maxDeltaCall;
        bool keep = false;
        // Calls mirror the puts: at or above both the band's top and the at-the-money call.
        if (butterfly)
            keep = lower <= o.strike && o.strike <= upper;
        else if (filter.checkByDelta && filter.checkByPrice)
            keep = o.strike >= upper && o.strike >= callAtm && window;
        else if (filter.checkByDelta)
            keep = o.strike >= callAtm && window;
        else
            keep = o.strike >= upper && o.strike >= callAtm;
        if (keep)
            calls.push_back(&o);
    }

    // A long condor needs both put strikes at or below S, and both call strikes at or above it.
    // Other spreads only need one strike on that side.
    const bool longCondor = !strategy.isShort() && !butterfly;
    std::vector<SpreadMap> putSpreads;
    for (const Option *a : puts) {
        for (const Option *b : puts) {
            const bool sideOk = longCondor ? std::max(a->strike, b->strike) <= S : std::min(a->strike, b->strike) < S;
            // Every ordered pair is tried, and a positive width keeps a single orientation. For
            // puts, a is the higher strike, sold in a short spread. The width must lie within
            // [minSpread, maxSpread].
            const double width = a->strike - b->strike;
            if (sideOk && filter.minSpread <= width && width <= filter.maxSpread && width > 0)
                putSpreads.push_back({ { "short", a }, { "long", b } });
        }
    }
    std::vector<SpreadMap> callSpreads;
    for (const Option *a : calls) {
        for (const Option *b : calls) {
            const bool sideOk = longCondor ? std::min(a->strike, b->strike) >= S : std::max(a->strike, b->strike) > S;
            // For calls the width is b − a, so the "long" call b sits above the "short" call a.
            const double width = b->strike - a->strike;
            if (sideOk && filter.minSpread <= width && width <= filter.maxSpread && width > 0)
                callSpreads.push_back({ { "short", a }, { "long", b } });
        }
    }

    std::vector<Trade> trades;
    // Each call spread is tried against each put spread, and results come out in that nesting
    // order. Mismatched widths are rejected inside condorMainValues.
    for (const SpreadMap &callSpread : callSpreads) {
        for (const SpreadMap &putSpread : putSpreads) {
            const CondorValues values = condorMainValues(chain,
                strategy,
                *putSpread.at("long"),
                *putSpread.at("short"),
                *callSpread.at("short"),
                *callSpread.at("long"),
                filter);
            if (values.skip)
                continue;
            // The shared collector keeps numbering across all candidates of the search.
            trades.push_back(condorTrade(strategy, chain, E, days, putSpread, callSpread, values, sequence));
        }
    }
    return trades;
}

// ---- Strangles and straddles ----

struct StrangleValues {
    bool skip = true;
    double priceToBuy = 0;
    bool allOk = false;
    double marginReq = 0;
    double marginToReturn = 0;
    double expectedMoveDown = 0;
    double expectedMoveUp = 0;
    double breakEvenUp = 0;
    double breakEvenDown = 0;
};

StrangleValues strangleMainValues(const OptionChain &chain,
    const Strategy &strategy,
    const Option &put,
    const Option &call,
    const StrategyFilterOption &filter)
{
    const Company &company = chain.company;
    const double S = quotedMid(company);
    const double Q = referencePrice(company);
    const bool straddle = idIs(strategy, "SHORT_STRADDLE", "LONG_STRADDLE");
    const bool isShort = strategy.isShort();

    // The days left and the at-the-money strike are taken at the put's expiration.
    const int64_t days = OptionChain::daysToExpiration(put.expiration);
    const auto callStrikes = chain.strikesForExpirationAndSide(put.expiration, u"call");
    if (callStrikes.empty())
        return {};
    const double atm = atTheMoney(callStrikes, S);
    if (!OptionChain::isAroundNeutralSpread(put, call, atm, S))
        return {};
    // The call may not sit below the put. A straddle needs both legs on one strike.
    if (call.strike < put.strike)
        return {};
    if (straddle && !(put.strike == call.strike))
        return {};
    // A short pair needs positive summed bids and asks. A long pair needs both absolute deltas at
    // or above their minimums, which makes the later delta checks always hold.
    if (isShort) {
        if (put.bid + call.bid <= 0 || put.ask + call.ask <= 0)
            return {};
    } else {
        if (std::abs(put.delta) < filter.minDeltaPut || std::abs(call.delta) < filter.minDeltaCall)
            return {};
    }
    // l is the average of the summed bids and summed asks; for example, a put at 1.9/2.1 and a
    // call at 2.9/3.1 give 5. A short pair stores −5, and any other sign rejects.
    double l = ((put.bid + call.bid) + (put.ask + call.ask)) / 2;
    if (isShort)
        l = -l;
    if ((isShort && l > 0) || (!isShort && l <= 0))
        return {};
    // m is the amount per contract, 500 in that example. The breakevens then sit 5 outside each
    // strike.
    const double m = std::abs(l) * 100;

    StrangleValues values;
    values.skip = false;
    values.priceToBuy = l;
    values.breakEvenDown = put.strike - std::abs(l);
    values.breakEvenUp = call.strike + std::abs(l);
    const PriceRange expected = expectedPriceRange(
        UnderlyingPrices::of(company), filter.maxPriceMovePercentile, meanVolatility({ &put, &call }), days);
    values.expectedMoveDown = expected.down;
    values.expectedMoveUp = expected.up;
    if (!isShort) {
        // The squared strike gap relative to S must stay below minSpreadToPriceRatio; for example,
        // K95/K105 on 100 gives 0.01.
        const double ratio = (call.strike - put.strike) / S;
        const bool spreadOk = ratio * ratio < filter.minSpreadToPriceRatio;
        // The debit cap is maxNetDebitPercentage × S × 100.
        const bool debitOk = m <= filter.maxNetDebitPercentage * S * 100;
        const bool callDeltaOk = std::abs(call.delta) >= filter.minDeltaCall;
        const bool putDeltaOk = std::abs(put.delta) >= filter.minDeltaPut;
        // This takes the larger relative distance to a breakeven, scaled by safePriceMoveMargin.
        // With S 100 and breakevens 90 and 110, that is max(0.1, 100/90 − 1 ≈ 0.111).
        const double d = std::max(std::abs(values.breakEvenUp / S - 1),
                             std::max(S, values.breakEvenDown) / std::min(S, values.breakEvenDown) - 1)
            * filter.safePriceMoveMargin;
        const bool percentileOk = movePercentile(company, days, d, false) < filter.maxPriceMovePercentile;
        const bool expectedOk
            = values.breakEvenDown > values.expectedMoveDown && values.breakEvenUp < values.expectedMoveUp;
        values.allOk = spreadOk && debitOk && callDeltaOk && putDeltaOk && percentileOk && expectedOk;
    } else {
        // A short pair's credit must be strictly above minNetCredit. A strangle's strikes must
        // also lie beyond the midpoints between S and Q ± 2 %, while a straddle skips that test.
        const bool creditOk = m > filter.minNetCredit;
        const bool strikesOk = straddle ? true : call.strike > (1.02 * Q + S) / 2 && put.strike < (0.98 * Q + S) / 2;
        // The margin is the larger leg margin from OptionService plus the other leg's mid × 100.
        // For example, 1500 for the put, 1200 for the call and a call mid of 3 give 1800.
        const double mp = OptionService::instance().calculateMarginRequirement(put);
        const double mc = OptionService::instance().calculateMarginRequirement(call);
        values.marginReq = mp > mc ? mp + call.mid * 100 : mc + put.mid * 100;
        // The cap is maxMarginMultiplier × S. The return on the 1800 of the example is 500 / 1800
        // × 100 ≈ 27.8 %.
        const bool marginOk = values.marginReq <= filter.maxMarginMultiplier * S;
        values.marginToReturn = m / values.marginReq * 100;
        const bool marginToReturnOk = values.marginToReturn >= filter.minMarginToReturnPercentage;
        const bool expectedOk
            = values.breakEvenDown < values.expectedMoveDown && values.breakEvenUp > values.expectedMoveUp;
        values.allOk = creditOk && strikesOk && marginOk && marginToReturnOk && expectedOk;
    }
    return values;
}

Trade strangleTrade(const Strategy &strategy,
    const OptionChain &chain,
    int64_t E,
    int64_t days,
    const Option &put,
    const Option &call,
    const StrangleValues &values,
    CandidateCollector &sequence)
{
    const bool isShort = strategy.isShort();
    const CandidateStamp stamp(strategy, sequence);
    QList<TradeLegV2> legs;
    if (isShort) {
        legs.push_back(leg(stamp, "short_put", LegAction::SELL, put));
        legs.push_back(leg(stamp, "short_call", LegAction::SELL, call));
    } else {
        legs.push_back(leg(stamp, "long_put", LegAction::BUY, put));
        legs.push_back(leg(stamp, "long_call", LegAction::BUY, call));
    }
    // This finds the options nearest each breakeven. A short pair takes the larger absolute delta
    // and a long pair the smaller; ties go to the put. A short pair's chance is 100 − 100|δ| and a
    // long pair's is 100|δ|, or 0 if no option is found.
    const double p = std::abs(values.priceToBuy);
    const double down = put.strike - p;
    const double up = call.strike + p;
    const Option *nearPut = chain.closestOptionToPrice(u"put", E, down);
    const Option *nearCall = chain.closestOptionToPrice(u"call", E, up);
    const double putDelta = nearPut ? std::abs(nearPut->delta) : 0;
    const double callDelta = nearCall ? std::abs(nearCall->delta) : 0;
    const Option *taken
        = isShort ? (callDelta > putDelta ? nearCall : nearPut) : (callDelta < putDelta ? nearCall : nearPut);
    double probability = 0;
    if (taken)
        probability = isShort ? 100 - 100 * std::abs(taken->delta) : 100 * std::abs(taken->delta);

    Trade trade = stamp.apply(CandidateAssembly::draft(strategy, TradeType::MULTI_LEG, legs, p, probability));
    trade.breakEvenPrices = QList<double> { down, up };
    trade.breakEvenPrice = (down + up) / 2;
    trade.isOK = values.allOk;
    trade.expectedMoveUp = values.expectedMoveUp;
    trade.expectedMoveDown = values.expectedMoveDown;
    trade.targetPriceMovePercentileDown = targetPercentile(chain.company, days, down, isShort);
    trade.targetPriceMovePercentileUp = targetPercentile(chain.company, days, up, isShort);
    // Margin and its ratio are filled only for a short pair.
    trade.marginRequirement = isShort ? values.marginReq : 0.0;
    trade.marginToPremiumRatio = isShort ? values.marginToReturn : 0.0;
    trade.profitToDebitRatio = 0.0;
    const double S = quotedMid(chain.company);
    trade.premiumToUnderlyingRatio = S == 0 ? 0 : p / S;
    // A short pair sets only maxProfit and a long pair only maxLoss; the other bound is not set
    // here.
    if (isShort)
        trade.maxProfit = p;
    else
        trade.maxLoss = p;
    return trade;
}

std::vector<Trade> strangleTrades(const Strategy &strategy,
    const OptionChain &chain,
    const Option &option,
    const StrategyFilterOption &filter,
    CandidateCollector &sequence)
{
    const int64_t E = option.expiration;
    const int64_t days = OptionChain::daysToExpiration(E);
    const double S = quotedMid(chain.company);
    // D is the safety distance, S × minSafetyPercentage.
    const double D = S * filter.minSafetyPercentage;
    const auto putStrikes = chain.strikesForExpirationAndSide(E, u"put");
    const auto callStrikes = chain.strikesForExpirationAndSide(E, u"call");
    if (putStrikes.empty() || callStrikes.empty())
        return {};
    const double putAtm = atTheMoney(putStrikes, S);
    const double callAtm = atTheMoney(callStrikes, S);
    const bool straddle = idIs(strategy, "SHORT_STRADDLE", "LONG_STRADDLE");
    // A straddle reverses the limits: puts up to S + D and calls from S − D, with those limits
    // replacing the at-the-money references. For S 100 and a share of 0.1, straddle puts are kept
    // up to 110 and calls from 90.
    const double putLimit = straddle ? S + D : S - D;
    const double callLimit = straddle ? S - D : S + D;
    const double putReference = straddle ? S + D : putAtm;
    const double callReference = straddle ? S - D : callAtm;

    std::vector<const Option *> puts;
    for (const Option &o : chain.optionsForExpirationAndSide(E, u"put")) {
        const double d = std::abs(o.delta);
        const bool window = filter.minDeltaPut <= d && d <= filter.maxDeltaPut;
        bool keep = false;
        // The branches follow the same checkByDelta and checkByPrice rules as the condor filters.
        if (filter.checkByDelta && filter.checkByPrice)
            keep = o.strike <= putLimit && o.strike <= putReference && window;
        else if (filter.checkByDelta)
            keep = o.strike <= putReference && window;
        else
            keep = o.strike <= putLimit && o.strike <= putReference;
        if (keep)
            puts.push_back(&o);
    }
    std::vector<const Option *> calls;
    for (const Option &o : chain.optionsForExpirationAndSide(E, u"call")) {
        const double d = std::abs(o.delta);
        const bool window = filter.minDeltaCall <= d && d <= filter.maxDeltaCall;
        bool keep = false;
        if (filter.checkByDelta && filter.checkByPrice)
            keep = o.strike >= callLimit && o.strike >= callReference && window;
        else if (filter.checkByDelta)
            keep = o.strike >= callReference && window;
        else
            keep = o.strike >= callLimit && o.strike >= callReference;
        if (keep)
            calls.push_back(&o);
    }

    // Pairs are keyed by option ids, so a pair whose ids repeat is checked once. The lookup is a
    // linear scan over every pair seen so far.
    std::vector<std::pair<QString, QString>> seen;
    std::vector<Trade> trades;
    for (const Option *call : calls) {
        for (const Option *put : puts) {
            const std::pair<QString, QString> key { put->optionId, call->optionId };
            if (std::find(seen.begin(), seen.end(), key) != seen.end())
                continue;
            seen.push_back(key);
            const StrangleValues values = strangleMainValues(chain, strategy, *put, *call, filter);
            if (values.skip)
                continue;
            trades.push_back(strangleTrade(strategy, chain, E, days, *put, *call, values, sequence));
        }
    }
    return trades;
}

// ---- The search driver ----

bool sameInstant(const std::optional<DateTime> &a, const std::optional<DateTime> &b)
{
    // Two absent times are the same instant; one absent and one present are not.
    if (!a || !b)
        return !a && !b;
    return a->microsecondsSinceEpoch() == b->microsecondsSinceEpoch();
}

bool isDuplicate(const Trade &a, const Trade &b)
{
    // This compares the strategy type, every leg strike, the expirations of the short put, the
    // short call and the long put, and the entry price.
    return a.strategyType == b.strategyType && a.shortPutStrike() == b.shortPutStrike()
        && sameInstant(a.shortPutExpiration(), b.shortPutExpiration()) && a.shortCallStrike() == b.shortCallStrike()
        && sameInstant(a.shortCallExpiration(), b.shortCallExpiration()) && a.longPutStrike() == b.longPutStrike()
        && sameInstant(a.longPutExpiration(), b.longPutExpiration()) && a.longCallStrike() == b.longCallStrike()
        && a.entryPrice == b.entryPrice;
}

std::vector<Trade> generateWith(const Strategy &strategy,
    const Option &option,
    const StrategyFilterOption &filterOptions,
    CandidateCollector &sequence)
{
    // Strangle and straddle ids go to the strangle search, and every other id goes to the condor
    // search.
    if (idIs(strategy, "SHORT_STRANGLE", "LONG_STRANGLE") || idIs(strategy, "SHORT_STRADDLE", "LONG_STRADDLE"))
        return strangleTrades(strategy, strategy.optionChain(), option, filterOptions, sequence);
    return condorTrades(strategy, strategy.optionChain(), option, filterOptions, sequence);
}

} // namespace

std::vector<Trade> generate(const Strategy &strategy, const Option &option, const StrategyFilterOption &filterOptions)
{
    // Each call gets its own collector, so numbering starts afresh.
    CandidateCollector sequence(CandidateCollector::Mode::KeepAll, false);
    return generateWith(strategy, option, filterOptions, sequence);
}

std::vector<Trade> findTrades(const Strategy &strategy, const StrategyFilterOption &filterOptions)
{
    // One collector spans every expiration, so ids stay distinct across the whole search.
    CandidateCollector sequence(CandidateCollector::Mode::KeepAll, false);
    std::vector<Trade> kept;
    for (const OptionChainExpiration &expiration : strategy.optionChain().expirations()) {
        const int64_t dte = OptionChain::daysToExpiration(expiration.expiration);
        // Both day bounds are inclusive.
        if (dte > strategy.maxDte() || dte < strategy.minDte())
            continue;
        const OptionChainSide *side = expiration.side(strategy.sideToCheck());
        if (!side || side->options().empty())
            continue;
        // The side's first option only selects the expiration for the search.
        std::vector<Trade> batch = generateWith(strategy, side->options().front(), filterOptions, sequence);
        // Each new trade is compared only against trades kept from earlier expirations.
        std::erase_if(batch, [&kept](const Trade &trade) {
            return std::any_of(
                kept.begin(), kept.end(), [&trade](const Trade &other) { return isDuplicate(trade, other); });
        });
        kept.insert(kept.end(), batch.begin(), batch.end());
    }
    // The OK candidates first, then by rating.
    std::stable_sort(kept.begin(), kept.end(), [](const Trade &a, const Trade &b) {
        // A missing isOK counts as false and a missing rating as 0. The stable sort keeps the
        // generation order among equal trades.
        const bool aOk = a.isOK.value_or(false);
        return aOk != b.isOK.value_or(false) ? aOk : a.tradeRating.value_or(0.0) > b.tradeRating.value_or(0.0);
    });
    // Only the first five survive the sort.
    if (kept.size() > 5)
        kept.erase(kept.begin() + 5, kept.end());
    return kept;
}

} // namespace LiteralNeutral
