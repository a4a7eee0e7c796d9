/*
 * Builds a treemap state from a list. It keeps the input as given, filters out the companies that
 * cannot be drawn, and adds per-group aggregates when the first drawable company carries a group.
 * Then it publishes the whole state at once.
 */
#include "app/widgets/charts/treemap/datatree_graph_cubit.h"

#include "app/widgets/charts/treemap/treemap_data_processor.h"

DatatreeGraphCubit::DatatreeGraphCubit(QObject *parent)
    : StateHolder(parent)
{
}

void DatatreeGraphCubit::loadData(const QVariantList &data)
{
    DatatreeGraphState next;
    next.isLoaded = true;
    next.data = data;
    next.drawable = TreemapDataProcessor::drawable(data);
    if (!next.drawable.isEmpty() && next.drawable.front().toMap().contains(QStringLiteral("group")))
        next.aggregates = TreemapDataProcessor::groupDataByCategory(next.drawable);
    m_state.publish(std::move(next));
}

void DatatreeGraphCubit::updateData(const QVariantList &data)
{
    // Both compute the same; the state keeps nothing else that a reload could lose.
    loadData(data);
}
