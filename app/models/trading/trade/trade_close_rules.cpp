/*
 * Checks the exit price and the commission of a close with the same bounds a trade log entry uses.
 * problem reports the exit price's problem first and the commission's only when the price passes.
 */
#include "app/models/trading/trade/trade_close_rules.h"

#include "app/models/trading/journal/trade_log_rules.h"

namespace TradeCloseRules
{

std::optional<QString> exitPriceProblem(double exitPrice)
{
    return TradeLogRules::amountProblem(QStringLiteral("Exit price"), exitPrice);
}

std::optional<QString> commissionProblem(double commission)
{
    return TradeLogRules::commissionProblem(commission);
}

std::optional<QString> problem(double exitPrice, double commission)
{
    if (auto found = exitPriceProblem(exitPrice))
        return found;
    return commissionProblem(commission);
}

} // namespace TradeCloseRules
