/*
 * Holds the selected ids for one list. initialize always replaces them and notifies, while the
 * initialIds setter applies only until the first initialize, so a later property write cannot undo
 * toggles.
 */
#include "app/features/options/blocs/strategy_selection_manager.h"

#include "app/features/options/blocs/strategy_sorter.h"

void StrategySelectionManager::initialize(const QStringList &ids)
{
    m_initialized = true;
    m_selectedIds = ids;
    Q_EMIT changed();
}

void StrategySelectionManager::setInitialIds(const QStringList &ids)
{
    if (!m_initialized)
        initialize(ids);
}

bool StrategySelectionManager::isSelected(const QString &id) const
{
    return !id.isEmpty() && m_selectedIds.contains(id);
}

void StrategySelectionManager::toggleSelection(const StrategyItem &strategy)
{
    if (!strategy.hasId())
        return;
    const QString id = strategy.id();
    // removeOne reports whether the id was present, so one call both deselects it and decides
    // whether to append it at the end.
    if (!m_selectedIds.removeOne(id))
        m_selectedIds.append(id);
    Q_EMIT selectionToggled(strategy);
    Q_EMIT changed();
}

QVariantList StrategySelectionManager::getTradesForStrategy(
    const StrategyItem &strategy, const QVariantList &trades) const
{
    return TradeVariants::toVariants(StrategySorter::tradesByTypeOrName(strategy, TradeVariants::fromVariants(trades)));
}
