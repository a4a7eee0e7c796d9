#pragma once

#include "app/blocs/list_model.h"
#include "app/models/trading/journal/trade_log.h"

#include <QString>

// What a trade log card shows of one entry, as text.
struct TradeLogRow {
    QString id;
    QString ticker;
    QString action; // "Buy", "Sell to Close", ...
    bool isBuy = false; // green, else red
    QString executedOn; // the local day, "2025-03-14"
    bool isToday = false; // executed on today's local day
    QString quantity;
    QString price;
    QString total;
    QString commission; // empty without one
    QString net;
    QString notes; // empty without notes

    static TradeLogRow of(const TradeLog &entry);

    friend bool operator==(const TradeLogRow &, const TradeLogRow &) = default;
};

extern const RowRole<TradeLogRow> tradeLogRoles[12];
