#pragma once

#include "app/blocs/list_model.h"
#include "app/models/trading/trade/trade.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// What the three forms of a trade cell show of one trade, as text (the parts the forms share).
struct TradeCellRow {
    QString id;
    QVariant trade; // the Trade, for the legs view and the tap
    QString graphImage; // "assets/strategies/<ID>.png", empty without a strategy
    QString strategyName; // strategyName, else the kind's readable name, else empty
    QString tickerLine; // "AAPL, $186.40", or "AAPL, " without a price
    QString priceText; // "$2.35"
    QString priceWord; // "credit" for a short strategy, else "debit"
    bool isShort = false; // the price in red, else green
    QString pointsText; // the trade's rating with two decimals
    QString expiration; // Trade::getReadableExpirationDate; "Closed · +$153.70" once the trade is finished
    bool isShitty = false; // isOK not true: the bad-trade marker
    int legCount = 0;
    QStringList legCodes; // the legs view's codes, so that a change of legs changes the row

    static TradeCellRow of(const Trade &trade);

    friend bool operator==(const TradeCellRow &a, const TradeCellRow &b)
    {
        return a.id == b.id && a.graphImage == b.graphImage && a.strategyName == b.strategyName
            && a.tickerLine == b.tickerLine && a.priceText == b.priceText && a.priceWord == b.priceWord
            && a.isShort == b.isShort && a.pointsText == b.pointsText && a.expiration == b.expiration
            && a.isShitty == b.isShitty && a.legCount == b.legCount && a.legCodes == b.legCodes;
    }
};

// The roles of a trade cell row, one per field.
extern const RowRole<TradeCellRow> tradeCellRoles[13];
