#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/core/date_time.h"
#include "app/features/trading/blocs/trading_cubit.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <cstdint>

// The stock trade dialog's form: buy or sell, the day of execution and the figures read from the
// quantity, price and commission fields, with the summary texts they make.
struct StockTradeDialogState {
    Q_GADGET
    QML_VALUE_TYPE(stockTradeDialogState)
    Q_PROPERTY(QString selectedAction MEMBER selectedAction)
    Q_PROPERTY(bool isBuy READ isBuy)
    // The execution's local day, "2025-03-14".
    Q_PROPERTY(QString dateText READ dateText)
    // The summary shows with a quantity of at least 1 and a price above 0.
    Q_PROPERTY(bool showsSummary READ showsSummary)
    Q_PROPERTY(QString totalValueText READ totalValueText)
    // "-$1.50"; empty without a commission above 0.
    Q_PROPERTY(QString commissionText READ commissionText)
    // A buy adds the commission, a sell takes it off.
    Q_PROPERTY(QString netValueText READ netValueText)

public:
    QString selectedAction = QStringLiteral("buy");
    DateTime selectedDate;
    int64_t quantity = 0;
    double price = 0.0;
    double commission = 0.0;

    // Buy, now.
    static StockTradeDialogState initial();

    bool isBuy() const { return selectedAction == QLatin1String("buy"); }
    QString dateText() const;
    bool showsSummary() const { return quantity >= 1 && price > 0; }
    double totalValue() const { return double(quantity) * price; }
    QString totalValueText() const;
    QString commissionText() const;
    QString netValueText() const;

    friend bool operator==(const StockTradeDialogState &, const StockTradeDialogState &) = default;
};

// Holder of the stock trade dialog's form. The record goes out through the dialog's own TradingCubit,
// whose states the dialog follows.
class StockTradeDialogCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StockTradeDialogState state READ state NOTIFY stateChanged)
    // The days the execution date may take: 1 January 2020 to today.
    Q_PROPERTY(QString firstDay READ firstDay CONSTANT)
    Q_PROPERTY(QString lastDay READ lastDay CONSTANT)

public:
    explicit StockTradeDialogCubit(QObject *parent = nullptr);

    const StockTradeDialogState &state() const { return m_state.get(); }
    QString firstDay() const { return QStringLiteral("2020-01-01"); }
    QString lastDay() const;

    // "buy" or "sell".
    Q_INVOKABLE void updateAction(const QString &action);
    // A picked ISO day: its midnight, local time. Anything else is ignored.
    Q_INVOKABLE void updateDate(const QString &day);
    // The fields as typed: a whole quantity and decimal price and commission, each 0 when unreadable.
    Q_INVOKABLE void updateFigures(const QString &quantity, const QString &price, const QString &commission);
    // Records the trade through `trading` when the ticker (trimmed, in capitals), quantity and price are
    // there; else emits refused("Please fill in all required fields") and sends nothing. The commission
    // goes out only above 0, the notes only when not empty (untrimmed).
    Q_INVOKABLE void addTrade(TradingCubit *trading, const QString &ticker, const QString &notes);

Q_SIGNALS:
    void refused(const QString &message);

private:
    StateCell<StockTradeDialogState> m_state { *this };
};
