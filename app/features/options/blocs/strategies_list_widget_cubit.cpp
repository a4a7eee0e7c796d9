/*
 * Keeps the search results' strategies list. The QML overloads convert variant lists to typed
 * lists and pass them on. Sorting goes through StrategySorter, and each change replaces the
 * published state only while it is loaded. A selection toggle edits the id list and then emits
 * selectionChanged, so listeners already see the new state.
 */
#include "app/features/options/blocs/strategies_list_widget_cubit.h"

#include "app/features/options/blocs/strategy_sorter.h"

StrategiesListWidgetCubit::StrategiesListWidgetCubit(QObject *parent)
    : StateHolder(parent)
{
    // Published at construction, so the isLoaded guards below pass as soon as the object exists.
    m_state.publish(StrategiesListWidgetState { StrategiesListWidgetState::Kind::Loaded, {}, {} });
}

void StrategiesListWidgetCubit::sortStrategies(
    const QVariantList &strategies, const QVariantList &trades, const QStringList &selectedIds)
{
    sortStrategies(StrategyItem::listFromVariants(strategies), TradeVariants::fromVariants(trades), selectedIds);
}

void StrategiesListWidgetCubit::sortStrategies(
    const QList<StrategyItem> &strategies, const QList<Trade> &trades, const QStringList &selectedIds)
{
    if (!state().isLoaded())
        return;
    StrategiesListWidgetState next = state();
    next.sortedStrategies = StrategySorter::sortStrategies(strategies, trades, selectedIds);
    m_state.publish(std::move(next));
}

bool StrategiesListWidgetCubit::isSelected(const QString &id) const
{
    return !id.isEmpty() && state().isLoaded() && state().selectedStrategyIds.contains(id);
}

QVariantList StrategiesListWidgetCubit::getTradesForStrategy(
    const StrategyItem &strategy, const QVariantList &trades) const
{
    return TradeVariants::toVariants(StrategySorter::tradesByType(strategy, TradeVariants::fromVariants(trades)));
}

void StrategiesListWidgetCubit::toggleSelection(const StrategyItem &strategy)
{
    if (!state().isLoaded() || !strategy.hasId())
        return;
    StrategiesListWidgetState next = state();
    // removeOne drops the first match and reports whether it found one; only an absent id is
    // appended. For example, with [a, b], toggling b gives [a] and toggling c gives [a, b, c].
    if (!next.selectedStrategyIds.removeOne(strategy.id()))
        next.selectedStrategyIds.append(strategy.id());
    m_state.publish(std::move(next));
    Q_EMIT selectionChanged(strategy);
}
