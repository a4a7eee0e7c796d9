/*
 * Builds vertical-spread candidates from an option chain by applying each rule directly, and
 * serves as the yardstick for the engine's own search. creditCandidates and debitCandidates take
 * one anchor option and first check it against the quoted mid and the filter. They then pair it
 * with every further-out option of the same expiration and side, derive the spread's figures and
 * rate each Trade. findTrades walks the strategy's chain inside its DTE and delta windows and
 * feeds each option to one of those generators. It drops candidates that duplicate already kept
 * ones, then sorts and trims the list. comparable and fingerprint turn results into forms that
 * compare exactly across runs.
 */
#include "vertical_reference.h"

#include "app/core/clock.h"
#include "app/strategies/shared/underlying_prices.h"
#include "app/utils/company_technical_indicators.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace VerticalReference
{
namespace
{

// The two underlying prices the rules read. They differ only when the company has no current mid:
// quoted is then 0 and reference falls back to the current price.
struct Prices {
    double quoted; // P
    double reference; // S
};

// With a mid of 101 both prices are 101; with no mid and a current price of 100 the result is {0,
// 100}; with neither it is {0, 0}.
Prices pricesOf(const Strategy &strategy)
{
    const Company &company = strategy.optionChain().company;
    return { company.currentMid.value_or(0.0),
        company.currentMid ? *company.currentMid : company.currentPrice.value_or(0.0) };
}

struct Range {
    double down, up;
};

// Around the quoted mid, with N the percentile truncated and held within 1 to 99: a half-width of reference
// price × σ × √(days / 365) × z(N), σ the mean implied volatility of the legs that have one; without any,
// reference price × 0.015 × N / 100.
Range expectedRange(const Prices &prices,
    const StrategyFilterOption &filterOptions,
    const Option &first,
    const Option &second,
    int64_t days)
{
    // For example, a maxPriceMovePercentile of 240.5 gives 99, and 0.7 truncates to 0 and is
    // raised to 1.
    const double n = std::clamp(std::trunc(filterOptions.maxPriceMovePercentile), 1.0, 99.0);
    double sum = 0;
    int count = 0;
    for (const Option *verticalReferenceLeg : { &first, &second }) {
        // Zero, negative, infinite and NaN volatilities are all skipped, so one usable leg alone
        // sets σ.
        if (std::isfinite(verticalReferenceLeg->iv) && verticalReferenceLeg->iv > 0) {
            sum += verticalReferenceLeg->iv;
            ++count;
        }
    }
    // Example: reference 100, leg volatilities 0.2 and 0.3, 36.5 days gives 100 × 0.25 × √0.1 ≈
    // 7.9 × z(N). Negative day counts count as 0, which makes the half-width 0. The fallback with
    // N = 50 gives 100 × 0.015 × 0.5 = 0.75.
    const double halfWidth = count > 0 ? prices.reference * (sum / count)
            * std::sqrt(double(std::max<int64_t>(days, 0)) / 365.0) * twoSidedNormalQuantile(int(n))
                                       : prices.reference * 0.015 * n / 100;
    return { prices.quoted - halfWidth, prices.quoted + halfWidth };
}

bool isCall(const Strategy &strategy)
{
    // Only the exact text "call" selects the call rules; any other side value takes the put branch
    // everywhere below.
    return strategy.sideToCheck() == "call";
}

// Keeps every option of the anchor's expiration and side whose strike is strictly further out
// (above for calls, below for puts) at a distance within [minSpread, maxSpread]. With a call
// anchor at 100 and bounds 1 to 5, strikes 101 to 105 qualify; 100 and 99 do not. Two options at
// one strike are both returned, and the strictness means every pair has a width above 0.
std::vector<Option> partners(const Strategy &strategy, const Option &anchor, const StrategyFilterOption &filterOptions)
{
    std::vector<Option> result;
    for (const Option &option : strategy.optionChain().optionsForExpirationAndSide(anchor.expiration, anchor.side)) {
        const double distance = std::abs(anchor.strike - option.strike);
        const bool furtherOut = isCall(strategy) ? option.strike > anchor.strike : option.strike < anchor.strike;
        if (filterOptions.minSpread <= distance && distance <= filterOptions.maxSpread && furtherOut)
            result.push_back(option);
    }
    return result;
}

TradeLegV2 verticalReferenceLeg(const Strategy &strategy, LegAction action, const Option &option)
{
    // One contract per leg. The option's expiration is in seconds, hence the × 1000 for
    // milliseconds, and the leg's premium is the option's mid.
    TradeLegV2 result(QStringLiteral("leg"), action, 1);
    result.optionType = isCall(strategy) ? QStringLiteral("CALL") : QStringLiteral("PUT");
    result.strike = option.strike;
    result.expiration = DateTime::fromMilliseconds(option.expiration * 1000, false);
    result.premium = option.mid;
    result.option = option;
    return result;
}

Trade candidate(const Strategy &strategy, QList<TradeLegV2> legs, double entryPrice, double probabilityOfProfit)
{
    const Company &company = strategy.optionChain().company;
    // One clock reading stamps the trade's three times, so results repeat only when the clock is
    // held fixed.
    const DateTime now = Clock::now();
    Trade trade(QStringLiteral("trade"),
        now,
        now,
        QString(),
        company.ticker,
        TradeType::MULTI_LEG,
        TradeStatus::OPEN,
        TradePrivacy::PRIVATE,
        std::move(legs),
        now,
        entryPrice,
        probabilityOfProfit,
        strategy.name(),
        strategy.id());
    trade.company = company;
    // A zero rating is set before rating, so every candidate enters getBestTradeRating() in the
    // same state.
    trade.tradeRating = 0.0;
    return trade;
}

Trade rated(const Trade &trade)
{
    // The trade handed back is a copy built from the "points" entry of the best rating; the trade
    // passed in is left as it was.
    return trade.copyWith(trade.getBestTradeRating()["points"].get<double>());
}

bool verticalReferenceSameInstant(const std::optional<DateTime> &a, const std::optional<DateTime> &b)
{
    // Two absent times match; one absent and one present never match; present times are compared
    // at microsecond precision.
    if (!a || !b)
        return !a && !b;
    return a->microsecondsSinceEpoch() == b->microsecondsSinceEpoch();
}

bool duplicates(const Trade &a, const Trade &b)
{
    // All strikes and the entry price are compared with exact double equality, so values differing
    // in the last bit count as distinct trades.
    return a.strategyType == b.strategyType && a.shortPutStrike() == b.shortPutStrike()
        && verticalReferenceSameInstant(a.shortPutExpiration(), b.shortPutExpiration())
        && a.shortCallStrike() == b.shortCallStrike()
        && verticalReferenceSameInstant(a.shortCallExpiration(), b.shortCallExpiration())
        && a.longPutStrike() == b.longPutStrike()
        && verticalReferenceSameInstant(a.longPutExpiration(), b.longPutExpiration())
        && a.longCallStrike() == b.longCallStrike() && a.entryPrice == b.entryPrice;
}

} // namespace

std::vector<Trade> creditCandidates(
    const Strategy &strategy, const Option &shortOption, const StrategyFilterOption &filterOptions)
{
    const Prices prices = pricesOf(strategy);
    const double ks = shortOption.strike;
    const double p = prices.quoted;
    // Gates on the short leg. With p = 100 and minSafetyPercentage 0.05, a short call needs a
    // strike of at least 105 and a short put at most 95. The boundary strikes 105 and 95 pass, and
    // a delta above the side's maximum rejects the option.
    if (isCall(strategy)) {
        if (ks < p)
            return {};
        if (ks < p + filterOptions.minSafetyPercentage * p)
            return {};
        if (std::abs(shortOption.delta) > filterOptions.maxDeltaCall)
            return {};
    } else {
        if (ks > p)
            return {};
        if (ks > p * (1 - filterOptions.minSafetyPercentage))
            return {};
        if (std::abs(shortOption.delta) > filterOptions.maxDeltaPut)
            return {};
    }
    const std::vector<Option> longOptions = partners(strategy, shortOption, filterOptions);
    const int64_t days = OptionChain::daysToExpiration(shortOption.expiration);

    std::vector<Trade> result;
    for (const Option &longOption : longOptions) {
        // Both cross differences must be zero or negative, so c, their mean, is never positive.
        // Example: short bid 2.00 and ask 2.20 with long bid 0.80 and ask 1.00 give −1.40 and
        // −1.00, so c is −1.20 and the net credit is 120.
        if (longOption.bid - shortOption.ask > 0 || longOption.ask - shortOption.bid > 0)
            continue;
        const double c = ((longOption.bid - shortOption.ask) + (longOption.ask - shortOption.bid)) * 0.5;
        const double netCredit = std::abs(c) * 100;
        const bool netCreditOk = netCredit > filterOptions.minNetCredit;
        // Continuing the example with strikes 105 and 110: width 5, margin 500, return 120 / 500 ×
        // 100 = 24%.
        const double width = std::max(ks, longOption.strike) - std::min(ks, longOption.strike);
        const double margin = width * 100;
        const bool marginOk = margin <= filterOptions.maxMargin;
        const double marginToReturn = netCredit / margin * 100;
        const bool marginToReturnOk = marginToReturn > filterOptions.minMarginToReturnPercentage;
        // A failing return or credit drops the pair, while a margin above maxMargin only marks the
        // trade not OK.
        if (!marginToReturnOk || !netCreditOk)
            continue;
        const double credit = std::abs(c);
        if (!(credit < width)) // a credit of the whole width or more is no trade
            continue;
        // A call short at 105 with a credit of 1.20 breaks even at 106.20; a put short at 95
        // breaks even at 93.80.
        const double breakEven = isCall(strategy) ? ks + credit : ks - credit;
        const Range expected = expectedRange(prices, filterOptions, shortOption, longOption, days);
        // The jump percentile is scaled by 100 and lands on the call's up side or the put's down
        // side, with the other side set to 0.
        const double chance
            = CompanyTechnicalIndicators::priceJumpPercentileFor(strategy.optionChain().company, int(days), breakEven)
            * 100;
        Trade trade = candidate(strategy,
            { verticalReferenceLeg(strategy, LegAction::SELL, shortOption),
                verticalReferenceLeg(strategy, LegAction::BUY, longOption) },
            credit,
            100 - credit / width * 100);
        trade.maxProfit = credit;
        trade.maxLoss = width - credit;
        trade.breakEvenPrice = breakEven;
        trade.breakEvenPrices = QList<double> { breakEven };
        trade.isOK = marginOk;
        trade.expectedMoveUp = expected.up;
        trade.expectedMoveDown = expected.down;
        trade.targetPriceMovePercentileUp = isCall(strategy) ? chance : 0.0;
        trade.targetPriceMovePercentileDown = isCall(strategy) ? 0.0 : chance;
        trade.marginRequirement = margin;
        trade.marginToPremiumRatio = marginToReturn;
        // The credit check above keeps width − credit above 0, so this ratio is always defined:
        // 1.2 / 3.8 in the example.
        trade.profitToDebitRatio = credit / (width - credit);
        // A quoted price of 0, when the company has no mid, yields 0 here rather than a division
        // by zero.
        trade.premiumToUnderlyingRatio = p == 0 ? 0.0 : credit / p;
        result.push_back(rated(trade));
    }
    return result;
}

std::vector<Trade> debitCandidates(
    const Strategy &strategy, const Option &longOption, const StrategyFilterOption &filterOptions)
{
    const Prices prices = pricesOf(strategy);
    const double kl = longOption.strike;
    const double p = prices.quoted;
    const double s = prices.reference;
    // The long leg must be at or out of the money against the quoted price. With p = 100 a call
    // long at 100 passes and at 99 is rejected; for puts it is the reverse.
    if (isCall(strategy) ? p > kl : p < kl)
        return {};
    const std::vector<Option> shortOptions = partners(strategy, longOption, filterOptions);
    const int64_t days = OptionChain::daysToExpiration(longOption.expiration);

    std::vector<Trade> result;
    for (const Option &shortOption : shortOptions) {
        // Here both differences must be strictly positive, so b is a real debit above 0. For
        // example, long bid 3.00 and ask 3.20 with short bid 1.00 and ask 1.10 give 1.90 and 2.20,
        // so b is 2.05 and h is 205.
        if (longOption.bid - shortOption.ask <= 0 || longOption.ask - shortOption.bid <= 0)
            continue;
        const double b = ((longOption.bid - shortOption.ask) + (longOption.ask - shortOption.bid)) / 2;
        const bool premiumOk = b * 100 < filterOptions.maxNetDebit;
        const double h = std::abs(b) * 100;
        const double high = std::max(kl, shortOption.strike);
        const double low = std::min(kl, shortOption.strike);
        const double width = high - low;
        const bool maxDebitOk = width * 100 < filterOptions.maxMargin;
        // The full-width profit is replaced whenever the target lies within the spread. With p = s
        // = 100, a call long at 100 and short at 105, the target is 101.6. The estimate becomes
        // 160 − 205 = −45, a return of about −22%, which a positive minimum rejects.
        double estimate = width * 100 - h;
        if (isCall(strategy)) {
            const double target = (1.02 * s - s) * 0.8 + p;
            if (!(target > high))
                estimate = (target - low) * 100 - h;
        } else {
            const double target = p - (1.02 * s - s) * 0.8;
            if (!(target < low))
                estimate = (high - target) * 100 - h;
        }
        const bool marginToReturnOk = estimate / h * 100 > filterOptions.minMarginToReturnPercentage;
        const Range expected = expectedRange(prices, filterOptions, longOption, shortOption, days);
        const double breakEvenUp = kl + b;
        const double breakEvenDown = kl - b;
        // A call counts as reaching when its break-even lies below the expected range's top; a put
        // counts when its break-even lies above the range's bottom.
        const bool reaches = isCall(strategy) ? breakEvenUp < expected.up : breakEvenDown > expected.down;
        const bool allOk = premiumOk && maxDebitOk && marginToReturnOk && reaches;

        const double paid = std::abs(b);
        const double breakEven = isCall(strategy) ? breakEvenUp : breakEvenDown;
        // The probability comes from the delta of the option of the same side and expiration
        // closest to the break-even, × 100; when none is found it is 0.
        const Option *nearest
            = strategy.optionChain().closestOptionToPrice(strategy.sideToCheck(), longOption.expiration, breakEven);
        const double chance
            = CompanyTechnicalIndicators::priceJumpPercentileFor(strategy.optionChain().company, int(days), breakEven)
            * 100;
        Trade trade = candidate(strategy,
            { verticalReferenceLeg(strategy, LegAction::BUY, longOption),
                verticalReferenceLeg(strategy, LegAction::SELL, shortOption) },
            b,
            nearest ? std::abs(nearest->delta) * 100 : 0.0);
        trade.maxProfit = width - paid;
        trade.maxLoss = paid;
        trade.breakEvenPrice = breakEven;
        trade.breakEvenPrices = QList<double> { breakEven };
        trade.isOK = allOk;
        trade.expectedMoveUp = expected.up;
        trade.expectedMoveDown = expected.down;
        trade.targetPriceMovePercentileUp = isCall(strategy) ? chance : 0.0;
        trade.targetPriceMovePercentileDown = isCall(strategy) ? 0.0 : chance;
        // The two margin fields are 0 for debit spreads.
        trade.marginRequirement = 0.0;
        trade.marginToPremiumRatio = 0.0;
        // paid is above 0 by the debit check, so the ratio is defined.
        trade.profitToDebitRatio = (width - paid) / paid;
        trade.premiumToUnderlyingRatio = p == 0 ? 0.0 : paid / p;
        result.push_back(rated(trade));
    }
    return result;
}

std::vector<Trade> findTrades(const Strategy &strategy, const StrategyFilterOption &filterOptions, Generator generate)
{
    std::vector<Trade> kept;
    for (const OptionChainExpiration &expiration : strategy.optionChain().expirations()) {
        const int64_t days = OptionChain::daysToExpiration(expiration.expiration);
        // Both windows include their bounds, and an expiration without the strategy's side is
        // passed over.
        if (days > strategy.maxDte() || days < strategy.minDte())
            continue;
        const OptionChainSide *side = expiration.side(strategy.sideToCheck());
        if (!side)
            continue;
        for (const Option &option : side->options()) {
            const double delta = std::abs(option.delta);
            if (delta > strategy.maxDelta() || delta < strategy.minDelta())
                continue;
            std::vector<Trade> batch = generate(strategy, option, filterOptions);
            // Each new batch is checked only against trades kept from earlier batches, so
            // duplicates within one batch all stay.
            std::erase_if(batch, [&kept](const Trade &trade) {
                return std::any_of(kept.begin(), kept.end(), [&trade](const Trade &k) { return duplicates(trade, k); });
            });
            kept.insert(kept.end(), batch.begin(), batch.end());
        }
    }
    // The OK candidates first, then by rating.
    std::stable_sort(kept.begin(), kept.end(), [](const Trade &a, const Trade &b) {
        const bool aOk = a.isOK.value_or(false);
        return aOk != b.isOK.value_or(false) ? aOk : a.tradeRating.value_or(0.0) > b.tradeRating.value_or(0.0);
    });
    // At most the five best survive.
    if (kept.size() > 5)
        kept.erase(kept.begin() + 5, kept.end());
    return kept;
}

Json comparable(const Trade &trade)
{
    Json json = trade.toJson();
    // The trade's and each leg's "id" are removed; every other field stays for comparison.
    json.erase("id");
    for (Json &verticalReferenceLeg : json["legs"])
        verticalReferenceLeg.erase("id");
    return json;
}

Json comparable(const std::vector<Trade> &trades)
{
    Json list = Json::array();
    for (const Trade &trade : trades)
        list.push_back(comparable(trade));
    return list;
}

namespace
{

void put(std::string &out, const std::optional<double> &value)
{
    char buffer[40];
    // %a prints the double exactly in hexadecimal (0.5 becomes "0x1p-1 "), so equal text means
    // bit-equal values; an absent value prints "-".
    std::snprintf(buffer, sizeof buffer, value ? "%a " : "- ", value.value_or(0.0));
    out += buffer;
}

void put(std::string &out, const std::optional<QString> &text)
{
    out += text ? text->toStdString() : std::string("-");
    out += ' ';
}

} // namespace

// Writes one line per trade: names, ticker, the type as an integer and whether a company is
// attached, then fourteen figures, the break-even list and the OK flag. Each leg follows with its
// action, type, strike, premium, expiration in microseconds, option id and ask.
std::string fingerprint(const std::vector<Trade> &trades)
{
    std::string out;
    for (const Trade &trade : trades) {
        put(out, trade.strategyName);
        put(out, trade.strategyType);
        put(out, std::optional<QString>(trade.ticker));
        out += std::to_string(int(trade.type)) + (trade.company ? " company " : " - ");
        for (const auto &figure : { std::optional<double>(trade.entryPrice),
                 trade.maxProfit,
                 trade.maxLoss,
                 trade.breakEvenPrice,
                 trade.probabilityOfProfit,
                 trade.tradeRating,
                 trade.expectedMoveUp,
                 trade.expectedMoveDown,
                 trade.targetPriceMovePercentileUp,
                 trade.targetPriceMovePercentileDown,
                 trade.marginRequirement,
                 trade.marginToPremiumRatio,
                 trade.profitToDebitRatio,
                 trade.premiumToUnderlyingRatio })
            put(out, figure);
        // An absent break-even list prints nothing, just like an empty one.
        for (const double breakEven : trade.breakEvenPrices.value_or(QList<double>()))
            put(out, breakEven);
        // The flag has three states: "ok", "not-ok", or "-" when unset.
        out += trade.isOK ? (*trade.isOK ? "ok " : "not-ok ") : "- ";
        for (const TradeLegV2 &verticalReferenceLeg : trade.legs) {
            out += std::to_string(int(verticalReferenceLeg.action)) + ' ';
            put(out, verticalReferenceLeg.optionType);
            put(out, verticalReferenceLeg.strike);
            put(out, verticalReferenceLeg.premium);
            out += verticalReferenceLeg.expiration
                ? std::to_string(verticalReferenceLeg.expiration->microsecondsSinceEpoch())
                : "-";
            out += ' ';
            put(out,
                verticalReferenceLeg.option ? std::optional<QString>(verticalReferenceLeg.option->optionId)
                                            : std::nullopt);
            put(out,
                verticalReferenceLeg.option ? std::optional<double>(verticalReferenceLeg.option->ask) : std::nullopt);
        }
        out += '\n';
    }
    return out;
}

} // namespace VerticalReference
