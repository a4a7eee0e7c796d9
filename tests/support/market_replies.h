#pragma once

#include "app/core/json.h"

#include <string>

// One daily candle as the server sends it.
inline Json candleJson(const std::string &ticker, const std::string &date, double close = 11)
{
    return Json { { "id", ticker + "-" + date },
        { "ticker", ticker },
        { "date", date },
        { "open", 10 },
        { "high", close + 0.5 },
        { "low", 9.5 },
        { "close", close },
        { "volume", 1200 } };
}
