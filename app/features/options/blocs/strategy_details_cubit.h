#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/options/blocs/strategy_details_state.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Holder of the strategy details screen: looks a catalogue id up once and publishes the catalogue's
// definition (not the one the route carried), or the error for an unknown id.
class StrategyDetailsCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StrategyDetailsState state READ state NOTIFY stateChanged)

public:
    using StateHolder::StateHolder;

    const StrategyDetailsState &state() const { return m_state.get(); }

    Q_INVOKABLE void loadStrategy(const QString &strategyId);

private:
    StateCell<StrategyDetailsState> m_state { *this };
};
