#pragma once

#include <optional>

namespace Trevasca::NumExt
{

// Whether a value shows as something other than zero with four decimals (0.00005 does, 0.00004 not).
bool notNullOrZero(std::optional<double> value);

} // namespace Trevasca::NumExt
