#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QtQml/qqmlregistration.h>

// The user's trades as the app-wide holder sees them; so far only the initial state.
struct TradingStateV2 {
    Q_GADGET
    QML_VALUE_TYPE(tradingStateV2)
    Q_PROPERTY(bool isInitial READ isInitial)

public:
    enum class Kind { Initial };
    Kind kind = Kind::Initial;

    bool isInitial() const { return kind == Kind::Initial; }

    friend bool operator==(const TradingStateV2 &, const TradingStateV2 &) = default;
};

// App-wide holder of the user's trades. Its trading service and operations join it with the trading screens.
class TradingCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TradingStateV2 state READ state NOTIFY stateChanged)

public:
    explicit TradingCubit(QObject *parent = nullptr)
        : StateHolder(parent)
    {
    }

    const TradingStateV2 &state() const { return m_state.get(); }

private:
    StateCell<TradingStateV2> m_state { *this };
};
