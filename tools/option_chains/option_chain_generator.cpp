/*
 * Builds a reproducible synthetic option chain as JSON text. For each of the twenty expirations,
 * both sides and every strike from strikes(), quoteOf prices the option with Black-Scholes over
 * smileVolatility, sets a cent-rounded bid and ask, and draws volume and size noise. writeOption
 * then appends the quote through JsonText, whose trailing-comma scheme lets writers append without
 * tracking position. A single SplitMix stream, seeded from the settings' seed and ticker, is
 * consumed in that fixed loop order, so the output depends on both the settings and the iteration
 * order. generate parses the same text into a Json value.
 */
#include "tools/option_chains/option_chain_generator.h"

#include "tools/common/split_mix.h"

#include <algorithm>
#include <charconv>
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
// strikes() also uses a quarter of this, 50, as the cap on far strikes below the near band.
constexpr int strikesPerSide = 200;
constexpr int nearTheMoneySteps = 50;
constexpr int farStepsApart = 5;
// The volatility up to which the highest implied volatility is capped at 160 %; a more volatile
// underlying's cap grows with it.
constexpr double referenceVolatility = 0.22;

double normalCdf(double x)
{
    // Standard normal CDF through erfc, which keeps precision in the far left tail where 1 + erf
    // would cancel.
    return 0.5 * std::erfc(-x / std::numbers::sqrt2);
}

double normalPdf(double x)
{
    return std::exp(-0.5 * x * x) / std::sqrt(2.0 * std::numbers::pi);
}

// Implied volatility over strike and time, in proportion to the underlying's level: a term structure
// that is higher in the short end, and the equity smirk over moneyness per square root of time, steep
// towards the puts and flat, then curving up, towards the calls. The wings level off far out (so prices
// keep their order over the strikes), and the smirk bends upwards at the money (so call prices stay
// convex in the strike).
double smileVolatility(double level, double strike, double forward, double years)
{
    // The short end lifts by up to 27 %, decaying over a 0.2-year scale. At level 0.22, 7 days
    // give 0.22 × (1 + 0.27 × e^-0.096) ≈ 0.274, while a year gives ≈ 0.2204.
    const double atTheMoney = level * (1.0 + 0.27 * std::exp(-years / 0.2));
    const double moneyness = std::log(strike / forward) / std::sqrt(years);
    // Saturates below 2.5: |m| of 1 gives 0.714 and |m| of 10 gives 2.0.
    const double distance = std::abs(moneyness) / (1.0 + std::abs(moneyness) / 2.5);
    const double skew = moneyness < 0.0 ? 0.65 : -0.2;
    // At the money the factor is 1. Far out it tends to 1 + 0.65 × 2.5 + 0.2 × 6.25 = 3.875 for
    // puts and to 1.75 for calls, whose factor first dips to 0.95 at distance 0.5.
    const double volatility = atTheMoney * (1.0 + skew * distance + 0.2 * distance * distance);
    // The floor is 8 %. The ceiling is 160 % up to level 0.22 and scales with level above it, e.g.
    // 320 % at 0.44.
    return std::clamp(volatility, 0.08, 1.6 * std::max(1.0, level / referenceVolatility));
}

double roundTo(double value, double step)
{
    return std::round(value / step) * step;
}

struct Greeks {
    double price, delta, gamma, theta, vega, rho;
};

// Expects positive spot, strike, years and volatility. Days start at 7 here, so years is at least
// 7/365.
Greeks blackScholes(bool isCall, double spot, double strike, double years, double rate, double volatility)
{
    const double rootT = std::sqrt(years);
    const double d1 = (std::log(spot / strike) + (rate + 0.5 * volatility * volatility) * years) / (volatility * rootT);
    const double d2 = d1 - volatility * rootT;
    const double discount = std::exp(-rate * years);
    const double decay = -spot * normalPdf(d1) * volatility / (2.0 * rootT);
    Greeks greeks {};
    greeks.gamma = normalPdf(d1) / (spot * volatility * rootT);
    // The divisions by 100 and 365 make vega and rho per one point of volatility or rate, and
    // theta per calendar day.
    greeks.vega = spot * normalPdf(d1) * rootT / 100.0;
    if (isCall) {
        greeks.price = spot * normalCdf(d1) - strike * discount * normalCdf(d2);
        greeks.delta = normalCdf(d1);
        greeks.theta = (decay - rate * strike * discount * normalCdf(d2)) / 365.0;
        greeks.rho = strike * years * discount * normalCdf(d2) / 100.0;
    } else {
        greeks.price = strike * discount * normalCdf(-d2) - spot * normalCdf(-d1);
        greeks.delta = normalCdf(d1) - 1.0;
        greeks.theta = (decay + rate * strike * discount * normalCdf(-d2)) / 365.0;
        greeks.rho = -strike * years * discount * normalCdf(-d2) / 100.0;
    }
    // Floors the model price at zero so that spreads and quotes built on it stay non-negative.
    greeks.price = std::max(greeks.price, 0.0);
    return greeks;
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
    // Appends YYMMDD, C or P, and the strike times 1000 padded to eight digits, so strike 502.5
    // becomes 00502500.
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
    // %.10g prints 500 as "500" and 502.5 as "502.5", so strike keys carry no trailing zeros,
    // unlike the strike field, which number() writes as 500.0.
    std::snprintf(buffer, sizeof buffer, "%.10g", strike);
    return buffer;
}

// One option's quote, as the reply carries it.
struct Quote {
    std::string optionId;
    bool isCall;
    double strike;
    int days;
    double bid, ask, mid, last;
    int64_t volume, openInterest;
    double iv;
    Greeks greeks;
    double extrinsic, intrinsic;
    int64_t bidSize, askSize;
};

// Each call consumes five draws from random, in the order last, volume, open interest, bid size,
// ask size. Reordering them changes every later quote for the same seed.
Quote quoteOf(const Settings &settings, SplitMix &random, int64_t expiration, int days, bool isCall, double strike)
{
    const double spot = settings.underlyingPrice;
    const double years = days / 365.0;
    const double forward = spot * std::exp(settings.riskFreeRate * years);
    const double volatility = smileVolatility(settings.volatility, strike, forward, years);
    const Greeks greeks = blackScholes(isCall, spot, strike, years, settings.riskFreeRate, volatility);

    // Quotes in cents around the model price; wider in dollars for dearer options, never crossed.
    const double halfSpread = std::clamp(0.01 + 0.012 * greeks.price, 0.01, 0.75);
    // With price 10 the half spread is 0.13, giving bid 9.87 and ask 10.13. The 1e-9 nudges stop a
    // product that lands at 986.9999999 from losing a cent to floor or ceil. The half spread
    // reaches its 0.75 cap from price 61.67.
    const double bid = std::max(0.0, std::floor((greeks.price - halfSpread) * 100.0 + 1e-9) / 100.0);
    // The ask always sits at least a cent above the bid: price 0 gives bid 0 and ask 0.01.
    const double ask = std::max(bid + 0.01, std::ceil((greeks.price + halfSpread) * 100.0 - 1e-9) / 100.0);
    // Half-cent grid: 9.87 and 10.13 give 10.0, and 1.01 and 1.02 give 1.015.
    const double mid = roundTo((bid + ask) / 2.0, 0.005);
    const double intrinsic = std::max(0.0, isCall ? spot - strike : strike - spot);
    // Mid moved by (draw - 0.5) times the spread, rounded to a cent and floored at zero.
    const double last = std::max(0.0, roundTo(mid + (random.uniform() - 0.5) * (ask - bid), 0.01));
    // Trading gathers near the money, in the near months and on round strikes.
    const double distance = std::abs(std::log(strike / spot)) / (volatility * std::sqrt(years));
    // Strikes on an exact multiple of ten steps get 1.6 times the liquidity, e.g. 500 with step 1
    // or 525 with step 2.5.
    const double roundStrike = std::fmod(strike, 10.0 * settings.strikeStep) == 0.0 ? 1.6 : 1.0;
    const double liquidity = settings.liquidity * roundStrike * std::exp(-distance) * std::exp(-years);

    Quote quote;
    quote.optionId = optionSymbol(settings.ticker, expiration, isCall, strike);
    quote.isCall = isCall;
    quote.strike = strike;
    quote.days = days;
    quote.bid = bid;
    quote.ask = ask;
    quote.mid = mid;
    quote.last = last;
    // Bases of 4000 and 20000 contracts times liquidity, scaled by 0.5 plus a draw and truncated
    // to whole contracts.
    quote.volume = static_cast<int64_t>(liquidity * 4000.0 * (0.5 + random.uniform()));
    quote.openInterest = static_cast<int64_t>(liquidity * 20000.0 * (0.5 + random.uniform()));
    quote.iv = roundTo(volatility, 0.0001);
    quote.greeks = { greeks.price,
        roundTo(greeks.delta, 0.0001),
        roundTo(greeks.gamma, 0.000001),
        roundTo(greeks.theta, 0.0001),
        roundTo(greeks.vega, 0.0001),
        roundTo(greeks.rho, 0.0001) };
    // Taken from mid, not the model price, so it agrees with the displayed quote. It is clamped at
    // zero when mid sits below intrinsic.
    quote.extrinsic = roundTo(std::max(0.0, mid - intrinsic), 0.001);
    quote.intrinsic = roundTo(intrinsic, 0.001);
    quote.bidSize = 1 + int64_t(random.uniform() * 50);
    quote.askSize = 1 + int64_t(random.uniform() * 50);
    return quote;
}

// JSON text of chain figures: numbers as their shortest exact form, floating-point ones with a decimal
// point or exponent so that they read back as floating-point numbers.
class JsonText
{
public:
    void raw(std::string_view text) { m_text.append(text); }
    void key(std::string_view name)
    {
        m_text.push_back('"');
        m_text.append(name);
        m_text.append("\":");
    }
    void text(std::string_view name, std::string_view value)
    {
        key(name);
        m_text.push_back('"');
        m_text.append(value);
        m_text.append("\",");
    }
    void number(std::string_view name, double value)
    {
        key(name);
        char buffer[32];
        // to_chars without a format writes the shortest text that reads back to the same double.
        // Text with no '.', 'e' or 'n' gets ".0" appended, so 500 becomes 500.0 while 0.5 stays as
        // it is.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        const std::string_view written(buffer, size_t(end - buffer));
        m_text.append(written);
        if (written.find_first_of(".en") == std::string_view::npos)
            m_text.append(".0");
        m_text.push_back(',');
    }
    void integer(std::string_view name, int64_t value)
    {
        key(name);
        m_text.append(std::to_string(value));
        m_text.push_back(',');
    }
    void flag(std::string_view name, bool value)
    {
        key(name);
        m_text.append(value ? "true," : "false,");
    }
    // Ends an object or list whose last member left a comma.
    void close(char bracket)
    {
        // Every writer leaves a trailing comma. close turns that comma into the bracket and adds
        // its own comma for the next sibling, so {"a":1, becomes {"a":1}, and a bare { becomes
        // {},.
        if (!m_text.empty() && m_text.back() == ',')
            m_text.back() = bracket;
        else
            m_text.push_back(bracket);
        m_text.push_back(',');
    }
    std::string take()
    {
        // Drops the comma left by the outermost close. m_text is left moved-from afterwards.
        if (!m_text.empty() && m_text.back() == ',')
            m_text.pop_back();
        return std::move(m_text);
    }
    void reserve(size_t size) { m_text.reserve(size); }

private:
    std::string m_text;
};

void writeOption(JsonText &out, const Quote &quote, int64_t expiration, double spot)
{
    // Each strike maps to a list of one option object, and the two closes end it as }], ready for
    // the next key.
    out.raw("[{");
    out.text("optionId", quote.optionId);
    out.integer("expiration", expiration);
    out.number("strike", quote.strike);
    out.text("side", quote.isCall ? "call" : "put");
    out.integer("dte", quote.days);
    out.number("bid", quote.bid);
    out.number("ask", quote.ask);
    out.number("mid", quote.mid);
    out.number("last", quote.last);
    out.integer("volume", quote.volume);
    out.integer("openInterest", quote.openInterest);
    out.number("iv", quote.iv);
    out.number("delta", quote.greeks.delta);
    out.number("gamma", quote.greeks.gamma);
    out.number("theta", quote.greeks.theta);
    out.number("vega", quote.greeks.vega);
    out.number("rho", quote.greeks.rho);
    out.number("underlyingPrice", spot);
    out.number("extrinsicValue", quote.extrinsic);
    out.number("intrinsicValue", quote.intrinsic);
    out.flag("inTheMoney", quote.intrinsic > 0.0);
    out.integer("bidSize", quote.bidSize);
    out.integer("askSize", quote.askSize);
    out.close('}');
    out.close(']');
}

} // namespace

const std::vector<int> &expirationDays()
{
    static const std::vector<int> days
        = { 7, 14, 21, 28, 35, 42, 49, 56, 63, 77, 91, 105, 126, 154, 182, 217, 252, 301, 350, 400 };
    return days;
}

std::vector<double> strikes(double underlyingPrice, double step)
{
    // The near band runs 50 steps each side of the price rounded to a step, clipped at five steps.
    // Far strikes, five steps apart, add at most 50 below, and the rest go above to reach 200.
    // Price 500 with step 1 gives 200 to 445, then 450 to 550, then 555 to 795.
    const double lowest = farStepsApart * step;
    const double farStep = farStepsApart * step;
    const double center = roundTo(underlyingPrice, step);
    // A cheap underlying's band starts at the floor and leaves nothing below it: price 20 with
    // step 0.5 gives 86 band strikes from 2.5 to 45, and then 114 far strikes above.
    const double nearLow = std::max(lowest, center - nearTheMoneySteps * step);
    const double nearHigh = center + nearTheMoneySteps * step;
    // Strikes are counted in steps, so that a fractional step adds up without drift.
    const auto at = [step](double steps) { return std::round(steps) * step; };
    std::vector<double> below;
    for (double strike = nearLow - farStep; strike >= lowest - 1e-9 && below.size() < strikesPerSide / 4;
         strike -= farStep)
        below.push_back(at(strike / step));
    // below is built downwards, so it is reversed to keep the whole list ascending.
    std::vector<double> result(below.rbegin(), below.rend());
    for (double strike = nearLow; strike <= nearHigh + 1e-9; strike += step)
        result.push_back(at(strike / step));
    for (double strike = nearHigh + farStep; result.size() < strikesPerSide; strike += farStep)
        result.push_back(at(strike / step));
    return result;
}

double strikeStepFor(double underlyingPrice)
{
    // Under 25 gives 0.5, under 150 gives 1, under 400 gives 2.5, and anything else gives 5. So 25
    // itself gets 1 and 180 gets 2.5.
    return underlyingPrice < 25.0 ? 0.5 : underlyingPrice < 150.0 ? 1.0 : underlyingPrice < 400.0 ? 2.5 : 5.0;
}

std::string generateText(const Settings &settings)
{
    // One generator serves the whole chain, its seed mixed with hashText of the ticker.
    SplitMix random(settings.seed ^ hashText(settings.ticker));
    const std::vector<double> strikeList = strikes(settings.underlyingPrice, settings.strikeStep);
    JsonText out;
    // About 470 bytes per option: 20 × 2 × 200 × 470 = 3,760,000 bytes.
    out.reserve(expirationDays().size() * 2 * strikeList.size() * 470);
    out.raw("{");
    for (const int days : expirationDays()) {
        // With days 7 and nowSeconds 0, this is 7 × 86400 + 21600 = 626400, which becomes the key
        // "626400".
        const int64_t expiration = settings.nowSeconds + days * secondsPerDay + expirationOffsetSeconds;
        out.key(std::to_string(expiration));
        out.raw("{");
        // Calls come before puts within each expiration. This order, together with the strike
        // order, fixes which random draws each quote receives.
        for (const bool isCall : { true, false }) {
            out.key(isCall ? "call" : "put");
            out.raw("{");
            for (const double strike : strikeList) {
                out.key(strikeKey(strike));
                writeOption(out,
                    quoteOf(settings, random, expiration, days, isCall, strike),
                    expiration,
                    settings.underlyingPrice);
            }
            out.close('}');
        }
        out.close('}');
    }
    out.close('}');
    return out.take();
}

Json generate(const Settings &settings)
{
    // Built by parsing generateText's output, so the value and the text always describe the same
    // chain.
    return Json::parse(generateText(settings));
}

} // namespace OptionChainGenerator
