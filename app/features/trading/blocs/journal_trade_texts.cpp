/*
 * Builds the journal's texts for one trade: the strategy title, status, credit or debit, local
 * days, close reasons, signed dollar amounts, the profit-or-loss line, and the detail rows for the
 * trade's page. tradeData draws on most of the others. isFinished decides throughout whether
 * realised figures and exit rows apply or the open ones do.
 */
#include "app/features/trading/blocs/journal_trade_texts.h"

#include "app/models/trading/strategy/display_row.h"
#include "app/strategies/shared/strategy_catalogue.h"
#include "app/utils/number_format.h"

#include <QStringList>
#include <cmath>

namespace
{
DetailRow journalRow(
    QString title, QString value, std::optional<QString> subtitle = {}, RowTone tone = RowTone::Default)
{
    return { std::move(title), std::move(value), std::move(subtitle), tone };
}

// Exactly 0 gets the default tone, so a break-even result is neither gain nor loss.
RowTone toneOf(double amount)
{
    return amount > 0 ? RowTone::Gain : amount < 0 ? RowTone::Loss : RowTone::Default;
}

// Maximum profit and loss are per share in the record; the page shows them for the whole position.
QString positionMaximum(const Trade &trade, double perShare)
{
    // A per-share value of -1 reads as no limit. Any other value is taken by size and scaled by
    // forPosition, so a loss stored as a negative number still shows as a plain dollar amount.
    return perShare == -1 ? QStringLiteral("Unlimited") : dollars(trade.forPosition(std::abs(perShare)));
}
} // namespace

namespace JournalTradeTexts
{

QString strategyTitle(const Trade &trade)
{
    // The catalogue's readable name wins over the stored name. An empty type string counts as no
    // type.
    if (trade.strategyType && !trade.strategyType->isEmpty()) {
        const auto kind = StrategyCatalogue::withId(*trade.strategyType);
        if (kind->id()) // a kind of the catalogue; an unknown id gets the nameless base
            return kind->getReadableName();
    }
    if (trade.strategyName && !trade.strategyName->isEmpty())
        return *trade.strategyName;
    // A type is reached here only when the catalogue does not know it, so the raw id is shown as
    // the name.
    return trade.strategyType && !trade.strategyType->isEmpty() ? *trade.strategyType
                                                                : QStringLiteral("Unknown Strategy");
}

QString statusText(const Trade &trade)
{
    switch (trade.status) {
    case TradeStatus::OPEN:
        // An OPEN trade with an exit date reads as Closed, matching isFinished.
        return trade.exitDate ? QStringLiteral("Closed") : QStringLiteral("Open");
    case TradeStatus::CLOSED:
        return QStringLiteral("Closed");
    case TradeStatus::EXPIRED:
        return QStringLiteral("Expired");
    case TradeStatus::ASSIGNED:
        return QStringLiteral("Assigned");
    case TradeStatus::CANCELLED:
        return QStringLiteral("Cancelled");
    }
    return {};
}

bool isCredit(const Trade &trade)
{
    // A catalogue kind decides by its own short flag. Only an unknown or missing type falls back
    // to Trade::isShort.
    if (trade.strategyType && !trade.strategyType->isEmpty()) {
        const auto kind = StrategyCatalogue::withId(*trade.strategyType);
        if (kind->id())
            return kind->isShort();
    }
    return trade.isShort();
}

bool isFinished(const Trade &trade)
{
    return trade.status != TradeStatus::OPEN || trade.exitDate.has_value();
}

QString dayText(const DateTime &time)
{
    const DateTime::Fields day = time.toLocal().fields();
    // Each part is zero-padded to four, two and two digits: year 987, month 3, day 5 gives
    // "0987-03-05".
    return QString::number(day.year).rightJustified(4, u'0') + u'-' + QString::number(day.month).rightJustified(2, u'0')
        + u'-' + QString::number(day.day).rightJustified(2, u'0');
}

QString closeReasonText(TradeCloseReason reason)
{
    switch (reason) {
    case TradeCloseReason::MANUAL:
        return QStringLiteral("Manual Close");
    case TradeCloseReason::STOP_LOSS:
        return QStringLiteral("Stop Loss");
    case TradeCloseReason::PROFIT_TARGET:
        return QStringLiteral("Profit Target");
    case TradeCloseReason::EXPIRATION:
        return QStringLiteral("Expiration");
    case TradeCloseReason::ASSIGNMENT:
        return QStringLiteral("Assignment");
    case TradeCloseReason::ROLLED:
        return QStringLiteral("Rolled");
    case TradeCloseReason::OTHER:
        return QStringLiteral("Other");
    }
    return {};
}

QString signedDollars(double amount)
{
    // Zero gets no sign. The size goes through dollars, so -35 gives "-$35.00".
    const QString sign = amount > 0 ? QStringLiteral("+") : amount < 0 ? QStringLiteral("-") : QString();
    return sign + dollars(std::abs(amount));
}

std::optional<ProfitAndLoss> profitAndLoss(const Trade &trade)
{
    const bool finished = isFinished(trade);
    // A finished trade uses the realised amount and percent; an open one uses the unrealised
    // figures. Without an amount there is no line, even when a percent is set.
    const std::optional<double> amount = finished ? trade.realizedPnl : trade.unrealizedPnl;
    if (!amount)
        return std::nullopt;
    const std::optional<double> percent = finished ? trade.realizedPnlPercent : trade.unrealizedPnlPercent;
    QString value = signedDollars(*amount);
    // The percent gets "+" at 0 or above, while a negative one carries its own sign. Two decimals
    // are used: 73.2 gives " (+73.20%)".
    if (percent)
        value += QStringLiteral(" (") + (*percent >= 0 ? QStringLiteral("+") : QString())
            + NumberFormat::qFixed(*percent, 2) + QStringLiteral("%)");
    return ProfitAndLoss {
        finished ? QStringLiteral("Realized P&L") : QStringLiteral("Unrealized P&L"), std::move(value), toneOf(*amount)
    };
}

QList<DetailRow> tradeData(const Trade &trade)
{
    const bool finished = isFinished(trade);
    const bool stock = trade.type == TradeType::STOCK;
    // Status, entry date and entry price always come first. The price's subtitle is "Per share"
    // for stock; otherwise isCredit chooses credit or debit per share.
    QList<DetailRow> rows { journalRow(QStringLiteral("Status"), statusText(trade)),
        journalRow(QStringLiteral("Entry Date"), dayText(trade.entryDate)),
        journalRow(QStringLiteral("Entry Price"),
            dollars(trade.entryPrice),
            stock                 ? QStringLiteral("Per share")
                : isCredit(trade) ? QStringLiteral("Credit per share")
                                  : QStringLiteral("Debit per share")) };
    // The size row needs a quantity or at least one leg. Its number comes from unitsHeld.
    if (trade.quantity || !trade.legs.isEmpty())
        rows.append(journalRow(
            stock ? QStringLiteral("Shares") : QStringLiteral("Contracts"), QString::number(trade.unitsHeld())));
    if (trade.entryCommission) {
        // Missing fees count as 0, and the fees subtitle shows only above 0.
        const double fees = trade.entryFees.value_or(0.0);
        rows.append(journalRow(QStringLiteral("Entry Commission"),
            dollars(*trade.entryCommission),
            fees > 0 ? std::optional(QStringLiteral("Fees ") + dollars(fees)) : std::nullopt));
    }
    if (const auto expiration = trade.maxExpiration()) {
        // Days left show only while the trade is open; a finished trade shows just the expiration
        // day. A count of 1 gives "1 day left".
        const std::optional<int64_t> days = finished ? std::nullopt : trade.daysToExpiration();
        rows.append(journalRow(QStringLiteral("Expiration"),
            dayText(*expiration),
            days ? std::optional(
                QString::number(*days) + (*days == 1 ? QStringLiteral(" day left") : QStringLiteral(" days left")))
                 : std::nullopt));
    }
    if (trade.maxProfit)
        rows.append(
            journalRow(QStringLiteral("Max Profit"), positionMaximum(trade, *trade.maxProfit), {}, RowTone::Gain));
    if (trade.maxLoss)
        rows.append(journalRow(QStringLiteral("Max Loss"), positionMaximum(trade, *trade.maxLoss), {}, RowTone::Loss));
    if (const QString breakEvens = TradeDetailsRows::breakEvenText(trade); !breakEvens.isEmpty())
        rows.append(journalRow(QStringLiteral("Breakeven"), breakEvens));
    if (trade.probabilityOfProfit)
        rows.append(journalRow(
            QStringLiteral("Probability of Profit"), NumberFormat::qFixed(*trade.probabilityOfProfit, 1) + u'%'));
    if (trade.entryNotes && !trade.entryNotes->isEmpty())
        rows.append(journalRow(QStringLiteral("Notes"), *trade.entryNotes));

    // Exit rows come after the entry and risk rows, only for a finished trade, and each only when
    // its figure is set.
    if (finished) {
        if (trade.exitDate)
            rows.append(journalRow(QStringLiteral("Exit Date"), dayText(*trade.exitDate)));
        if (trade.exitPrice)
            rows.append(
                journalRow(QStringLiteral("Exit Price"), dollars(*trade.exitPrice), QStringLiteral("Per share")));
        if (trade.exitCommission)
            rows.append(journalRow(QStringLiteral("Exit Commission"), dollars(*trade.exitCommission)));
        if (trade.closeReason)
            rows.append(journalRow(QStringLiteral("Close Reason"), closeReasonText(*trade.closeReason)));
        if (trade.daysInTrade)
            rows.append(journalRow(QStringLiteral("Days in Trade"), QString::number(*trade.daysInTrade)));
        if (trade.exitNotes && !trade.exitNotes->isEmpty())
            rows.append(journalRow(QStringLiteral("Exit Notes"), *trade.exitNotes));
    }
    // The profit or loss row is always last, when there is one.
    if (const auto pnl = profitAndLoss(trade))
        rows.append(journalRow(pnl->title, pnl->value, {}, pnl->tone));
    return rows;
}

} // namespace JournalTradeTexts
