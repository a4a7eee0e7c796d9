/*
 * Derives beta-scaled chance figures for a required price move. The price comes from the mid quote
 * or last price, and the move's size in percent feeds a linear falloff. The result is then
 * weighted by the days left.
 */
#include "app/utils/company_technical_indicators.h"

#include "app/models/company/company.h"

#include <algorithm>
#include <cmath>

namespace CompanyTechnicalIndicators
{

double price(const Company &company)
{
    return company.currentMid.value_or(company.currentPrice.value_or(0.0));
}

double effectiveBeta(const Company &company)
{
    const double beta = company.beta.value_or(1.0);
    return std::isfinite(beta) && beta > 0.0 ? beta : 1.0;
}

double percentileForPriceJump(const Company &company, double movePercent)
{
    if (std::isnan(movePercent))
        return 0.0;
    const double move = std::abs(movePercent);
    const double remaining = std::clamp(1.0 - move / effectiveBeta(company) / 10.0, 0.0, 1.0);
    return remaining * 0.5;
}

double priceJumpPercentileFor(const Company &company, int days, double targetPrice)
{
    const double current = price(company);
    if (current == 0.0)
        return 0.0;
    const double movePercent = std::abs((targetPrice - current) / current * 100.0);
    const double timeFactor = std::clamp(days / 365.0, 0.1, 1.0);
    // Example: price 50, target 55, beta 2, 73 days: the move is 10 percent, 1 - 10/2/10 = 0.5,
    // halved to 0.25, then times 73/365 = 0.2 gives 0.05.
    return percentileForPriceJump(company, movePercent) * timeFactor;
}

} // namespace CompanyTechnicalIndicators
