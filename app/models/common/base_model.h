#pragma once

#include "app/core/big_int.h"
#include "app/core/date_time.h"
#include "app/core/json.h"

#include <QString>
#include <optional>

// Common base of the app's data records: identity and time stamps, plus the lenient readers that the
// records' fromJson functions use on the server's loosely typed values.
struct BaseModel {
    QString id;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    // Text in the accepted ISO-8601 forms; anything else (including epoch numbers) gives nothing.
    static std::optional<DateTime> parseDateTime(const Json &value);
    static std::optional<DateTime> parseDateTime(const DateTime &value) { return value; }
    // Numbers and numeric text.
    static std::optional<double> parseDouble(const Json &value);
    // Integers, whole-number text (decimal or 0x hex) of any length, and doubles truncated toward zero.
    // Throws std::domain_error for a NaN or infinite double (which decoded JSON never holds).
    static std::optional<BigInt> parseBigInt(const Json &value);
    static std::optional<BigInt> parseBigInt(const BigInt &value) { return value; }
    // Like parseDouble, for figures that may arrive as big integers.
    static std::optional<double> parseBigIntToDouble(const Json &value);
    static std::optional<double> parseBigIntToDouble(const BigInt &value);

    friend bool operator==(const BaseModel &, const BaseModel &) = default;
};
