/*
 * Keeps the stock trade dialog's form as one state value: each update copies the current state,
 * changes it and publishes the copy through m_state. Figures are parsed as they are typed. A
 * field's problem text is cleared only when its parsed value changes. addTrade first checks that
 * the required fields are present, emitting refused if not. It then runs TradeLogRules over the
 * ticker and all three figures and publishes every problem at once. Only a form with no problems
 * becomes a NewTradeLogEntry handed to TradingCubit::addTradeLogEntry.
 */
#include "app/features/trading/blocs/stock_trade_dialog_cubit.h"

#include "app/core/clock.h"
#include "app/features/trading/blocs/trading_cubit.h"
#include "app/models/trading/journal/trade_log.h"
#include "app/models/trading/journal/trade_log_rules.h"
#include "app/utils/number_format.h"
#include "app/utils/types.h"
#include "app/widgets/inputs/amount_input.h"

#include <QDate>
#include <algorithm>
#include <limits>

namespace
{
// A whole number of shares; all digits but too many for a number is more than any order.
int64_t typedQuantity(const QString &text)
{
    // When parseInt accepts the text, its value is used as is, zero or negative included; addTrade
    // refuses those later.
    if (const auto quantity = NumberParse::parseInt(text.toStdString()))
        return *quantity;
    // Text made only of digits that parseInt still rejects is taken to overflow, and becomes int64
    // max so the quantity rule reports it as too large. For example, "99999999999999999999" gives
    // max. Any other rejected text, empty included, reads as 0.
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    return digits ? std::numeric_limits<int64_t>::max() : 0;
}
} // namespace

StockTradeDialogState StockTradeDialogState::initial()
{
    StockTradeDialogState state;
    // Local time, so dateText and the entry's executedAt name the user's own day.
    state.selectedDate = Clock::now().toLocal();
    return state;
}

QString StockTradeDialogState::dateText() const
{
    return NumberFormat::qIsoDay(selectedDate);
}

bool StockTradeDialogState::showsSummary() const
{
    // The upper bounds keep the overflow quantity from typedQuantity out of the summary; any
    // commission problem also hides it.
    return quantity >= 1 && price > 0 && quantity <= TradeLogRules::maxQuantity && price <= TradeLogRules::maxAmount
        && !TradeLogRules::commissionProblem(commission);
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
    // Published in the constructor so state() holds a value before QML first reads it.
    m_state.publish(StockTradeDialogState::initial());
}

QString StockTradeDialogCubit::lastDay() const
{
    return NumberFormat::qIsoDay(Clock::now());
}

void StockTradeDialogCubit::updateAction(const QString &action)
{
    StockTradeDialogState next = state();
    // Stored without a check; isBuy is true only for exactly "buy", so any other string counts as
    // a sell in netValueText.
    next.selectedAction = action;
    m_state.publish(std::move(next));
}

void StockTradeDialogCubit::updateDate(const QString &day)
{
    const QDate picked = QDate::fromString(day, Qt::ISODate);
    // An empty or unparseable day publishes nothing and keeps the previous date.
    if (!picked.isValid())
        return;
    StockTradeDialogState next = state();
    next.selectedDate = DateTime::local(picked.year(), picked.month(), picked.day());
    m_state.publish(std::move(next));
}

void StockTradeDialogCubit::updateFigures(const QString &quantity, const QString &price, const QString &commission)
{
    StockTradeDialogState next = state();
    next.quantity = typedQuantity(quantity);
    next.price = AmountInput::read(price);
    next.commission = AmountInput::read(commission);
    // Parsed values are compared, not texts: changing a price of "10" to "10.0" reads the same, so
    // its problem stays.
    if (next.quantity != state().quantity)
        next.quantityProblem.clear();
    if (next.price != state().price)
        next.priceProblem.clear();
    if (next.commission != state().commission)
        next.commissionProblem.clear();
    m_state.publish(std::move(next));
}

void StockTradeDialogCubit::tickerEdited()
{
    StockTradeDialogState next = state();
    // Cleared on every edit, since the ticker text is not kept in the state to compare.
    next.tickerProblem.clear();
    m_state.publish(std::move(next));
}

void StockTradeDialogCubit::addTrade(TradingCubit *trading, const QString &ticker, const QString &notes)
{
    const QString symbol = ticker.trimmed().toUpper();
    // Reads the last published figures, so updateFigures must run before addTrade for the typed
    // values to count.
    if (!trading || symbol.isEmpty() || state().quantity <= 0 || state().price <= 0) {
        Q_EMIT refused(QStringLiteral("Please fill in all required fields"));
        return;
    }
    StockTradeDialogState checked = state();
    // A passing rule gives an empty string, which the check below treats as no problem.
    checked.tickerProblem = TradeLogRules::tickerProblem(symbol).value_or(QString());
    checked.quantityProblem = TradeLogRules::quantityProblem(checked.quantity).value_or(QString());
    checked.priceProblem = TradeLogRules::priceProblem(checked.price).value_or(QString());
    checked.commissionProblem = TradeLogRules::commissionProblem(checked.commission).value_or(QString());
    // Published before the decision, so every refused field shows its problem at once, and
    // problems from an earlier attempt are replaced.
    m_state.publish(checked);
    if (!checked.tickerProblem.isEmpty() || !checked.quantityProblem.isEmpty() || !checked.priceProblem.isEmpty()
        || !checked.commissionProblem.isEmpty())
        return;

    const StockTradeDialogState &form = state();
    NewTradeLogEntry entry;
    entry.ticker = symbol;
    entry.action = form.selectedAction;
    entry.quantity = form.quantity;
    entry.price = form.price;
    entry.totalValue = form.totalValue();
    // A zero commission and empty notes are left unset on the entry rather than sent as 0 or "".
    if (form.commission > 0)
        entry.commission = form.commission;
    if (!notes.isEmpty())
        entry.notes = notes;
    entry.executedAt = form.selectedDate;
    // Nothing is published after sending; the result arrives through TradingCubit's own states.
    trading->addTradeLogEntry(std::move(entry));
}
