#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// What a trade log entry may hold before it goes to the server: a ticker by the watchlist's rules
// (TickerRules), and a quantity, a price per share and a commission that a real order can have.
namespace TradeLogRules
{

// More shares than any one order of a listed stock.
inline constexpr int64_t maxQuantity = 1'000'000'000;
// Well above the dearest listed share (some $700,000), and so above any price or commission of one order.
inline constexpr double maxAmount = 10'000'000.0;

// Why each cannot be recorded, for the user to read; nothing when it can.
std::optional<QString> tickerProblem(const QString &ticker);
std::optional<QString> quantityProblem(int64_t quantity);
std::optional<QString> priceProblem(double price);
std::optional<QString> commissionProblem(double commission);
// Why an amount of money named `what` ("Price per share") cannot be an order's: below 0, beyond
// maxAmount or not a number.
std::optional<QString> amountProblem(const QString &what, double amount);
// The first problem of the four, in that order; an absent commission has none.
std::optional<QString> problem(const QString &ticker, int64_t quantity, double price, std::optional<double> commission);

} // namespace TradeLogRules
