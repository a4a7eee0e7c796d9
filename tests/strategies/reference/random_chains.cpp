/*
 * Builds random option chains and random filter settings for the strategy tests, with every draw
 * taken from the caller's mt19937_64 so that one seed always gives the same output. chain picks a
 * strike grid, an underlying price, a company quote, a volatility level and up to four
 * expirations, then fills each side's strikes with options priced by quote. The Profile's rates
 * inject awkward data such as empty sides, off-grid strikes, reused ids, junk quotes and unusable
 * volatility. filter sets about half the filter fields from short value lists. Because each call
 * consumes the generator, reordering draws changes all later output for a seed.
 */
#include "strategies/reference/random_chains.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

namespace RandomChains
{
namespace
{

// A probability of 0 never passes and 1 always passes, since the draw lies in [0, 1).
bool chance(std::mt19937_64 &random, double probability)
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(random) < probability;
}

// Both bounds are inclusive.
int between(std::mt19937_64 &random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

double uniform(std::mt19937_64 &random, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random);
}

// Each listed value has equal weight.
template <typename T> T pick(std::mt19937_64 &random, std::initializer_list<T> values)
{
    return *(values.begin() + between(random, 0, int(values.size()) - 1));
}

// Rounds to whole cents, e.g. 1.236 becomes 1.24.
double cents(double value)
{
    return std::round(value * 100.0) / 100.0;
}

struct Quote {
    double bid;
    double ask;
    double delta;
    double iv;
};

// A volatility smile around the chain's own level, or an unusable value at the profile's rate.
double impliedVolatility(std::mt19937_64 &random, double level, double distance, const Profile &profile)
{
    // The junk values are zero, negative, NaN and infinite. Otherwise IV grows with the square of
    // the distance, e.g. level 0.3 at distance 2 gives 0.3 * 1.4 = 0.42.
    if (chance(random, profile.junkVolatility))
        return pick(random, { 0.0, -0.25, std::nan(""), std::numeric_limits<double>::infinity() });
    return level * (1.0 + 0.1 * distance * distance);
}

// A smooth smile of time value over the intrinsic value, with a logistic delta: enough to make most
// spreads and pairs price sensibly.
Quote quote(std::mt19937_64 &random,
    bool put,
    double strike,
    double price,
    int days,
    std::optional<double> volatility,
    const Profile &profile)
{
    // This is the moneyness scale. With price 100 and 30 days it is 5, so strike 110 has distance
    // 2.
    const double spread = std::max(price, 1.0) * 0.05 * std::sqrt(days / 30.0);
    const double distance = (strike - price) / spread;
    // IV is 0 for every option when the chain has no volatility level.
    const double iv = volatility ? impliedVolatility(random, *volatility, distance, profile) : 0.0;
    // Bid and ask are drawn independently here, so ask can fall below bid and delta can take
    // either sign.
    if (chance(random, profile.junkQuote))
        return {
            cents(uniform(random, 0.0, 5.0)), cents(uniform(random, 0.0, 5.0)), cents(uniform(random, -1.0, 1.0)), iv
        };
    const double intrinsic = put ? std::max(strike - price, 0.0) : std::max(price - strike, 0.0);
    // Time value peaks at the money, e.g. 3.0 for price 100 at 30 days, and falls off as a
    // Gaussian in distance.
    const double timeValue
        = std::max(price, 1.0) * 0.03 * std::sqrt(days / 30.0) * std::exp(-distance * distance / 2.0);
    const double mid = intrinsic + timeValue * uniform(random, 0.9, 1.1);
    // Bid is clipped at 0 below, so a cheap option with a wide half spread gets bid 0.
    const double halfSpread = pick(random, { 0.0, 0.05, 0.1, 0.2 });
    // Delta is 0.5 at the money and about 0.12 at distance 1.2. Put delta is the call delta minus
    // 1.
    const double callDelta = 1.0 / (1.0 + std::exp(distance / 0.6));
    double delta = cents(put ? callDelta - 1.0 : callDelta);
    if (chance(random, profile.zeroDelta))
        delta = 0.0;
    return { cents(std::max(mid - halfSpread, 0.0)), cents(mid + halfSpread), delta, iv };
}

} // namespace

OptionChain chain(std::mt19937_64 &random, const DateTime &now, const Profile &profile)
{
    OptionChain result;
    // One chain in ten uses a half-dollar grid.
    const double step = chance(random, 0.1) ? 0.5 : pick(random, { 1.0, 2.5, 5.0 });
    const double gridOrigin = std::round(uniform(random, 80.0, 120.0) / step) * step;
    // The price lies within two steps of the grid origin. The priceBetweenStrikes case puts it
    // exactly midway between two strikes.
    double price = cents(gridOrigin + uniform(random, -2.0, 2.0) * step);
    if (chance(random, profile.priceBetweenStrikes))
        price = gridOrigin + step / 2.0;

    Company company(QStringLiteral("RND"), now, now, QStringLiteral("RND"), QStringLiteral("Random"));
    // Without a quoted mid, the company has a current price only half the time, so it may have
    // neither.
    if (chance(random, profile.noQuotedMid)) {
        if (chance(random, 0.5))
            company.currentPrice = price;
    } else {
        company.currentMid = price;
        if (chance(random, 0.3))
            company.currentPrice = cents(price * uniform(random, 0.98, 1.02));
    }
    if (chance(random, 0.7))
        company.beta = pick(random, { 0.0, 0.6, 1.0, 1.4, 2.5 });
    result.company = company;
    const std::optional<double> volatility
        = chance(random, profile.noVolatility) ? std::nullopt : std::optional<double>(uniform(random, 0.15, 0.6));

    std::vector<int64_t> expirations;
    const int64_t nowSeconds = now.microsecondsSinceEpoch() / 1'000'000;
    for (int i = between(random, 1, 4); i > 0; --i) {
        const int days = pick(random, { 25, 30, 33, 40, 44, 50, 55, 60 });
        // Each expiration is a whole number of days ahead plus six hours. Repeated draws are
        // dropped, so there can be fewer expirations than loop passes.
        const int64_t expiration = nowSeconds + int64_t(days) * 86'400 + 6 * 3'600;
        if (std::find(expirations.begin(), expirations.end(), expiration) == expirations.end())
            expirations.push_back(expiration);
    }

    std::vector<QString> ids;
    for (const int64_t expiration : expirations) {
        const int days = int((expiration - nowSeconds) / 86'400);
        for (const bool put : { false, true }) {
            const QString side = put ? QStringLiteral("put") : QStringLiteral("call");
            // The side is added before the emptySide draw, so an empty side still exists on the
            // chain.
            result.addSide(expiration, side);
            if (chance(random, profile.emptySide))
                continue;
            const int count = chance(random, 0.1) ? between(random, 1, 7) : between(random, 8, 30);
            const double shift = chance(random, 0.2) ? step * between(random, -2, 2) : 0.0;
            // Centres the strikes on the origin plus the shift, e.g. count 9 and step 5 start 20
            // below it.
            const double first = gridOrigin + shift - step * (count / 2);
            for (int k = 0; k < count; ++k) {
                const double key = first + step * k;
                // Non-positive strikes are skipped.
                if (key <= 0.0)
                    continue;
                std::vector<Option> options;
                // About 4% of keys list no option and about 6% of the rest list two, which gives
                // same-key duplicates.
                const int listed = chance(random, 0.04) ? 0 : (chance(random, 0.06) ? 2 : 1);
                for (int n = 0; n < listed; ++n) {
                    Option option;
                    option.side = side;
                    // The option can carry an expiration other than the one it is stored under.
                    option.expiration = chance(random, profile.otherExpiration)
                        ? expirations[size_t(between(random, 0, int(expirations.size()) - 1))]
                        : expiration;
                    option.strike
                        = chance(random, profile.strikeOffKey) ? key + pick(random, { -step, step / 2.0, step }) : key;
                    const Quote values = quote(random, put, option.strike, price, days, volatility, profile);
                    option.bid = values.bid;
                    option.ask = values.ask;
                    option.mid = (values.bid + values.ask) / 2.0;
                    option.delta = values.delta;
                    option.iv = values.iv;
                    // About 5% of options report an underlying price one above the real one.
                    option.underlyingPrice = chance(random, 0.05) ? price + 1.0 : price;
                    // A reused id is pushed again, so ids can hold repeats and later reuse can
                    // pick them.
                    option.optionId = !ids.empty() && chance(random, profile.duplicateId)
                        ? ids[size_t(between(random, 0, int(ids.size()) - 1))]
                        : QStringLiteral("%1-%2-%3-%4").arg(expiration).arg(side).arg(key).arg(n);
                    ids.push_back(option.optionId);
                    options.push_back(option);
                }
                // The key is stored even when no option was listed.
                result.setOptions(expiration, side, key, std::move(options));
            }
        }
    }
    return result;
}

StrategyFilterOption filter(std::mt19937_64 &random, const QString &kind, const DateTime &now)
{
    StrategyFilterOption set(QString(), now, now, kind);
    // Each field passed here is overwritten half the time and otherwise keeps the constructor's
    // value.
    const auto maybe = [&random](double &field, std::initializer_list<double> values) {
        if (chance(random, 0.5))
            field = pick(random, values);
    };
    set.checkByDelta = chance(random, 0.6);
    set.checkByPrice = chance(random, 0.6);
    maybe(set.minSafetyPercentage, { 0.0, 0.02, 0.05, 0.1, 0.2 });
    maybe(set.minDeltaPut, { 0.0, 0.1, 0.2, 0.3 });
    maybe(set.maxDeltaPut, { 0.3, 0.45, 0.6, 1.0 });
    maybe(set.minDeltaCall, { 0.0, 0.1, 0.2, 0.3 });
    maybe(set.maxDeltaCall, { 0.3, 0.45, 0.6, 1.0 });
    maybe(set.minSpread, { 0.0, 0.5, 1.0, 2.5, 5.0 });
    maybe(set.maxSpread, { 2.5, 5.0, 10.0, 20.0, 50.0 });
    maybe(set.minNetCredit, { 0.0, 10.0, 50.0, 200.0 });
    maybe(set.maxNetDebit, { 50.0, 200.0, 500.0, 5000.0 });
    maybe(set.maxMargin, { 200.0, 1000.0, 5000.0 });
    maybe(set.minMarginToReturnPercentage, { 0.0, 10.0, 30.0, 100.0 });
    maybe(set.maxPriceMovePercentile, { 0.0, 20.0, 50.0, 80.0, 100.0 });
    maybe(set.safePriceMoveMargin, { 0.5, 1.5, 3.0 });
    maybe(set.minSpreadToPriceRatio, { 0.001, 0.01, 0.1 });
    maybe(set.maxNetDebitPercentage, { 0.01, 0.05, 0.25 });
    maybe(set.maxMarginMultiplier, { 5.0, 30.0, 100.0 });
    return set;
}

} // namespace RandomChains
