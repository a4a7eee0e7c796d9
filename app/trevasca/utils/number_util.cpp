/*
 * Text helpers for chart numbers: compact volume strings scaled to B, M or K, and decimal-place
 * counts read from the shortest text of a double.
 */
#include "app/trevasca/utils/number_util.h"

#include "app/utils/number_format.h"

#include <algorithm>

namespace Trevasca::NumberUtil
{

QString format(double n)
{
    if (n >= 1e9)
        return NumberFormat::qFixed(n / 1e9, 2) + u'B';
    if (n >= 1e6)
        return NumberFormat::qFixed(n / 1e6, 2) + u'M';
    // The K band starts at 10,000 but divides by a thousand, so 25,000 prints "25.00K". Values
    // below 10,000, including every negative one, take four decimals.
    if (n >= 1e4)
        return NumberFormat::qFixed(n / 1e3, 2) + u'K';
    return NumberFormat::qFixed(n, 4);
}

int getDecimalLength(double x)
{
    const std::string text = NumberFormat::shortest(x);
    const size_t dot = text.find('.');
    // No dot gives 0; otherwise every character after the dot counts.
    return dot == std::string::npos ? 0 : int(text.size() - dot - 1);
}

int getMaxDecimalLength(double a, double b, double c, double d)
{
    return std::max({ getDecimalLength(a), getDecimalLength(b), getDecimalLength(c), getDecimalLength(d) });
}

} // namespace Trevasca::NumberUtil
