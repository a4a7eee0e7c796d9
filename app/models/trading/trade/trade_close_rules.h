#pragma once

#include <QString>
#include <optional>

// What a close of a trade may carry before it goes to the server: an exit price per share and a
// commission that a real order can have, bounded as a trade log entry's price and commission are
// (TradeLogRules). An exit price of 0 may go out (an option that expired worthless).
namespace TradeCloseRules
{

// Why each cannot be sent, for the user to read; nothing when it can.
std::optional<QString> exitPriceProblem(double exitPrice);
std::optional<QString> commissionProblem(double commission);
// The first problem of the two, in that order.
std::optional<QString> problem(double exitPrice, double commission);

} // namespace TradeCloseRules
