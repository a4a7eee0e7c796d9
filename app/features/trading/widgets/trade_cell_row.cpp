/*
 * Turns a trade candidate into the texts of its list cell and lists the cell's roles for a list
 * model. The strategy found in the catalogue by the trade's strategy type supplies the short flag,
 * the graph image and a fallback name. Everything else comes from the trade's own fields and the
 * journal text helpers.
 */
#include "app/features/trading/widgets/trade_cell_row.h"

#include "app/features/trading/blocs/journal_trade_texts.h"
#include "app/features/trading/widgets/trade_strikes_model.h"
#include "app/strategies/shared/strategy_catalogue.h"
#include "app/utils/number_format.h"

#include <memory>

namespace
{
// A journal trade that is no longer open says so, with its realised result, where an open one says when
// it expires: "Closed · +$153.70".
QString finishedLine(const Trade &trade)
{
    // Without a realized figure, the line is the status alone.
    const QString status = JournalTradeTexts::statusText(trade);
    return trade.realizedPnl ? status + QStringLiteral(" · ") + JournalTradeTexts::signedDollars(*trade.realizedPnl)
                             : status;
}
} // namespace

// Unlike the journal card, the trade variant itself is a role here, next to its id.
const RowRole<TradeCellRow> tradeCellRoles[13] = {
    { "tradeId", [](const TradeCellRow &r) -> QVariant { return r.id; } },
    { "trade", [](const TradeCellRow &r) -> QVariant { return r.trade; } },
    { "graphImage", [](const TradeCellRow &r) -> QVariant { return r.graphImage; } },
    { "strategyName", [](const TradeCellRow &r) -> QVariant { return r.strategyName; } },
    { "tickerLine", [](const TradeCellRow &r) -> QVariant { return r.tickerLine; } },
    { "priceText", [](const TradeCellRow &r) -> QVariant { return r.priceText; } },
    { "priceWord", [](const TradeCellRow &r) -> QVariant { return r.priceWord; } },
    { "isShort", [](const TradeCellRow &r) -> QVariant { return r.isShort; } },
    { "pointsText", [](const TradeCellRow &r) -> QVariant { return r.pointsText; } },
    { "expiration", [](const TradeCellRow &r) -> QVariant { return r.expiration; } },
    { "isShitty", [](const TradeCellRow &r) -> QVariant { return r.isShitty; } },
    { "legCount", [](const TradeCellRow &r) -> QVariant { return r.legCount; } },
    { "legCodes", [](const TradeCellRow &r) -> QVariant { return r.legCodes; } },
};

TradeCellRow TradeCellRow::of(const Trade &trade)
{
    TradeCellRow row;
    row.id = trade.id;
    row.trade = QVariant::fromValue(trade);
    std::unique_ptr<Strategy> strategy;
    // No strategy type means no strategy. The cell is then not short, has an empty graph image and
    // reads as a debit.
    if (trade.strategyType)
        strategy = StrategyCatalogue::withId(*trade.strategyType);
    row.isShort = strategy && strategy->isShort();
    row.graphImage = strategy ? strategy->graphImage() : QString();
    // The trade's own name wins over the catalogue's readable name. With neither, the name is
    // empty.
    row.strategyName = trade.strategyName ? *trade.strategyName : strategy ? strategy->getReadableName() : QString();
    std::optional<double> price = trade.underlyingPriceAtEntry;
    // Falls back to the company's current price when no price at entry was stored, as in "SPY,
    // $512.30". With neither, the line ends in ", " with nothing after it.
    if (!price && trade.company)
        price = trade.company->currentPrice;
    row.tickerLine = trade.ticker + QStringLiteral(", ")
        + (price ? QStringLiteral("$") + NumberFormat::qFixed(*price, 2) : QString());
    row.priceText = QStringLiteral("$") + NumberFormat::qFixed(trade.entryPrice, 2);
    // The credit or debit word follows the strategy's short flag, not the sign of the entry price.
    row.priceWord = row.isShort ? QStringLiteral("credit") : QStringLiteral("debit");
    // The rating, which every candidate carries (the expected return is never set on them).
    row.pointsText = NumberFormat::qFixed(trade.bestTradeRating().rating, 2);
    row.expiration = JournalTradeTexts::isFinished(trade) ? finishedLine(trade) : trade.getReadableExpirationDate();
    // Any isOK other than true marks the cell.
    row.isShitty = trade.isOK != true;
    // legCount counts every leg, while legCodes gets a code only for legs with a strike, so the
    // two can differ.
    row.legCount = int(trade.legs.size());
    for (const TradeLegV2 &leg : trade.legs) {
        if (leg.strike)
            row.legCodes << TradeStrikes::legCode(leg);
    }
    return row;
}
