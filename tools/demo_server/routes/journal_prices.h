#pragma once

#include "app/core/json.h"

#include <cstdint>
#include <string>

// The journal's seed tells its trades around the prices its tickers had when it was written; the demo
// market moves on. These move a seed trade (or shared trade, or log entry) to the market of the day it
// is dated, so that its strikes, break-evens and stock prices stand where the price history stood then.
namespace JournalPrices
{

// An option trade's strikes, break-evens and expected moves shift by the whole strike steps between the
// price it was written for ("underlyingPriceAtEntry", else the ticker's base price) and the close of
// its entry day, so that widths, premiums and profits stay as written; a naked leg's maximum loss and
// margin follow its strike. A stock trade is bought at that close and valued at today's. Days are
// counted since 1970-01-01; a ticker the demo market does not list is left as it is.
Json atEntryDay(Json trade, int64_t entryDay, int64_t today);

// A shared trade's strikes ("tradeData": "strike", "strikes"), as a trade's.
Json sharedAtDay(Json shared, int64_t day);

// A stock purchase or sale of the log at the close of its day.
double stockPriceOn(const std::string &ticker, int64_t day, double written);

} // namespace JournalPrices
