#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// What a trade log entry may hold before it goes to the server: a ticker by the watchlist's rules
// (TickerRules), and a quantity and a price per share that a real order can have.
namespace TradeLogRules
{

// More shares than any one order of a listed stock.
inline constexpr int64_t maxQuantity = 1'000'000'000;
// Well above the dearest listed share (some $700,000).
inline constexpr double maxPrice = 10'000'000.0;

// Why each cannot be recorded, for the user to read; nothing when it can.
std::optional<QString> tickerProblem(const QString &ticker);
std::optional<QString> quantityProblem(int64_t quantity);
std::optional<QString> priceProblem(double price);
// The first problem of the three, in that order.
std::optional<QString> problem(const QString &ticker, int64_t quantity, double price);

} // namespace TradeLogRules
