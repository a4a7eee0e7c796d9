#pragma once

#include <QString>

namespace Trevasca::NumberUtil
{

// Volumes: "2.00B", "1.50M", "10.00K" from 10,000 up, else four decimals ("9999.0000", "-50000.0000").
QString format(double n);

// Places after the "." of the shortest text that reads back as x: 12.0 counts 1, 1.5e-7 counts 4, a text
// without "." (1e+21, NaN) counts 0.
int getDecimalLength(double x);
int getMaxDecimalLength(double a, double b, double c, double d);

} // namespace Trevasca::NumberUtil
