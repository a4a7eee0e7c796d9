/*
 * Turns one trade log entry into the flat text row a log card binds to, and lists the roles that
 * expose each field of that row to a list model by name. TradeLogRow::of does all the formatting
 * up front, so the card reads finished strings. It works out the local day once and uses it both
 * for the shown date and for the today flag.
 */
#include "app/features/trading/widgets/trade_log_row.h"

#include "app/core/clock.h"

namespace
{
// Pads to at least two digits: 3 becomes "03", while 12 stays "12".
QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}
} // namespace

// Each role name is what the card binds to, and each lambda reads one field of the row.
const RowRole<TradeLogRow> tradeLogRoles[12] = {
    { "entryId", [](const TradeLogRow &r) -> QVariant { return r.id; } },
    { "ticker", [](const TradeLogRow &r) -> QVariant { return r.ticker; } },
    { "action", [](const TradeLogRow &r) -> QVariant { return r.action; } },
    { "isBuy", [](const TradeLogRow &r) -> QVariant { return r.isBuy; } },
    { "executedOn", [](const TradeLogRow &r) -> QVariant { return r.executedOn; } },
    { "isToday", [](const TradeLogRow &r) -> QVariant { return r.isToday; } },
    { "quantity", [](const TradeLogRow &r) -> QVariant { return r.quantity; } },
    { "price", [](const TradeLogRow &r) -> QVariant { return r.price; } },
    { "total", [](const TradeLogRow &r) -> QVariant { return r.total; } },
    { "commission", [](const TradeLogRow &r) -> QVariant { return r.commission; } },
    { "net", [](const TradeLogRow &r) -> QVariant { return r.net; } },
    { "notes", [](const TradeLogRow &r) -> QVariant { return r.notes; } },
};

TradeLogRow TradeLogRow::of(const TradeLog &entry)
{
    // Local calendar fields, so a late UTC time in a zone ahead of UTC can fall on the next local
    // day.
    const DateTime::Fields day = entry.executedAt.toLocal().fields();
    TradeLogRow row;
    row.id = entry.id;
    row.ticker = entry.ticker;
    row.action = entry.actionDisplay();
    row.isBuy = entry.isBuy();
    // The year is padded to four digits, and the month and day to two, so day 5 of month 3 ends in
    // "-03-05".
    row.executedOn = QString::number(day.year).rightJustified(4, QLatin1Char('0')) + QLatin1Char('-')
        + twoDigits(day.month) + QLatin1Char('-') + twoDigits(day.day);
    // The shown day against today's, both local: the entry's own fields are UTC ones for a "Z" time.
    const DateTime::Fields today = Clock::now().toLocal().fields();
    row.isToday = day.year == today.year && day.month == today.month && day.day == today.day;
    row.quantity = QString::number(entry.quantity);
    row.price = entry.formattedPrice();
    row.total = entry.formattedTotalValue();
    // A missing commission or missing notes become empty strings rather than an absent value.
    row.commission = entry.formattedCommission().value_or(QString());
    row.net = entry.formattedNetValue();
    row.notes = entry.notes.value_or(QString());
    return row;
}
