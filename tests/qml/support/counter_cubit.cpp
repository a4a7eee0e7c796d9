/*
 * Counter actions that each publish a whole new state, with the label built from the count, e.g. 1
 * gives "Pressed 1 time".
 */
#include "counter_cubit.h"

void CounterCubit::increment()
{
    const int next = state().count + 1;
    m_state.publish({ next,
        QStringLiteral("Pressed %1 %2").arg(next).arg(next == 1 ? QStringLiteral("time") : QStringLiteral("times")) });
}

void CounterCubit::reset()
{
    m_state.publish(CounterState {});
}
