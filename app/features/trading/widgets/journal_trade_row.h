#pragma once

#include "app/blocs/list_model.h"
#include "app/models/trading/trade/trade.h"

#include <QString>
#include <QVariant>

// What the trades log's card of one journal trade shows, as text, with the trade it opens.
struct JournalTradeRow {
    QString id;
    QVariant trade; // the Trade, handed to the trade entry page
    QString revision; // the trade's updatedAt: a changed trade is a changed row
    QString title; // "Short Iron Condor"
    QString ticker;
    QString status; // "OPEN", "CLOSED", ...
    bool isOpen = true;
    QString entryDay; // "2025-03-14"
    QString priceTitle; // "Credit", "Debit" or, for shares, "Price"
    QString price; // what the whole position took or brought, "$560.00"; for shares the price, "$59.80"
    QString priceDetail; // "Credit $2.80 per share · 2 contracts"; for shares "Per share · 100 shares"
    QString endTitle; // "Expires" while open, else "Closed"
    QString endDay; // the latest leg's expiration, or the exit day; "-" without one
    QString pnlTitle; // "Unrealized P&L" or "Realized P&L"
    QString pnl; // "+$84.00"; "-" without a figure
    QString pnlTone; // "gain", "loss" or empty

    static JournalTradeRow of(const Trade &trade);

    // The trade itself is compared by its id and revision.
    friend bool operator==(const JournalTradeRow &a, const JournalTradeRow &b)
    {
        return a.id == b.id && a.revision == b.revision && a.title == b.title && a.ticker == b.ticker
            && a.status == b.status && a.isOpen == b.isOpen && a.entryDay == b.entryDay && a.priceTitle == b.priceTitle
            && a.price == b.price && a.priceDetail == b.priceDetail && a.endTitle == b.endTitle && a.endDay == b.endDay
            && a.pnlTitle == b.pnlTitle && a.pnl == b.pnl && a.pnlTone == b.pnlTone;
    }
};

extern const RowRole<JournalTradeRow> journalTradeRoles[15];
