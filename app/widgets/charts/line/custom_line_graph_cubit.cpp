/*
 * Holds a line chart's full point list and publishes states derived from it. load and the data
 * constructor publish a fresh state with every series shown. toggleHide flips one label in
 * hiddenLabels and republishes the points left visible. m_data keeps the unfiltered list, so each
 * toggle filters from the full data and not from the last filtered state.
 */
#include "app/widgets/charts/line/custom_line_graph_cubit.h"

#include "app/widgets/charts/line/components/chart_data_processor.h"

CustomLineGraphState CustomLineGraphState::copyWith(QVariantList newData, QStringList newHiddenLabels) const
{
    // Copies the current state, so isLoaded and labels carry over unchanged.
    CustomLineGraphState next = *this;
    next.data = std::move(newData);
    next.hiddenLabels = std::move(newHiddenLabels);
    return next;
}

QVariantList CustomLineGraphState::visibleColors(const QVariantList &palette) const
{
    return ChartDataProcessor::filterColorsByHiddenLabels(palette, labels, hiddenLabels);
}

CustomLineGraphCubit::CustomLineGraphCubit(QObject *parent)
    : StateHolder(parent)
{
}

CustomLineGraphCubit::CustomLineGraphCubit(const QVariantList &data, QObject *parent)
    : StateHolder(parent)
    , m_data(data)
{
    _initialize();
}

void CustomLineGraphCubit::load(const QVariantList &data)
{
    m_data = data;
    _initialize();
}

void CustomLineGraphCubit::_initialize()
{
    // Starts from a default state, so every load clears the hidden labels.
    CustomLineGraphState loaded;
    loaded.isLoaded = true;
    loaded.data = m_data;
    loaded.labels = ChartDataProcessor::extractLabels(m_data);
    m_state.publish(std::move(loaded));
}

void CustomLineGraphCubit::toggleHide(const QString &label)
{
    // Before any load, toggles are ignored.
    if (!state().isLoaded)
        return;
    QStringList hidden = state().hiddenLabels;
    // ChartDataProcessor decides whether the flip is allowed against the full data. A refusal
    // publishes nothing.
    if (!ChartDataProcessor::canToggleHide(label, hidden, m_data))
        return;
    if (hidden.contains(label))
        hidden.removeOne(label);
    else
        hidden.append(label);
    // Filters m_data, not state().data, so a series shown again gets all its points back.
    m_state.publish(state().copyWith(ChartDataProcessor::filterDataByHiddenLabels(m_data, hidden), hidden));
}
