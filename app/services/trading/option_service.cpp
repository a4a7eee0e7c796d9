/*
 * Holds the one stateless OptionService and its single margin formula.
 */
#include "app/services/trading/option_service.h"

#include "app/models/trading/option/option_model.h"

#include <algorithm>

const OptionService &OptionService::instance()
{
    static const OptionService service;
    return service;
}

double OptionService::calculateMarginRequirement(const Option &option) const
{
    const double underlying = option.underlyingPrice;
    const double outOfTheMoney
        = option.side == QLatin1String("call") ? option.strike - underlying : underlying - option.strike;
    // Example: call, strike 105, underlying 100, mid 2: out of the money 5, max(20 − 5, 10.5) =
    // 15, (2 + 15) × 100 = 1700.
    const double requirement = std::max(0.2 * underlying - outOfTheMoney, 0.1 * option.strike);
    return (option.mid + requirement) * 100.0;
}
