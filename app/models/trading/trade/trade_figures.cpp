// The figures computed from a trade alone: leg lookups, expirations, costs, descriptions and the rating.
#include "app/core/app_settings.h"
#include "app/core/clock.h"
#include "app/core/date_time.h"
#include "app/models/trading/trade/rating_inputs.h"
#include "app/models/trading/trade/trade.h"
#include "app/utils/number_format.h"

#include <algorithm>
#include <cmath>

namespace
{
// Integer division truncates toward zero, so 36 hours away counts as 1 day and anything under 24
// hours on either side counts as 0.
int64_t wholeDaysFromNow(const DateTime &time)
{
    return time.differenceInMicroseconds(Clock::now()) / DateTime::microsecondsPerDay;
}

double positiveOrZero(double value)
{
    return value > 0 ? value : 0.0;
}
} // namespace

// A linear scan that returns the address of the first match inside legs. The pointer is usable
// only while this trade and its legs stay unmodified. A leg without an optionType, such as a stock
// leg, never matches.
const TradeLegV2 *Trade::findLeg(QStringView optionType, LegAction action) const
{
    for (const TradeLegV2 &leg : legs) {
        if (leg.optionType && *leg.optionType == optionType && leg.action == action)
            return &leg;
    }
    return nullptr;
}

const TradeLegV2 *Trade::longCall() const
{
    return findLeg(u"CALL", LegAction::BUY);
}

const TradeLegV2 *Trade::longPut() const
{
    return findLeg(u"PUT", LegAction::BUY);
}

const TradeLegV2 *Trade::shortCall() const
{
    return findLeg(u"CALL", LegAction::SELL);
}

const TradeLegV2 *Trade::shortPut() const
{
    return findLeg(u"PUT", LegAction::SELL);
}

namespace
{
// A missing leg and a leg without a strike both give 0, so callers cannot tell the two apart.
double strikeOf(const TradeLegV2 *leg)
{
    return leg ? leg->strike.value_or(0.0) : 0.0;
}

std::optional<DateTime> expirationOf(const TradeLegV2 *leg)
{
    return leg ? leg->expiration : std::nullopt;
}

const Option *optionOf(const TradeLegV2 *leg)
{
    // Points into the leg's own optional, so it shares the lifetime of the pointer from findLeg.
    return leg && leg->option ? &*leg->option : nullptr;
}
} // namespace

double Trade::longCallStrike() const
{
    return strikeOf(longCall());
}

double Trade::longPutStrike() const
{
    return strikeOf(longPut());
}

double Trade::shortCallStrike() const
{
    return strikeOf(shortCall());
}

double Trade::shortPutStrike() const
{
    return strikeOf(shortPut());
}

std::optional<DateTime> Trade::longPutExpiration() const
{
    return expirationOf(longPut());
}

std::optional<DateTime> Trade::shortCallExpiration() const
{
    return expirationOf(shortCall());
}

std::optional<DateTime> Trade::shortPutExpiration() const
{
    return expirationOf(shortPut());
}

const Option *Trade::longCallOption() const
{
    return optionOf(longCall());
}

const Option *Trade::longPutOption() const
{
    return optionOf(longPut());
}

const Option *Trade::shortCallOption() const
{
    return optionOf(shortCall());
}

const Option *Trade::shortPutOption() const
{
    return optionOf(shortPut());
}

bool Trade::isShort() const
{
    return std::any_of(legs.cbegin(), legs.cend(), [](const TradeLegV2 &leg) { return leg.action == LegAction::SELL; });
}

// Legs without an expiration are skipped. isAfter is strict, so a later leg with an equal date
// does not replace the first one. No legs, or no dated legs, gives nothing.
std::optional<DateTime> Trade::maxExpiration() const
{
    std::optional<DateTime> latest;
    for (const TradeLegV2 &leg : legs) {
        if (leg.expiration && (!latest || leg.expiration->isAfter(*latest)))
            latest = leg.expiration;
    }
    return latest;
}

// Clock is read once, so every leg is compared against the same instant. Expirations at or before
// now are ignored. For example, legs expiring yesterday and in 10 days give 10.
std::optional<int64_t> Trade::daysToExpiration() const
{
    const DateTime now = Clock::now();
    std::optional<DateTime> nearest;
    for (const TradeLegV2 &leg : legs) {
        if (leg.expiration && leg.expiration->isAfter(now) && (!nearest || leg.expiration->isBefore(*nearest)))
            nearest = leg.expiration;
    }
    if (!nearest)
        return std::nullopt;
    return nearest->differenceInMicroseconds(now) / DateTime::microsecondsPerDay;
}

// Uses the latest expiration, unlike daysToExpiration, which uses the nearest one still ahead.
QString Trade::getReadableExpirationDate() const
{
    const auto expiration = maxExpiration();
    if (!expiration)
        return QStringLiteral("N/A");
    const int64_t days = wholeDaysFromNow(*expiration);
    if (days == 0)
        return QStringLiteral("Today");
    if (days == 1)
        return QStringLiteral("Tomorrow");
    if (days < 7)
        return QString::number(days) + QStringLiteral(" days");
    // std::lround rounds to the nearest week, with halves away from zero. For example, 25 days
    // gives 25 / 7 ≈ 3.57, which reads "4 weeks".
    if (days < 30)
        return QString::number(std::lround(double(days) / 7)) + QStringLiteral(" weeks");
    // Month/day/year without leading zeros, from the expiration's own calendar fields ("1/16/2026").
    const auto fields = expiration->fields();
    return QStringLiteral("%1/%2/%3").arg(fields.month).arg(fields.day).arg(fields.year);
}

// Every leg is counted as 100 shares per unit of quantity. Example: buy 1 call at 2.50 and sell 1
// call at 1.00 gives 250 − 100 = 150. The absolute value makes a net credit a positive cost as
// well.
double Trade::getTotalCost() const
{
    double sum = 0;
    for (const TradeLegV2 &leg : legs) {
        const double amount = leg.premium.value_or(0.0) * double(leg.quantity) * 100;
        sum += leg.action == LegAction::BUY ? amount : -amount;
    }
    return std::abs(sum) + entryCommission.value_or(0.0) + entryFees.value_or(0.0);
}

// A name the trade carries wins. Otherwise one leg reads like "SELL 2 PUT", or "BUY 100 STOCK"
// when it has no option type. Two legs of different types are a strangle or straddle. Two legs of
// the same type are a calendar spread when the actions match and a vertical spread when they
// don't. Three legs, or five or more, fall to the default.
QString Trade::strategyDescription() const
{
    if (strategyName)
        return *strategyName;
    switch (legs.size()) {
    case 1: {
        const TradeLegV2 &leg = legs.front();
        return enumName(leg.action) + u' ' + QString::number(leg.quantity) + u' '
            + leg.optionType.value_or(QStringLiteral("STOCK"));
    }
    case 2:
        if (legs[0].optionType != legs[1].optionType)
            return QStringLiteral("Strangle/Straddle");
        return legs[0].action == legs[1].action ? QStringLiteral("Calendar Spread") : QStringLiteral("Vertical Spread");
    case 4:
        return QStringLiteral("Iron Condor/Butterfly");
    default:
        return QStringLiteral("Multi-leg Strategy");
    }
}

QString Trade::getShareUrl() const
{
    return AppSettings::webAppBaseUrl() + QStringLiteral("/trade/") + id;
}

// The upper break-even is the list's second entry. A one-entry list serves as both the upper and
// the lower. The result is 0 when nothing is carried.
double Trade::getBreakEvenUp() const
{
    if (breakEvenPrices && breakEvenPrices->size() > 1)
        return (*breakEvenPrices)[1];
    if (breakEvenPrices && breakEvenPrices->size() == 1)
        return breakEvenPrices->front();
    return breakEvenPrice.value_or(0.0);
}

double Trade::getBreakEvenDown() const
{
    if (breakEvenPrices && !breakEvenPrices->isEmpty())
        return breakEvenPrices->front();
    return breakEvenPrice.value_or(0.0);
}

namespace
{
// Where the legs' payoff at expiration crosses zero, lowest first. Exact only for option legs that all
// expire together and carry a strike, a premium and a quantity; none otherwise (or where the payoff is zero
// over a whole range of prices, which has no break-even point).
QList<double> legBreakEvens(const QList<TradeLegV2> &legs)
{
    std::vector<double> strikes;
    for (const TradeLegV2 &leg : legs) {
        // A single leg that is not a call or put, lacks a strike or premium, has no positive
        // quantity or expires on another date than the first leg abandons the whole calculation.
        const bool option = leg.optionType && (*leg.optionType == u"CALL" || *leg.optionType == u"PUT");
        if (!option || !leg.strike || !leg.premium || leg.quantity <= 0 || !std::isfinite(*leg.strike)
            || !std::isfinite(*leg.premium) || leg.expiration != legs.front().expiration)
            return {};
        strikes.push_back(*leg.strike);
    }
    // A trade with no legs has no break-even.
    if (strikes.empty())
        return {};
    // The payoff is per share and net of premium, without the ×100 contract size. Only its sign
    // and its zeros are used, so the scale does not matter.
    const auto payoff = [&legs](double price) {
        double sum = 0.0;
        for (const TradeLegV2 &leg : legs) {
            const double intrinsic
                = *leg.optionType == u"CALL" ? std::max(0.0, price - *leg.strike) : std::max(0.0, *leg.strike - price);
            sum += (leg.action == LegAction::BUY ? 1.0 : -1.0) * double(leg.quantity) * (intrinsic - *leg.premium);
        }
        return sum;
    };
    std::sort(strikes.begin(), strikes.end());
    // Sorting and removing duplicate strikes gives every segment a positive width, which the
    // interpolation below divides by.
    strikes.erase(std::unique(strikes.begin(), strikes.end()), strikes.end());
    // The payoff is straight between strikes: from a price of 0 over each strike, then on past the last.
    std::vector<double> prices { 0.0 };
    prices.insert(prices.end(), strikes.begin(), strikes.end());
    QList<double> found;
    for (size_t i = 1; i < prices.size(); ++i) {
        const double low = prices[i - 1];
        const double high = prices[i];
        const double atLow = payoff(low);
        const double atHigh = payoff(high);
        // A payoff that is zero along a whole segment has no single break-even point.
        if (atLow == 0.0 && atHigh == 0.0)
            return {};
        // A zero exactly at a segment's end is recorded once, as that segment's high. The next
        // segment's low is the same price and is not added again. Price 0 itself is never
        // recorded.
        if (atHigh == 0.0)
            found.append(high);
        else if (atLow * atHigh < 0.0)
            found.append(low + (high - low) * atLow / (atLow - atHigh));
    }
    const double last = prices.back();
    const double atLast = payoff(last);
    // Beyond the last strike the payoff is a straight line, so the difference over one unit of
    // price is its slope.
    const double slope = payoff(last + 1.0) - atLast;
    if (atLast == 0.0 && slope == 0.0)
        return {};
    // The ray past the last strike crosses zero only when the value and the slope have opposite
    // signs. Example: a long call at strike 100 with premium 3 gives −3 at 100 and slope 1, which
    // is 100 + 3 = 103.
    if (atLast * slope < 0.0)
        found.append(last - atLast / slope);
    for (double &price : found)
        price = NumberFormat::withoutNoise(price);
    return found;
}
} // namespace

// An empty carried list falls through to the single carried price, and then to the legs.
QList<double> Trade::knownBreakEvens() const
{
    if (breakEvenPrices && !breakEvenPrices->isEmpty())
        return *breakEvenPrices;
    if (breakEvenPrice)
        return { *breakEvenPrice };
    return legBreakEvens(legs);
}

// A zero or negative quantity is treated as not given.
int64_t Trade::unitsHeld() const
{
    if (quantity && *quantity > 0)
        return *quantity;
    if (!legs.isEmpty() && legs.front().quantity > 0)
        return legs.front().quantity;
    return 1;
}

// Example: 1.5 per share on an option trade of 2 contracts is 1.5 × 100 × 2 = 300. On a stock
// trade of 100 shares it is 150.
double Trade::forPosition(double perShare) const
{
    const double units = double(unitsHeld());
    return type == TradeType::STOCK ? perShare * units : perShare * 100.0 * units;
}

double Trade::potentialLoss() const
{
    return maxLoss.value_or(0.0);
}

double Trade::potentialProfit() const
{
    return maxProfit.value_or(0.0);
}

// Worked example for a trade that sells no leg: probability of profit 60 gives 6, and percentile
// 80 gives 16. A premium ratio of 0.02 is 2 %, which gives (1 − 0.4) × 10 = 6. Reaching the target
// gives 80 % of 15, which is 12. A profit-to-debit ratio of 1.5 gives 0.75 × 20 = 15. isOk gives
// 15. The total is 70 points.
TradeRating RatingInputs::rate() const
{
    TradeRating result;
    result.probabilityOfProfitPoints = probabilityOfProfit / 100 * 10;
    const double percentile = positiveOrZero(targetPercentile);
    result.percentilePoints = percentile / 100 * 20;
    // A premium of 5 % of the underlying price or more earns nothing.
    const double premiumPercent = positiveOrZero(premiumToUnderlyingRatio) * 100;
    result.optionsPremium = premiumPercent > 0 && premiumPercent < 5 ? (1 - premiumPercent / 5) * 10 : 0.0;
    result.probabilityOfReachingTarget = sellsALeg ? 0.0 : percentile / 100 * 15;
    // A selling trade earns the full 20 at a margin-to-premium ratio of 50 or more. A buying trade
    // earns it at a profit-to-debit ratio of 2 (200 %) or more.
    result.lockedFundsToProfit = sellsALeg ? std::min(positiveOrZero(marginToPremiumRatio) / 50, 1.0) * 20
                                           : std::min(positiveOrZero(profitToDebitRatio) * 100 / 200, 1.0) * 20;
    result.isOkPoints = isOk ? 15.0 : 0.0;
    result.points = result.probabilityOfProfitPoints + result.percentilePoints + result.optionsPremium
        + result.probabilityOfReachingTarget + result.lockedFundsToProfit + result.isOkPoints;
    result.rating = result.points;
    return result;
}

// The upward percentile is used when a long call leg exists; every other trade uses the downward
// one.
TradeRating Trade::bestTradeRating() const
{
    RatingInputs inputs;
    inputs.probabilityOfProfit = probabilityOfProfit.value_or(0.0);
    inputs.targetPercentile = (longCall() ? targetPriceMovePercentileUp : targetPriceMovePercentileDown).value_or(0.0);
    inputs.premiumToUnderlyingRatio = premiumToUnderlyingRatio.value_or(0.0);
    inputs.sellsALeg = isShort();
    inputs.marginToPremiumRatio = marginToPremiumRatio.value_or(0.0);
    inputs.profitToDebitRatio = profitToDebitRatio.value_or(0.0);
    inputs.isOk = isOK.value_or(false);
    TradeRating result = inputs.rate();
    // A positive stored rating replaces only the rating. The points and their parts are still
    // computed from the fields.
    if (tradeRating && *tradeRating > 0)
        result.rating = *tradeRating;
    return result;
}

Json Trade::getBestTradeRating() const
{
    const TradeRating parts = bestTradeRating();
    // Keys are assigned in the order that the header promises callers.
    Json rating = Json::object();
    rating["points"] = parts.points;
    rating["rating"] = parts.rating;
    rating["probabilityOfProfitPoints"] = parts.probabilityOfProfitPoints;
    rating["bollingerPoints"] = parts.bollingerPoints;
    rating["percentilePoints"] = parts.percentilePoints;
    rating["optionsPremium"] = parts.optionsPremium;
    rating["probabilityOfReachingTarget"] = parts.probabilityOfReachingTarget;
    rating["lockedFundsToProfit"] = parts.lockedFundsToProfit;
    rating["isOkPoints"] = parts.isOkPoints;
    return rating;
}
