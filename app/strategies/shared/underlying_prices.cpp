#include "app/strategies/shared/underlying_prices.h"

#include "app/models/company/company.h"
#include "app/utils/company_technical_indicators.h"
#include "app/utils/types.h"

UnderlyingPrices UnderlyingPrices::of(const Company &company)
{
    return { company.currentMid.value_or(0.0), CompanyTechnicalIndicators::price(company) };
}

PriceRange expectedPriceRange(const UnderlyingPrices &prices, double maxPriceMovePercentile)
{
    const auto percentile = static_cast<double>(NumberParse::truncateToInt64(maxPriceMovePercentile));
    const double halfWidth = prices.reference * 0.015 * percentile / 100.0;
    return { prices.quotedMid - halfWidth, prices.quotedMid + halfWidth };
}
