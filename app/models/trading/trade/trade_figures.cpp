// The figures computed from a trade alone: leg lookups, expirations, costs, descriptions and the rating.
#include "app/core/app_settings.h"
#include "app/core/clock.h"
#include "app/core/date_time.h"
#include "app/models/trading/trade/rating_inputs.h"
#include "app/models/trading/trade/trade.h"

#include <algorithm>
#include <cmath>

namespace
{
int64_t wholeDaysFromNow(const DateTime &time)
{
    return time.differenceInMicroseconds(Clock::now()) / DateTime::microsecondsPerDay;
}

double positiveOrZero(double value)
{
    return value > 0 ? value : 0.0;
}
} // namespace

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

std::optional<DateTime> Trade::maxExpiration() const
{
    std::optional<DateTime> latest;
    for (const TradeLegV2 &leg : legs) {
        if (leg.expiration && (!latest || leg.expiration->isAfter(*latest)))
            latest = leg.expiration;
    }
    return latest;
}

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
    if (days < 30)
        return QString::number(std::lround(double(days) / 7)) + QStringLiteral(" weeks");
    // Month/day/year without leading zeros, from the expiration's own calendar fields ("1/16/2026").
    const auto fields = expiration->fields();
    return QStringLiteral("%1/%2/%3").arg(fields.month).arg(fields.day).arg(fields.year);
}

double Trade::getTotalCost() const
{
    double sum = 0;
    for (const TradeLegV2 &leg : legs) {
        const double amount = leg.premium.value_or(0.0) * double(leg.quantity) * 100;
        sum += leg.action == LegAction::BUY ? amount : -amount;
    }
    return std::abs(sum) + entryCommission.value_or(0.0) + entryFees.value_or(0.0);
}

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

double Trade::potentialLoss() const
{
    return maxLoss.value_or(0.0);
}

double Trade::potentialProfit() const
{
    return maxProfit.value_or(0.0);
}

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
    result.lockedFundsToProfit = sellsALeg ? std::min(positiveOrZero(marginToPremiumRatio) / 50, 1.0) * 20
                                           : std::min(positiveOrZero(profitToDebitRatio) * 100 / 200, 1.0) * 20;
    result.isOkPoints = isOk ? 15.0 : 0.0;
    result.points = result.probabilityOfProfitPoints + result.percentilePoints + result.optionsPremium
        + result.probabilityOfReachingTarget + result.lockedFundsToProfit + result.isOkPoints;
    result.rating = result.points;
    return result;
}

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
    if (tradeRating && *tradeRating > 0)
        result.rating = *tradeRating;
    return result;
}

Json Trade::getBestTradeRating() const
{
    const TradeRating parts = bestTradeRating();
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
