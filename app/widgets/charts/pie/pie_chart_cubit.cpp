/*
 * Publishes the touch pie's state through its StateCell. Every change after the first load builds
 * the next state from the current one with copyWith.
 */
#include "app/widgets/charts/pie/pie_chart_cubit.h"

PieChartState PieChartState::copyWith(std::optional<QVariantList> newData, std::optional<int> newTouchedIndex) const
{
    PieChartState next = *this;
    // An empty optional keeps the field, so updateData leaves touchedIndex as it was.
    if (newData)
        next.data = std::move(*newData);
    if (newTouchedIndex)
        next.touchedIndex = *newTouchedIndex;
    return next;
}

PieChartCubit::PieChartCubit(QObject *parent)
    : StateHolder(parent)
{
}

void PieChartCubit::loadData(const QVariantList &data)
{
    // Resets the touched slice to -1 even when already loaded.
    m_state.publish({ true, data, -1 });
}

void PieChartCubit::updateData(const QVariantList &data)
{
    if (!state().isLoaded) {
        loadData(data);
        return;
    }
    m_state.publish(state().copyWith(data, std::nullopt));
}

void PieChartCubit::updateTouchedIndex(int index)
{
    // Before the first data, touches are dropped.
    if (state().isLoaded)
        m_state.publish(state().copyWith(std::nullopt, index));
}

void PieChartCubit::clearTouchedIndex()
{
    updateTouchedIndex(-1);
}
