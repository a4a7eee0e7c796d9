#include "tools/option_chains/option_chain_generator.h"

#include "tools/common/split_mix.h"

#include "tools/common/split_mix.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace OptionChainGenerator
{
namespace
{

constexpr int64_t secondsPerDay = 86'400;
// Expirations fall a few hours after the whole day so that "days to expiration" counts exactly.
constexpr int64_t expirationOffsetSeconds = 6 * 3'600;
constexpr int strikesPerSide = 200;
constexpr int nearTheMoneyHalfWidth = 50;

double normalCdf(double x)
{
    return 0.5 * std::erfc(-x / std::numbers::sqrt2);
}

double normalPdf(double x)
{
    return std::exp(-0.5 * x * x) / std::sqrt(2.0 * std::numbers::pi);
}

// Implied volatility over strike and time: a term structure that is higher in the short end, a put skew
// and a smile in the wings, in units of standardised moneyness.
double smileVolatility(double strike, double forward, double years)
{
    const double atTheMoney = 0.22 + 0.06 * std::exp(-years / 0.2);
    const double moneyness = std::log(strike / forward) / std::sqrt(years);
    const double volatility = atTheMoney - 0.09 * moneyness + 0.025 * moneyness * moneyness;
    return std::clamp(volatility, 0.08, 1.6);
}

double roundTo(double value, double step)
{
    return std::round(value / step) * step;
}

struct Quote {
    double price, delta, gamma, theta, vega, rho;
};

Quote blackScholes(bool isCall, double spot, double strike, double years, double rate, double volatility)
{
    const double rootT = std::sqrt(years);
    const double d1 = (std::log(spot / strike) + (rate + 0.5 * volatility * volatility) * years) / (volatility * rootT);
    const double d2 = d1 - volatility * rootT;
    const double discount = std::exp(-rate * years);
    const double decay = -spot * normalPdf(d1) * volatility / (2.0 * rootT);
    Quote quote {};
    quote.gamma = normalPdf(d1) / (spot * volatility * rootT);
    quote.vega = spot * normalPdf(d1) * rootT / 100.0;
    if (isCall) {
        quote.price = spot * normalCdf(d1) - strike * discount * normalCdf(d2);
        quote.delta = normalCdf(d1);
        quote.theta = (decay - rate * strike * discount * normalCdf(d2)) / 365.0;
        quote.rho = strike * years * discount * normalCdf(d2) / 100.0;
    } else {
        quote.price = strike * discount * normalCdf(-d2) - spot * normalCdf(-d1);
        quote.delta = normalCdf(d1) - 1.0;
        quote.theta = (decay + rate * strike * discount * normalCdf(-d2)) / 365.0;
        quote.rho = -strike * years * discount * normalCdf(-d2) / 100.0;
    }
    quote.price = std::max(quote.price, 0.0);
    return quote;
}

// OCC-style symbol: ticker, expiry date, C/P and the strike in thousandths.
std::string optionSymbol(const std::string &ticker, int64_t expiration, bool isCall, double strike)
{
    const int64_t days = expiration / secondsPerDay;
    // Civil date from days since the epoch (Howard Hinnant's algorithm).
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yoe + era * 400 + (month <= 2);
    char buffer[64];
    std::snprintf(buffer,
        sizeof buffer,
        "%02d%02d%02d%c%08lld",
        int(year % 100),
        int(month),
        int(day),
        isCall ? 'C' : 'P',
        static_cast<long long>(std::llround(strike * 1000)));
    return ticker + buffer;
}

std::string strikeKey(double strike)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", strike);
    return buffer;
}

Json optionJson(const Settings &settings, SplitMix &random, int64_t expiration, int days, bool isCall, double strike)
{
    const double spot = settings.underlyingPrice;
    const double years = days / 365.0;
    const double forward = spot * std::exp(settings.riskFreeRate * years);
    const double volatility = smileVolatility(strike, forward, years);
    const Quote quote = blackScholes(isCall, spot, strike, years, settings.riskFreeRate, volatility);

    // Quotes in cents around the model price; wider in dollars for dearer options, never crossed.
    const double halfSpread = std::clamp(0.01 + 0.012 * quote.price, 0.01, 0.75);
    const double bid = std::max(0.0, std::floor((quote.price - halfSpread) * 100.0 + 1e-9) / 100.0);
    const double ask = std::max(bid + 0.01, std::ceil((quote.price + halfSpread) * 100.0 - 1e-9) / 100.0);
    const double mid = roundTo((bid + ask) / 2.0, 0.005);
    const double intrinsic = std::max(0.0, isCall ? spot - strike : strike - spot);
    const double last = std::max(0.0, roundTo(mid + (random.uniform() - 0.5) * (ask - bid), 0.01));
    const double distance = std::abs(std::log(strike / spot)) / (volatility * std::sqrt(years));
    const double liquidity = std::exp(-distance) * std::exp(-years);
    const auto volume = static_cast<int64_t>(liquidity * 4000.0 * (0.5 + random.uniform()));
    const auto openInterest = static_cast<int64_t>(liquidity * 20000.0 * (0.5 + random.uniform()));

    Json option = Json::object();
    option["optionId"] = optionSymbol(settings.ticker, expiration, isCall, strike);
    option["expiration"] = expiration;
    option["strike"] = strike;
    option["side"] = isCall ? "call" : "put";
    option["dte"] = days;
    option["bid"] = bid;
    option["ask"] = ask;
    option["mid"] = mid;
    option["last"] = last;
    option["volume"] = volume;
    option["openInterest"] = openInterest;
    option["iv"] = roundTo(volatility, 0.0001);
    option["delta"] = roundTo(quote.delta, 0.0001);
    option["gamma"] = roundTo(quote.gamma, 0.000001);
    option["theta"] = roundTo(quote.theta, 0.0001);
    option["vega"] = roundTo(quote.vega, 0.0001);
    option["rho"] = roundTo(quote.rho, 0.0001);
    option["underlyingPrice"] = spot;
    option["extrinsicValue"] = roundTo(std::max(0.0, mid - intrinsic), 0.001);
    option["intrinsicValue"] = roundTo(intrinsic, 0.001);
    option["inTheMoney"] = intrinsic > 0.0;
    option["bidSize"] = 1 + int64_t(random.uniform() * 50);
    option["askSize"] = 1 + int64_t(random.uniform() * 50);
    return option;
}

} // namespace

const std::vector<int> &expirationDays()
{
    static const std::vector<int> days
        = { 7, 14, 21, 28, 35, 42, 49, 56, 63, 77, 91, 105, 126, 154, 182, 217, 252, 301, 350, 400 };
    return days;
}

std::vector<double> strikes(double underlyingPrice)
{
    const double center = std::round(underlyingPrice);
    const double nearLow = std::max(5.0, center - nearTheMoneyHalfWidth);
    const double nearHigh = center + nearTheMoneyHalfWidth;
    std::vector<double> below;
    for (double strike = nearLow - 5.0; strike >= 5.0 && below.size() < strikesPerSide / 4; strike -= 5.0)
        below.push_back(strike);
    std::vector<double> result(below.rbegin(), below.rend());
    for (double strike = nearLow; strike <= nearHigh; strike += 1.0)
        result.push_back(strike);
    for (double strike = nearHigh + 5.0; result.size() < strikesPerSide; strike += 5.0)
        result.push_back(strike);
    return result;
}

Json generate(const Settings &settings)
{
    SplitMix random(settings.seed ^ hashText(settings.ticker));
    const std::vector<double> strikeList = strikes(settings.underlyingPrice);
    Json chain = Json::object();
    for (const int days : expirationDays()) {
        const int64_t expiration = settings.nowSeconds + days * secondsPerDay + expirationOffsetSeconds;
        Json sides = Json::object();
        for (const bool isCall : { true, false }) {
            Json byStrike = Json::object();
            for (const double strike : strikeList)
                byStrike[strikeKey(strike)]
                    = Json::array({ optionJson(settings, random, expiration, days, isCall, strike) });
            sides[isCall ? "call" : "put"] = std::move(byStrike);
        }
        chain[std::to_string(expiration)] = std::move(sides);
    }
    return chain;
}

} // namespace OptionChainGenerator
