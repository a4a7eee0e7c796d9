/*
 * Turns doubles, integers, big amounts and moments into display text, with no shared state between
 * calls. decimalDigits takes a value's decimal digits from std::to_chars; shortest lays them out
 * as ECMAScript does, and fixed rounds them half away from zero. fixedUpTo, grouped,
 * compactDigits, compact and compactCount all build on fixed, and non-finite or huge values fall
 * back to shortest. The date helpers go through localDay into a QDate.
 */
#include "app/utils/number_format.h"

#include "app/core/date_time.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace NumberFormat
{

namespace
{
// The value's decimal digits and where the point goes: |value| = 0.digits * 10^pointAt. Without a
// precision they are the shortest that read back as the value; with one, that many significant digits.
struct DecimalDigits {
    std::string digits;
    int pointAt = 0;
};

// Example: 123.45 prints as "1.2345e+02", which gives digits "12345" and pointAt 3. With a
// precision of p significant digits, to_chars is asked for p - 1 digits after the point.
DecimalDigits decimalDigits(double magnitude, std::optional<int> significant = std::nullopt)
{
    char buf[64];
    const auto result = significant
        ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, *significant - 1)
        : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    const std::string_view sci(buf, size_t(result.ptr - buf));
    const size_t ePos = sci.find('e');
    DecimalDigits out;
    for (char c : sci.substr(0, ePos))
        if (c != '.')
            out.digits += c;
    // The exponent counts from one digit before the point, while pointAt counts from "0.", hence
    // the + 1.
    out.pointAt = std::stoi(std::string(sci.substr(ePos + 1))) + 1;
    return out;
}
} // namespace

std::string shortest(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0)
        return std::signbit(value) ? "-0.0" : "0.0";

    // Shortest round-trip digits laid out as ECMAScript's Number::toString.
    const auto [digits, n] = decimalDigits(std::fabs(value));
    // k is the digit count and n the point's place: 12 gives "12" with n 2, so "12.0"; 1.5e-7
    // gives "15" with n -6, so the exponent branch.
    const int k = int(digits.size());

    std::string out = value < 0 ? "-" : "";
    if (k <= n && n <= 21) {
        out += digits + std::string(size_t(n - k), '0') + ".0";
    } else if (0 < n && n <= 21) {
        // The point falls inside the digits: 123.45 gives "123" + "." + "45".
        out += digits.substr(0, size_t(n)) + "." + digits.substr(size_t(n));
    } else if (-6 < n && n <= 0) {
        // Small values up to six leading zeros: 0.0012 gives digits "12" with n -2, so "0.0012".
        out += "0." + std::string(size_t(-n), '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1)
            out += "." + digits.substr(1);
        out += (n - 1 >= 0) ? "e+" : "e-";
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

std::string fixed(double value, int decimals)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e21)
        return shortest(value);
    if (decimals < 0)
        decimals = 0;

    // round(|value| * 10^decimals) on the value's decimal digits, ties away from zero. The fifteen
    // significant digits that any decimal figure keeps through a double: the binary noise of arithmetic on
    // decimal figures (3.945 - 2.86 = 1.0850000000000004, a mid of 1.0849999999999997) lies beyond them.
    std::string scaled = "0";
    if (value != 0) {
        const auto [digits, pointAt] = decimalDigits(std::fabs(value), std::numeric_limits<double>::digits10);
        // Example: 1.085 with 2 decimals gives digits "108500000000000" with pointAt 1, so kept is
        // 3 and scaled is "108"; the next digit is '5', so scaled becomes "109", shown as "1.09".
        const int kept = pointAt + decimals; // digits left of the rounding place
        if (kept >= int(digits.size())) {
            scaled = digits + std::string(size_t(kept - int(digits.size())), '0');
        } else if (kept >= 0) {
            scaled = kept > 0 ? digits.substr(0, size_t(kept)) : "0";
            if (digits[size_t(kept)] >= '5') {
                size_t at = scaled.size();
                // The carry runs through nines: 9.995 with 2 decimals turns "999" into "1000",
                // shown as "10.00".
                while (at > 0 && scaled[at - 1] == '9')
                    scaled[--at] = '0';
                if (at == 0)
                    scaled.insert(0, 1, '1');
                else
                    ++scaled[at - 1];
            }
        }
    }

    std::string digits = scaled;
    // Leading zeros are added so that at least one digit stays before the point: "1" with 2
    // decimals becomes "001".
    if (int(digits.size()) <= decimals)
        digits.insert(0, size_t(decimals + 1 - int(digits.size())), '0');
    std::string out = value < 0 ? "-" : "";
    out += digits.substr(0, digits.size() - size_t(decimals));
    if (decimals > 0)
        out += "." + digits.substr(digits.size() - size_t(decimals));
    return out;
}

std::string fixedUpTo(double value, int minDecimals, int maxDecimals)
{
    std::string text = fixed(value, std::max(minDecimals, maxDecimals));
    const size_t point = text.find('.');
    // No point (0 decimals) or an exponent text from shortest has no trailing zeros to drop.
    if (point == std::string::npos || text.find('e') != std::string::npos)
        return text;
    // Trailing zeros go, but never below minDecimals; a point with nothing after it goes too.
    const size_t shortest = point + 1 + size_t(std::max(minDecimals, 0));
    size_t end = text.size();
    while (end > shortest && text[end - 1] == '0')
        --end;
    // Example: "3.000" with minDecimals 0 trims down to the point, and the point goes as well,
    // giving "3".
    text.erase(end == point + 1 ? point : end);
    return text;
}

namespace
{
std::string groupIntegerPart(const std::string &text)
{
    const size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    size_t end = text.find('.');
    if (end == std::string::npos)
        end = text.size();
    std::string out = text.substr(0, start);
    const std::string integer = text.substr(start, end - start);
    for (size_t i = 0; i < integer.size(); ++i) {
        // A comma goes before each digit that leaves a multiple of three after it: "1234567" gets
        // commas before index 1 and index 4.
        if (i > 0 && (integer.size() - i) % 3 == 0)
            out += ',';
        out += integer[i];
    }
    return out + text.substr(end);
}
} // namespace

std::string grouped(double value, int decimals)
{
    // These are the same bounds as fixed, so exponent texts such as "1e+21" never get commas.
    if (!std::isfinite(value) || std::fabs(value) >= 1e21)
        return shortest(value);
    return groupIntegerPart(fixed(value, decimals));
}

std::string grouped(int64_t value)
{
    return groupIntegerPart(std::to_string(value));
}

std::string compactDollars(const BigInt &amount)
{
    // The double only chooses the step and the scaled figures; below a million the exact digits
    // come from amount.str().
    const double value = amount.convert_to<double>();
    if (value >= 1e9)
        return "$" + fixed(value / 1e9, 2) + "B";
    if (value >= 1e6)
        return "$" + fixed(value / 1e6, 2) + "M";
    return "$" + amount.str();
}

namespace
{
// Two significant digits below 10, whole from 10, trailing zeros dropped.
std::string compactDigits(double scaled)
{
    int decimals = 0;
    // Example: 0.12 has a floored log10 of -1, giving 2 decimals and "0.12"; 0.0123 gives 3
    // decimals and "0.012".
    if (scaled < 1)
        decimals = 1 - static_cast<int>(std::floor(std::log10(scaled)));
    else if (scaled < 10)
        decimals = 1;
    std::string text = fixed(scaled, decimals);
    if (text.find('.') != std::string::npos) {
        // Zeros are stripped only after a point, so whole texts such as "10" keep theirs.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}
} // namespace

std::string compact(double value)
{
    if (!std::isfinite(value))
        return shortest(value);
    static constexpr const char *suffixes[] = { "", "K", "M", "B", "T" };
    constexpr int lastStep = 4;
    const double magnitude = std::fabs(value);
    if (magnitude == 0)
        return "0";
    int step = 0;
    // Example: 999960 stops at step 1, giving "1000"; the next step then gives 0.99996, which
    // reads "1.00" and is trimmed to "1M".
    while (step < lastStep && magnitude >= std::pow(1000.0, step + 1))
        ++step;
    std::string digits = compactDigits(magnitude / std::pow(1000.0, step));
    // 999.96K rounds to "1000": that is the next step's 1.
    if (step < lastStep && std::stod(digits) >= 1000) {
        ++step;
        digits = compactDigits(magnitude / std::pow(1000.0, step));
    }
    if (digits == "0")
        return "0";
    return (value < 0 ? "-" : "") + digits + suffixes[step];
}

std::string compactCount(int64_t count)
{
    // The suffix is chosen from the raw count, and negative counts fall through to the plain
    // number.
    if (count >= 1'000'000)
        return fixed(double(count) / 1'000'000, 1) + "M";
    if (count >= 1'000)
        return fixed(double(count) / 1'000, 1) + "K";
    return std::to_string(count);
}

namespace
{
QDate localDay(const DateTime &moment)
{
    const DateTime::Fields day = moment.toLocal().fields();
    return QDate(int(day.year), day.month, day.day);
}
} // namespace

QString qDay(const DateTime &moment)
{
    // A fixed en_US locale keeps month names the same whatever the system's locale is.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(localDay(moment), QStringLiteral("MMM dd, yyyy"));
}

QString qIsoDay(const DateTime &moment)
{
    return localDay(moment).toString(Qt::ISODate);
}

} // namespace NumberFormat
