#pragma once

#include "app/core/json.h"
#include "app/trevasca/entity/k_entity.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Trevasca
{

// One candle: its prices, volume and time (epoch milliseconds, UTC), and the indicators of KEntity.
struct KLineEntity : KEntity {
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    double vol = 0;
    std::optional<double> amount; // traded value
    std::optional<double> change; // unset: the info window uses close - open
    std::optional<double> ratio; // percent; unset: the info window derives it
    int64_t time = 0;

    // A record with every indicator unset.
    static KLineEntity fromCustom(int64_t time,
        double open,
        double high,
        double low,
        double close,
        double vol,
        std::optional<double> amount = std::nullopt,
        std::optional<double> change = std::nullopt,
        std::optional<double> ratio = std::nullopt);

    // "time", "open", "close", "high", "low", "vol", "amount", "ratio", "change"; unset values are null.
    Json toJson() const;
    // "MarketModel{open: 1.0, high: ..., change: null}" with shortest round-trip numbers.
    std::string toString() const;

    friend bool operator==(const KLineEntity &, const KLineEntity &) = default;
};

static_assert(CandleEntity<KLineEntity> && VolumeEntity<KLineEntity> && MACDEntity<KLineEntity>);

} // namespace Trevasca
