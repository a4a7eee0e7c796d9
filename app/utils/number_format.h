#pragma once

#include "app/core/big_int.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <string>

class DateTime;

// The one place where numbers become text. printf and std::format round ties to even and QLocale puts
// negative money in brackets, so display text is built here and nowhere else.
namespace NumberFormat
{

// Fixed decimals, rounding half away from zero on the value's decimal digits (its fifteen significant
// ones, which every decimal figure keeps through a double), not on the binary fraction it is stored as:
// 2.5 -> "3", 1.085 -> "1.09" (stored as 1.08499...), the difference 1.0849999999999997 -> "1.09",
// -2.675 -> "-2.68", 0.005 -> "0.01". So one amount reads the same wherever it is shown.
// |value| >= 1e21 uses the shortest form.
std::string fixed(double value, int decimals);

// Fixed with up to maxDecimals, trailing zeros dropped down to minDecimals: 2.635 with 2 to 4 -> "2.635",
// 2.6 -> "2.60", 2.63999 -> "2.64". A price per share shown to the cent of its contract's 100 shares.
std::string fixedUpTo(double value, int minDecimals, int maxDecimals);

// Shortest text that reads back as the same double, with ".0" on whole values: "12.0", "0.1", "1e+21",
// "1.5e-7", "NaN", "Infinity", "-Infinity".
std::string shortest(double value);

// en_US digit grouping of a fixed-decimal text: 1234567.891 with 2 decimals -> "1,234,567.89".
std::string grouped(double value, int decimals);
std::string grouped(int64_t value);

// Dollar amount in billions or millions with two decimals ("$2.50B", "$1000.00M"; the step is chosen
// before rounding), else the whole amount's digits ("$999999", "$-5"). There is no trillions step.
std::string compactDollars(const BigInt &amount);

// The value rounded to nine decimals: drops the binary noise that arithmetic on decimal figures leaves
// (16.249999999999996 -> 16.25) before a shortest text shows it. A value whose nine decimals a double no
// longer holds is returned as it is: scaled, the largest (1e300) would not fit a double.
inline double withoutNoise(double value)
{
    const double scaled = value * 1e9;
    return std::fabs(scaled) < 0x1p53 ? std::round(scaled) / 1e9 : value;
}

// en_US compact short form of chart labels and cells: K, M, B, T; two significant digits while the scaled
// number is below 10, whole from 10 ("1.2K", "12K", "1.5M", "-2.3K", "0.12", "999"). A rounding that
// reaches 1000 takes the next suffix (999,999 -> "1M"); past T the number grows ("1500T").
std::string compact(double value);

// Counts of people and posts: one decimal with "M" from 1,000,000 and "K" from 1,000 (the suffix is chosen
// before rounding: 1,250 -> "1.3K", 999,999 -> "1000.0K"), else the whole number ("999").
std::string compactCount(int64_t count);

inline QString qCompact(double value)
{
    return QString::fromStdString(compact(value));
}

inline QString qFixed(double value, int decimals)
{
    return QString::fromStdString(fixed(value, decimals));
}
inline QString qFixedUpTo(double value, int minDecimals, int maxDecimals)
{
    return QString::fromStdString(fixedUpTo(value, minDecimals, maxDecimals));
}
inline QString qShortest(double value)
{
    return QString::fromStdString(shortest(value));
}
inline QString qGrouped(double value, int decimals)
{
    return QString::fromStdString(grouped(value, decimals));
}

// The value with fixed decimals and "%" ("12.50%").
inline QString qPercent(double value, int decimals)
{
    return qFixed(value, decimals) + u'%';
}

// "$" and the amount with fixed decimals, as money rows write it ("$12.50", "$-3.00").
inline QString qDollars(double value, int decimals = 2)
{
    return u'$' + qFixed(value, decimals);
}

// A day in local time as the app writes dates: "Feb 09, 2027".
QString qDay(const DateTime &moment);
// A day in local time as year-month-day: "2027-02-09".
QString qIsoDay(const DateTime &moment);

} // namespace NumberFormat
