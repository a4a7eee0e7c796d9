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
    // The summary shows with a quantity of at least 1 and a price above 0, neither they nor the commission
    // beyond what a real order can be.
    Q_PROPERTY(bool showsSummary READ showsSummary)
    Q_PROPERTY(QString totalValueText READ totalValueText)
    // "-$1.50"; empty without a commission above 0.
    Q_PROPERTY(QString commissionText READ commissionText)
    // A buy adds the commission, a sell takes it off.
    Q_PROPERTY(QString netValueText READ netValueText)
    // Why "Add Trade" refused the ticker, quantity, price or commission (empty when it did not); each
    // goes when its field is edited.
    Q_PROPERTY(QString tickerProblem MEMBER tickerProblem)
    Q_PROPERTY(QString quantityProblem MEMBER quantityProblem)
    Q_PROPERTY(QString priceProblem MEMBER priceProblem)
    Q_PROPERTY(QString commissionProblem MEMBER commissionProblem)

public:
    QString selectedAction = QStringLiteral("buy");
    DateTime selectedDate;
    int64_t quantity = 0;
    double price = 0.0;
    double commission = 0.0;
    QString tickerProblem;
    QString quantityProblem;
    QString priceProblem;
    QString commissionProblem;

    // Buy, now.
    static StockTradeDialogState initial();

    bool isBuy() const { return selectedAction == QLatin1String("buy"); }
    QString dateText() const;
    bool showsSummary() const;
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
    // The fields as typed: a whole quantity and decimal price and commission, each 0 when unreadable (a
    // figure too large for a number reads as too large, not as missing).
    Q_INVOKABLE void updateFigures(const QString &quantity, const QString &price, const QString &commission);
    // The ticker field was edited: its problem goes.
    Q_INVOKABLE void tickerEdited();
    // Records the trade through `trading` when the ticker (trimmed, in capitals), quantity and price are
    // there and TradeLogRules takes them and the commission. A missing one emits refused("Please fill in
    // all required fields"); one that the rules refuse gets its problem in the state. Either way nothing
    // is sent. The commission goes out only above 0, the notes only when not empty (untrimmed).
    Q_INVOKABLE void addTrade(TradingCubit *trading, const QString &ticker, const QString &notes);

Q_SIGNALS:
    void refused(const QString &message);

private:
    StateCell<StockTradeDialogState> m_state { *this };
};
