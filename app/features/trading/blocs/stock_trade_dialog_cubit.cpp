#include "app/features/trading/blocs/stock_trade_dialog_cubit.h"

#include "app/core/clock.h"
#include "app/features/trading/blocs/trading_cubit.h"
#include "app/models/trading/journal/trade_log.h"
#include "app/utils/number_format.h"
#include "app/utils/types.h"
#include "app/widgets/inputs/amount_input.h"

#include <QDate>

StockTradeDialogState StockTradeDialogState::initial()
{
    StockTradeDialogState state;
    state.selectedDate = Clock::now().toLocal();
    return state;
}

QString StockTradeDialogState::dateText() const
{
    return NumberFormat::qIsoDay(selectedDate);
}

QString StockTradeDialogState::totalValueText() const
{
    return NumberFormat::qDollars(totalValue());
}

QString StockTradeDialogState::commissionText() const
{
    return commission > 0 ? QStringLiteral("-") + NumberFormat::qDollars(commission) : QString();
}

QString StockTradeDialogState::netValueText() const
{
    return NumberFormat::qDollars(TradeLog::netValue(isBuy(), totalValue(), commission));
}

StockTradeDialogCubit::StockTradeDialogCubit(QObject *parent)
    : StateHolder(parent)
{
    m_state.publish(StockTradeDialogState::initial());
}

QString StockTradeDialogCubit::lastDay() const
{
    return NumberFormat::qIsoDay(Clock::now());
}

void StockTradeDialogCubit::updateAction(const QString &action)
{
    StockTradeDialogState next = state();
    next.selectedAction = action;
    m_state.publish(std::move(next));
}

void StockTradeDialogCubit::updateDate(const QString &day)
{
    const QDate picked = QDate::fromString(day, Qt::ISODate);
    if (!picked.isValid())
        return;
    StockTradeDialogState next = state();
    next.selectedDate = DateTime::local(picked.year(), picked.month(), picked.day());
    m_state.publish(std::move(next));
}

void StockTradeDialogCubit::updateFigures(const QString &quantity, const QString &price, const QString &commission)
{
    StockTradeDialogState next = state();
    next.quantity = NumberParse::parseInt(quantity.toStdString()).value_or(0);
    next.price = AmountInput::read(price);
    next.commission = AmountInput::read(commission);
    m_state.publish(std::move(next));
}

void StockTradeDialogCubit::addTrade(TradingCubit *trading, const QString &ticker, const QString &notes)
{
    const StockTradeDialogState &form = state();
    const QString symbol = ticker.trimmed().toUpper();
    if (!trading || symbol.isEmpty() || form.quantity <= 0 || form.price <= 0) {
        Q_EMIT refused(QStringLiteral("Please fill in all required fields"));
        return;
    }
    NewTradeLogEntry entry;
    entry.ticker = symbol;
    entry.action = form.selectedAction;
    entry.quantity = form.quantity;
    entry.price = form.price;
    entry.totalValue = form.totalValue();
    if (form.commission > 0)
        entry.commission = form.commission;
    if (!notes.isEmpty())
        entry.notes = notes;
    entry.executedAt = form.selectedDate;
    trading->addTradeLogEntry(std::move(entry));
}
