#pragma once

#include "app/core/date_time.h"
#include "app/models/market/candle.h"

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

struct HomeStateV2;

// The home tab's index views computed from its state: the candles of the chosen fund, one per day, and
// the recent returns of SPY, QQQ and IWM.
namespace HomeOverview
{
// The list of `ticker` ("SPY", "QQQ", "IWM"; anything else SPY) with one candle per calendar day, the
// latest of that day (the first of equal ones), oldest first.
QList<Candle> selectedCandles(const HomeStateV2 &state, const QString &ticker);

struct ReturnCell {
    QString text;
    QColor color;
    friend bool operator==(const ReturnCell &, const ReturnCell &) = default;
};
struct FundReturns {
    QString fund;
    ReturnCell day;
    ReturnCell week;
    ReturnCell month;
    friend bool operator==(const FundReturns &, const FundReturns &) = default;
};

// One fund's returns: 1 day (the newest candle's changePercent), 7 and 30 days (from the close of the
// newest candle at or before now minus that many days). A figure without its data reads "—" in grey.
FundReturns fundReturns(const QString &fund, const QList<Candle> &candles, const DateTime &now);
// SPY, QQQ and IWM, or none while any of the three lists is empty.
std::optional<QList<FundReturns>> returns(const HomeStateV2 &state, const DateTime &now);

// One cell of the returns table, keyed by fund and column.
struct TableCell {
    QString key;
    QString text;
    QColor color;
    bool fund = false; // the fund's name, the row's first cell
    friend bool operator==(const TableCell &, const TableCell &) = default;
};
// The table's cells row by row: each fund's name, then its 1, 7 and 30-day returns.
QList<TableCell> tableCells(const QList<FundReturns> &returns);
} // namespace HomeOverview
