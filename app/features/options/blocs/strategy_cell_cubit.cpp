/*
 * Publishes one row's display state. initialize builds the loaded row from scratch. Each setter
 * copies the current row and changes one field, and calls made before initialize are ignored.
 */
#include "app/features/options/blocs/strategy_cell_cubit.h"

void StrategyCellCubit::initialize(const StrategyItem &strategy,
    const QVariantList &trades,
    bool isSelected,
    bool showTradeCount,
    bool showBullishness,
    bool showCheckbox,
    bool isHighlighted)
{
    m_state.publish(StrategyCellBlocState { StrategyCellBlocState::Kind::Loaded,
        strategy,
        int(TradeVariants::fromVariants(trades).size()),
        isSelected,
        showTradeCount,
        showBullishness,
        showCheckbox,
        isHighlighted });
}

void StrategyCellCubit::setSelection(bool isSelected)
{
    if (!state().isLoaded())
        return;
    StrategyCellBlocState next = state();
    next.isSelected = isSelected;
    m_state.publish(std::move(next));
}

void StrategyCellCubit::setTrades(const QVariantList &trades)
{
    if (!state().isLoaded())
        return;
    StrategyCellBlocState next = state();
    // Only the number of converted trades is kept; for example, three trade variants give
    // tradeCount 3 and the text "Trades: 3".
    next.tradeCount = int(TradeVariants::fromVariants(trades).size());
    m_state.publish(std::move(next));
}
