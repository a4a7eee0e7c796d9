/*
 * Checks what a trade log entry would hold and returns a message for the user about the first rule
 * it breaks, or nothing. Ticker checks are left to TickerRules. Price and commission share
 * amountProblem, which puts the amount's name at the head of its message. problem runs the checks
 * in a fixed order and stops at the first failure.
 */
#include "app/models/trading/journal/trade_log_rules.h"

#include "app/models/company/ticker_rules.h"
#include "app/utils/number_format.h"

namespace TradeLogRules
{

std::optional<QString> tickerProblem(const QString &ticker)
{
    return TickerRules::problem(ticker);
}

std::optional<QString> quantityProblem(int64_t quantity)
{
    // Zero and negative quantities fail here. 1,000,000,001 fails the next test, whose message
    // shows maxQuantity with digit grouping.
    if (quantity < 1)
        return QStringLiteral("Quantity must be at least 1 share");
    if (quantity > maxQuantity)
        return QStringLiteral("Quantity can be at most %1 shares")
            .arg(QString::fromStdString(NumberFormat::grouped(maxQuantity)));
    return std::nullopt;
}

std::optional<QString> priceProblem(double price)
{
    return amountProblem(QStringLiteral("Price per share"), price);
}

std::optional<QString> commissionProblem(double commission)
{
    return amountProblem(QStringLiteral("Commission"), commission);
}

std::optional<QString> amountProblem(const QString &what, double amount)
{
    if (amount < 0)
        return what + QStringLiteral(" cannot be negative");
    // Positive infinity also fails this test since it exceeds maxAmount, while -0.0 passes both
    // tests.
    if (!(amount <= maxAmount)) // also NaN
        return what
            + QStringLiteral(" can be at most $%1").arg(QString::fromStdString(NumberFormat::grouped(maxAmount, 2)));
    return std::nullopt;
}

std::optional<QString> problem(const QString &ticker, int64_t quantity, double price, std::optional<double> commission)
{
    if (auto found = tickerProblem(ticker))
        return found;
    if (auto found = quantityProblem(quantity))
        return found;
    if (auto found = priceProblem(price))
        return found;
    // The commission is checked only when one was given, and only after the other three pass.
    return commission ? commissionProblem(*commission) : std::nullopt;
}

} // namespace TradeLogRules
