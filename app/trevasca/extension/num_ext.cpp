/*
 * Decides whether an optional number stays visibly nonzero once printed with four decimals.
 */
#include "app/trevasca/extension/num_ext.h"

#include "app/utils/number_format.h"

#include <cmath>

namespace Trevasca::NumExt
{

bool notNullOrZero(std::optional<double> value)
{
    if (!value || *value == 0)
        return false;
    return NumberFormat::fixed(std::fabs(*value), 4) != "0.0000";
}

} // namespace Trevasca::NumExt
