#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/options/blocs/strategy_item.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One strategy row: what it shows and its check box's value. The row's trades count as their number.
struct StrategyCellBlocState {
    Q_GADGET
    QML_VALUE_TYPE(strategyCellBlocState)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(StrategyItem strategy MEMBER strategy)
    Q_PROPERTY(int tradeCount MEMBER tradeCount)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(bool showTradeCount MEMBER showTradeCount)
    Q_PROPERTY(bool showBullishness MEMBER showBullishness)
    Q_PROPERTY(bool showCheckbox MEMBER showCheckbox)
    Q_PROPERTY(bool isHighlighted MEMBER isHighlighted)
    Q_PROPERTY(QString tradeCountText READ tradeCountText)

public:
    enum class Kind { Initial, Loaded };
    Kind kind = Kind::Initial;
    StrategyItem strategy;
    int tradeCount = 0;
    bool isSelected = false;
    bool showTradeCount = false;
    bool showBullishness = false;
    bool showCheckbox = false;
    bool isHighlighted = false;

    bool isLoaded() const { return kind == Kind::Loaded; }
    // "Trades: " and the number.
    QString tradeCountText() const { return QStringLiteral("Trades: ") + QString::number(tradeCount); }

    friend bool operator==(const StrategyCellBlocState &, const StrategyCellBlocState &) = default;
};

// A strategy row's own holder, made once per row: later values given to the row do not change its check
// box, which follows the user's click at once; only its trades count follows the trades the row is given
// (a search adds them while the row shows).
class StrategyCellCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StrategyCellBlocState state READ state NOTIFY stateChanged)

public:
    using StateHolder::StateHolder;

    const StrategyCellBlocState &state() const { return m_state.get(); }

    // Publishes the loaded row at once.
    Q_INVOKABLE void initialize(const StrategyItem &strategy,
        const QVariantList &trades,
        bool isSelected,
        bool showTradeCount,
        bool showBullishness,
        bool showCheckbox,
        bool isHighlighted);
    // While loaded, the row with this check-box value.
    Q_INVOKABLE void setSelection(bool isSelected);
    // While loaded, the row counting these trades.
    Q_INVOKABLE void setTrades(const QVariantList &trades);

private:
    StateCell<StrategyCellBlocState> m_state { *this };
};
