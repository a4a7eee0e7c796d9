#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/trading/blocs/trading_cubit.h"
#include "app/models/trading/trade/trade.h"

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The open-trade dialog: the trade's title and strategy, the contracts the user opened and what they
// came to, and whether that opening is being, or has been, recorded in the trade log.
struct OpenOptionsTradeState {
    Q_GADGET
    QML_VALUE_TYPE(openOptionsTradeState)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(int contracts MEMBER contracts)
    Q_PROPERTY(QString premiumText MEMBER premiumText)
    Q_PROPERTY(QString totalTitle MEMBER totalTitle)
    Q_PROPERTY(QString totalText MEMBER totalText)
    Q_PROPERTY(bool isRecording READ isRecording)
    Q_PROPERTY(bool isRecorded READ isRecorded)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(QString message MEMBER message)

public:
    enum class Kind { Editing, Recording, Recorded, Error };
    Kind kind = Kind::Editing;
    QString title; // "Open AAPL Trade"
    QString subtitle; // the strategy description
    int contracts = 1;
    QString premiumText; // "$2.635 per share"
    QString totalTitle; // "Credit received" or "Debit paid"
    QString totalText; // "$235.00"
    QString message; // Recorded and Error

    bool isRecording() const { return kind == Kind::Recording; }
    bool isRecorded() const { return kind == Kind::Recorded; }
    bool isError() const { return kind == Kind::Error; }

    friend bool operator==(const OpenOptionsTradeState &, const OpenOptionsTradeState &) = default;
};

// Holder of the open-trade dialog. Nothing on the server opens a trade, so the dialog does not claim to:
// it records the opening the user made at the broker in the trade log (sell to open for a credit, buy to
// open for a debit) through its own TradingCubit.
class OpenOptionsTradeCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OpenOptionsTradeState state READ state NOTIFY stateChanged)

public:
    explicit OpenOptionsTradeCubit(QObject *parent = nullptr);
    ~OpenOptionsTradeCubit() override;

    const OpenOptionsTradeState &state() const { return m_state.get(); }

    // `trade` holds a Trade; anything else leaves the dialog empty.
    Q_INVOKABLE void open(const QVariant &trade);
    // At least one contract.
    Q_INVOKABLE void setContracts(int contracts);
    // Adds the opening to the trade log; a second press while one is recorded sends nothing.
    Q_INVOKABLE void record();

    // The net premium per share of one set of the trade's legs: sold minus bought; the entry price as a
    // debit when no leg has a premium.
    static double netPremium(const Trade &trade);

protected:
    void onClose() override;

private:
    void publish(OpenOptionsTradeState next);

    StateCell<OpenOptionsTradeState> m_state { *this };
    std::optional<Trade> m_trade;
    TradingCubit m_trading;
};
