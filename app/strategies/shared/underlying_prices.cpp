/*
 * Works out the range the underlying is expected to trade in for a candidate or trade.
 * UnderlyingPrices::of reads the company's mid and reference price, and legsVolatility averages
 * the usable implied volatilities of the legs. expectedPriceRange then sizes the half-width in one
 * of two ways. With a volatility it uses a normal quantile taken from a table that is filled once
 * on first use. Without one it falls back to a fixed share of the reference price.
 */
#include "app/strategies/shared/underlying_prices.h"

#include "app/models/company/company.h"
#include "app/models/trading/option/option_model.h"
#include "app/models/trading/trade/trade.h"
#include "app/utils/company_technical_indicators.h"
#include "app/utils/types.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace
{

// Rejects NaN, infinities, zero and negative values alike.
bool usable(double volatility)
{
    return std::isfinite(volatility) && volatility > 0.0;
}

// The standard-normal quantile of p in (0, 1): Acklam's rational approximation (relative error below
// 1.2e-9), refined by one Halley step against erfc to full double precision.
double normalQuantile(double p)
{
    static constexpr double a[] = { -3.969683028665376e+01,
        2.209460984245205e+02,
        -2.759285104469687e+02,
        1.383577518672690e+02,
        -3.066479806614716e+01,
        2.506628277459239e+00 };
    static constexpr double b[] = { -5.447609879822406e+01,
        1.615858368580409e+02,
        -1.556989798598866e+02,
        6.680131188771972e+01,
        -1.328068155288572e+01 };
    static constexpr double c[] = { -7.784894002430293e-03,
        -3.223964580411365e-01,
        -2.400758277161838e+00,
        -2.549732539343734e+00,
        4.374664141464968e+00,
        2.938163982698783e+00 };
    static constexpr double d[]
        = { 7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00, 3.754408661907416e+00 };
    // Below low the lower-tail formula applies, and above 1 - low the same formula is mirrored by
    // symmetry. Between them the central rational form in (p - 0.5)² is used.
    constexpr double low = 0.02425;
    const auto tail = [&](double q) {
        return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5])
            / ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1.0);
    };
    double x;
    if (p < low) {
        x = tail(std::sqrt(-2.0 * std::log(p)));
    } else if (p > 1.0 - low) {
        x = -tail(std::sqrt(-2.0 * std::log(1.0 - p)));
    } else {
        const double q = p - 0.5;
        const double r = q * q;
        x = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q
            / (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1.0);
    }
    // One Halley step: error is the normal CDF at x minus p, and multiplying by √(2π)·e^(x²/2)
    // divides it by the density at x.
    const double error = 0.5 * std::erfc(-x / std::numbers::sqrt2) - p;
    const double step = error * std::sqrt(2.0 * std::numbers::pi) * std::exp(x * x / 2.0);
    return x - step / (1.0 + x * step / 2.0);
}

} // namespace

UnderlyingPrices UnderlyingPrices::of(const Company &company)
{
    return { company.currentMid.value_or(0.0), CompanyTechnicalIndicators::price(company) };
}

std::optional<double> legsVolatility(std::span<const Option *const> legs)
{
    double sum = 0.0;
    int count = 0;
    // Null legs and unusable iv are skipped, not counted as 0: iv 0.30, 0 and 0.50 average to
    // 0.40.
    for (const Option *leg : legs) {
        if (leg && usable(leg->iv)) {
            sum += leg->iv;
            ++count;
        }
    }
    return count == 0 ? std::nullopt : std::optional<double>(sum / count);
}

std::optional<double> legsVolatility(const Trade &trade)
{
    std::vector<const Option *> options;
    for (const TradeLegV2 &leg : trade.legs)
        options.push_back(leg.option ? &*leg.option : nullptr);
    return legsVolatility(options);
}

int rangePercentile(double maxPriceMovePercentile)
{
    // 80.9 becomes 80; 0 or less becomes 1; 150 becomes 99.
    return int(std::clamp<int64_t>(NumberParse::truncateToInt64(maxPriceMovePercentile), 1, 99));
}

double twoSidedNormalQuantile(int percentile)
{
    // Worked out once for every percentile the range can take.
    static const std::array<double, 100> quantiles = [] {
        // Entry 0 is never read, since lookups are clamped to 1..99. Entry n holds the quantile of
        // 0.5 + n/200: n = 80 gives that of 0.9, 1.2816.
        std::array<double, 100> table {};
        for (int n = 1; n < 100; ++n)
            table[size_t(n)] = normalQuantile(0.5 + n / 200.0);
        return table;
    }();
    return quantiles[size_t(std::clamp(percentile, 1, 99))];
}

PriceRange expectedPriceRange(
    const UnderlyingPrices &prices, double maxPriceMovePercentile, std::optional<double> volatility, int64_t daysLeft)
{
    // With reference 100, σ 0.30, 73 days and percentile 80, the half-width is 100 × 0.30 × √0.2 ×
    // 1.2816 ≈ 17.19, so a quoted mid of 100 gives about 82.81 to 117.19. A negative daysLeft
    // gives width 0, so the range collapses onto the quoted mid.
    const int percentile = rangePercentile(maxPriceMovePercentile);
    // An expiration already past has no move left.
    const double halfWidth = volatility ? prices.reference * *volatility
            * std::sqrt(double(std::max<int64_t>(daysLeft, 0)) / 365.0) * twoSidedNormalQuantile(percentile)
                                        : prices.reference * 0.015 * percentile / 100.0;
    return { prices.quotedMid - halfWidth, prices.quotedMid + halfWidth };
}
