#pragma once

#include "app/core/date_time.h"
#include "app/features/trading/blocs/trade_details_rows.h"
#include "app/models/trading/trade/trade.h"

#include <QList>
#include <QString>
#include <optional>

// How the journal writes one of the user's trades: its name, status, days, profit or loss and data. The
// trades log, the trade entry page and the trade cells share these texts.
namespace JournalTradeTexts
{
// The kind's readable name ("Short Iron Condor"), else the trade's strategyName, else "Unknown Strategy".
QString strategyTitle(const Trade &trade);
// "Open", "Closed", "Expired", "Assigned" or "Cancelled"; "Closed" for an open trade with an exit.
QString statusText(const Trade &trade);
// Whether the trade was opened for a credit: as its kind is, for a kind of the catalogue (a debit spread
// sells a leg too), else when it sells a leg.
bool isCredit(const Trade &trade);
// Not open any more: a status other than OPEN, or an exit.
bool isFinished(const Trade &trade);
// The local day, "2025-03-14".
QString dayText(const DateTime &time);
// "Manual Close", "Stop Loss", "Profit Target", "Expiration", "Assignment", "Rolled" or "Other".
QString closeReasonText(TradeCloseReason reason);
// "+$153.70", "-$35.00" or "$0.00".
QString signedDollars(double amount);

struct ProfitAndLoss {
    QString title; // "Realized P&L" once finished, else "Unrealized P&L"
    QString value; // "+$153.70 (+73.20%)", the percent only when known
    RowTone tone = RowTone::Default; // gain above 0, loss below
};
// The realised figure of a finished trade, the unrealised one of an open trade; none without it.
std::optional<ProfitAndLoss> profitAndLoss(const Trade &trade);

// The trade's own data for its entry page, each row only when its figures are set: status, entry, size,
// expiration, risk figures, then the profit or loss and, once finished, the exit.
QList<DetailRow> tradeData(const Trade &trade);
} // namespace JournalTradeTexts
