#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/core/date_time.h"
#include "app/features/trading/blocs/trading_cubit.h"
#include "app/models/trading/trade/trade.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// A close's estimated profit and loss in dollars: gross (exit value less entry cost), the entry and exit
// commissions together, net (gross less them) and net as a percent of the entry cost's size (0 without an
// entry cost). There is none when a figure is beyond what a number holds (a trade read with absurd figures).
struct CloseEstimate {
    double gross = 0.0;
    double totalCommission = 0.0;
    double net = 0.0;
    double percent = 0.0;

    // One leg: the exit price per share is that leg's. Several legs: it is the position's net price per
    // share, worth exit × 100 × the first leg's quantity, counted like the entry cost (a net debit
    // positive, a net credit negative).
    static std::optional<CloseEstimate> of(const Trade &trade, double exitPrice, double commission);
    // The exit price at which the gross is 0: the one leg's premium, or the net entry price of several.
    static double entryPrice(const Trade &trade);
};

// The close trade dialog's form (always carried, so the fields keep the user's values through loading,
// success and error) and where the close stands.
struct CloseOptionsTradeState {
    Q_GADGET
    QML_VALUE_TYPE(closeOptionsTradeState)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isSuccess READ isSuccess)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(QString message MEMBER message)
    // The fields' first texts: "3.00" (empty unless above 0) and "0.65".
    Q_PROPERTY(QString exitPriceText READ exitPriceText)
    Q_PROPERTY(QString commissionText READ commissionText)
    // The reason's place in TradeCloseReason's order.
    Q_PROPERTY(int reasonIndex READ reasonIndex)
    // The exit's local day, "2025-03-14".
    Q_PROPERTY(QString exitDay READ exitDay)
    // Why the exit price or the commission cannot be sent (beyond what a real order can be), shown under
    // its field as it is typed; empty when it can.
    Q_PROPERTY(QString exitPriceProblem MEMBER exitPriceProblem)
    Q_PROPERTY(QString commissionProblem MEMBER commissionProblem)
    // The estimate shows while the exit price is above 0 and neither figure has a problem; its texts and
    // whether the net is a gain.
    Q_PROPERTY(bool showsEstimate READ showsEstimate)
    Q_PROPERTY(bool isGain READ isGain)
    Q_PROPERTY(QString grossText READ grossText)
    Q_PROPERTY(QString totalCommissionText READ totalCommissionText)
    Q_PROPERTY(QString netText READ netText)

public:
    enum class Kind { Initial, Updated, Loading, Success, Error };
    Kind kind = Kind::Initial;
    double exitPrice = 0.0;
    double commission = 0.65;
    TradeCloseReason closeReason = TradeCloseReason::MANUAL;
    DateTime exitDate;
    QString notes;
    std::optional<CloseEstimate> estimate; // none while the exit price is 0 or below, or a figure has a problem
    QString exitPriceProblem;
    QString commissionProblem;
    QString message; // Error

    bool isLoading() const { return kind == Kind::Loading; }
    bool isSuccess() const { return kind == Kind::Success; }
    bool isError() const { return kind == Kind::Error; }
    QString exitPriceText() const;
    QString commissionText() const;
    int reasonIndex() const { return int(closeReason); }
    QString exitDay() const;
    bool showsEstimate() const { return estimate.has_value(); }
    bool isGain() const { return estimate && estimate->net > 0; }
    QString grossText() const;
    QString totalCommissionText() const;
    QString netText() const;

    friend bool operator==(const CloseOptionsTradeState &a, const CloseOptionsTradeState &b);
};

// Holder of the close trade dialog: the form with its running estimate, and the close, sent through the
// app-wide TradingCubit. The close succeeds only when that holder reports this trade closed; its error
// is this holder's error, and the form stays as the user left it.
class CloseOptionsTradeCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CloseOptionsTradeState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY opened)
    Q_PROPERTY(QString strategyDescription READ strategyDescription NOTIFY opened)
    Q_PROPERTY(QString entryPriceText READ entryPriceText NOTIFY opened)
    Q_PROPERTY(QString entryDay READ entryDay NOTIFY opened)
    // Empty when the trade has no days in trade.
    Q_PROPERTY(QString daysInTradeText READ daysInTradeText NOTIFY opened)
    // The exit date picker's range: the earlier of the entry day and today, to today.
    Q_PROPERTY(QString firstExitDay READ firstExitDay NOTIFY opened)
    Q_PROPERTY(QString lastExitDay READ lastExitDay NOTIFY opened)
    Q_PROPERTY(QStringList reasonTexts READ reasonTexts CONSTANT)

public:
    explicit CloseOptionsTradeCubit(QObject *parent = nullptr);

    const CloseOptionsTradeState &state() const { return m_state.get(); }

    // The trade (a Trade value) and the holder that closes it; the form starts at the trade's entry
    // price, its entry commission (else 0.65), MANUAL and now.
    Q_INVOKABLE void start(const QVariant &trade, TradingCubit *trading);
    void start(Trade trade, TradingCubit *trading);

    // The fields' texts, each 0 when unreadable; a figure beyond TradeCloseRules gets its problem.
    Q_INVOKABLE void updateExitPrice(const QString &text);
    Q_INVOKABLE void updateCommission(const QString &text);
    // A place in TradeCloseReason's order.
    Q_INVOKABLE void updateCloseReason(int index);
    // An ISO day: its midnight, local time. A day outside firstExitDay to lastExitDay is refused with an
    // error and the form keeps its day. The close names an exit date only for a day other than today: the
    // day's start, or the entry when that is later.
    Q_INVOKABLE void updateExitDate(const QString &day);
    Q_INVOKABLE void updateNotes(const QString &notes);
    // Refuses an exit price of 0 or below ("Please enter a valid exit price"), and sends nothing while a
    // figure has a problem; else sends the close.
    Q_INVOKABLE void closeTrade();

    QString title() const;
    QString strategyDescription() const;
    QString entryPriceText() const;
    QString entryDay() const;
    QString daysInTradeText() const;
    QString firstExitDay() const;
    QString lastExitDay() const;
    QStringList reasonTexts() const;

Q_SIGNALS:
    void opened();
    // The trade as the server closed it (a Trade value), once per successful close.
    void tradeClosed(const QVariant &trade);

private:
    void updateWithPnL(std::optional<double> commission, std::optional<double> exitPrice);
    void publishForm(CloseOptionsTradeState::Kind kind, QString message = {});
    void onTradingState();

    StateCell<CloseOptionsTradeState> m_state { *this };
    std::optional<Trade> m_trade;
    QPointer<TradingCubit> m_trading;
    bool m_closing = false;
};
