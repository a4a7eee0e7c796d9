#pragma once

#include "app/core/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace MarketData
{

// The stretches of secondTicker's history whose shape over timeframe bars is closest to ticker's last
// timeframe bars, each with the move that followed it, in the order they occurred: the correlation
// service's "betas". The strategies are "close_default" (Pearson on the closes), "close_spearman"
// (Spearman on the closes), "close_ma_rsi_volume_spearman" (Spearman averaged over closes, 20-day
// average, RSI and volume) and "all_spearman" (averaged over every bar figure). Nothing for an unknown
// ticker; an unknown strategy or a timeframe outside 10 to 250 bars throws std::invalid_argument.
std::optional<Json> correlations(const std::string &ticker,
    const std::string &secondTicker,
    const std::string &strategy,
    int timeframe,
    int64_t nowSeconds);

} // namespace MarketData
