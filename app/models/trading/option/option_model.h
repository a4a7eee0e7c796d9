#pragma once

#include "app/core/json.h"

#include <QString>
#include <cstdint>
#include <optional>

// One option quote of a chain: prices per share, volume, open interest, implied volatility and greeks.
struct Option {
    QString optionId;
    int64_t expiration = 0; // seconds since the epoch
    double strike = 0.0;
    QString side = QStringLiteral("call"); // "call" or "put" as the server sends it
    int64_t dte = 0;
    double bid = 0.0;
    double ask = 0.0;
    double mid = 0.0;
    std::optional<double> last; // the reader always sets it
    int64_t volume = 0;
    int64_t openInterest = 0;
    double iv = 0.0;
    double delta = 0.0;
    double gamma = 0.0;
    double theta = 0.0;
    double vega = 0.0;
    double rho = 0.0;
    double underlyingPrice = 0.0;
    double extrinsicValue = 0.0;
    double intrinsicValue = 0.0;
    bool inTheMoney = false;
    int64_t bidSize = 0;
    int64_t askSize = 0;

    // optionId, expiration, side and inTheMoney are required (TypeError otherwise); every other field
    // reads leniently, 0 when missing or unreadable.
    static Option fromJson(const Json &json);
    // All 23 keys in field order; `last` as null when absent.
    Json toJson() const;
};
