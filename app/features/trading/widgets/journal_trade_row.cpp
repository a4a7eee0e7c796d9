/*
 * Turns a journal trade into the texts of its trades log card, and lists the card's roles as name
 * and getter pairs for the page model. The row keeps the trade itself as a variant for the trade
 * entry page. It also keeps the trade's updatedAt as a revision string, so a row compares unequal
 * once its trade changes.
 */
#include "app/features/trading/widgets/journal_trade_row.h"

#include "app/features/trading/blocs/journal_trade_texts.h"
#include "app/models/trading/strategy/display_row.h"

// Fifteen entries, matching the header's declaration. The trade variant is not a role here; only
// its id is exposed.
const RowRole<JournalTradeRow> journalTradeRoles[15] = {
    { "tradeId", [](const JournalTradeRow &r) -> QVariant { return r.id; } },
    { "title", [](const JournalTradeRow &r) -> QVariant { return r.title; } },
    { "ticker", [](const JournalTradeRow &r) -> QVariant { return r.ticker; } },
    { "status", [](const JournalTradeRow &r) -> QVariant { return r.status; } },
    { "isOpen", [](const JournalTradeRow &r) -> QVariant { return r.isOpen; } },
    { "entryDay", [](const JournalTradeRow &r) -> QVariant { return r.entryDay; } },
    { "priceTitle", [](const JournalTradeRow &r) -> QVariant { return r.priceTitle; } },
    { "price", [](const JournalTradeRow &r) -> QVariant { return r.price; } },
    { "priceDetail", [](const JournalTradeRow &r) -> QVariant { return r.priceDetail; } },
    { "endTitle", [](const JournalTradeRow &r) -> QVariant { return r.endTitle; } },
    { "endDay", [](const JournalTradeRow &r) -> QVariant { return r.endDay; } },
    { "pnlTitle", [](const JournalTradeRow &r) -> QVariant { return r.pnlTitle; } },
    { "pnl", [](const JournalTradeRow &r) -> QVariant { return r.pnl; } },
    { "pnlTone", [](const JournalTradeRow &r) -> QVariant { return r.pnlTone; } },
    { "revision", [](const JournalTradeRow &r) -> QVariant { return r.revision; } },
};

JournalTradeRow JournalTradeRow::of(const Trade &trade)
{
    namespace Texts = JournalTradeTexts;
    JournalTradeRow row;
    row.id = trade.id;
    row.trade = QVariant::fromValue(trade);
    // Formatted in UTC, so the same instant always gives the same revision text.
    row.revision = QString::fromStdString(trade.updatedAt.toUtc().toIso8601String());
    row.title = Texts::strategyTitle(trade);
    row.ticker = trade.ticker;
    row.status = Texts::statusText(trade).toUpper();
    row.isOpen = !Texts::isFinished(trade);
    row.entryDay = Texts::dayText(trade.entryDate);
    // The entry price is per share: an option trade's card shows what the whole position took or brought,
    // and below the figures the price per share and the contracts (or shares) it counts.
    const bool stock = trade.type == TradeType::STOCK;
    // Labelled below as shares for stock and as contracts for every other type.
    const int64_t units = trade.unitsHeld();
    row.priceTitle = stock       ? QStringLiteral("Price")
        : Texts::isCredit(trade) ? QStringLiteral("Credit")
                                 : QStringLiteral("Debit");
    // Stock shows the per-share price as is. An option credit of $2.80 per share over 2 contracts
    // shows forPosition's whole-position figure, $560.00, and the detail line reads "Credit $2.80
    // per share · 2 contracts".
    row.price = dollars(stock ? trade.entryPrice : trade.forPosition(trade.entryPrice));
    row.priceDetail = row.priceTitle + u' ' + dollars(trade.entryPrice) + QStringLiteral(" per share · ")
        + QString::number(units) + (stock ? QStringLiteral(" share") : QStringLiteral(" contract"))
        + (units == 1 ? QString() : QStringLiteral("s"));
    row.endTitle = row.isOpen ? QStringLiteral("Expires") : QStringLiteral("Closed");
    // An open trade shows its latest leg expiration and a finished one shows its exit date. When
    // that value is missing, endDay is "-".
    const std::optional<DateTime> end = row.isOpen ? trade.maxExpiration() : trade.exitDate;
    row.endDay = end ? Texts::dayText(*end) : QStringLiteral("-");
    const auto pnl = Texts::profitAndLoss(trade);
    // Without a result from profitAndLoss, the title still follows the open state and the figure
    // below is "-".
    row.pnlTitle = pnl ? pnl->title : row.isOpen ? QStringLiteral("Unrealized P&L") : QStringLiteral("Realized P&L");
    // The amount shown is the trade's own unrealized P&L while open and its realized P&L once
    // finished, not a figure from profitAndLoss.
    row.pnl = pnl ? Texts::signedDollars(row.isOpen ? *trade.unrealizedPnl : *trade.realizedPnl) : QStringLiteral("-");
    // A neutral tone leaves pnlTone empty, as does a missing P&L.
    row.pnlTone = !pnl               ? QString()
        : pnl->tone == RowTone::Gain ? QStringLiteral("gain")
        : pnl->tone == RowTone::Loss ? QStringLiteral("loss")
                                     : QString();
    return row;
}
