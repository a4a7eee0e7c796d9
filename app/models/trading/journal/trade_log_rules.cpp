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
    if (quantity < 1)
        return QStringLiteral("Quantity must be at least 1 share");
    if (quantity > maxQuantity)
        return QStringLiteral("Quantity can be at most %1 shares")
            .arg(QString::fromStdString(NumberFormat::grouped(maxQuantity)));
    return std::nullopt;
}

std::optional<QString> priceProblem(double price)
{
    if (price < 0)
        return QStringLiteral("Price per share cannot be negative");
    if (!(price <= maxPrice)) // also NaN
        return QStringLiteral("Price per share can be at most $%1")
            .arg(QString::fromStdString(NumberFormat::grouped(maxPrice, 2)));
    return std::nullopt;
}

std::optional<QString> problem(const QString &ticker, int64_t quantity, double price)
{
    if (auto found = tickerProblem(ticker))
        return found;
    if (auto found = quantityProblem(quantity))
        return found;
    return priceProblem(price);
}

} // namespace TradeLogRules
