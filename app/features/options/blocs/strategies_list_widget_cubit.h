#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/options/blocs/strategy_item.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The search results' strategies list: the selected ids and the strategies in the order shown.
struct StrategiesListWidgetState {
    Q_GADGET
    QML_VALUE_TYPE(strategiesListWidgetState)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(QStringList selectedStrategyIds MEMBER selectedStrategyIds)
    Q_PROPERTY(QVariantList sortedStrategies READ sortedStrategyValues)

public:
    enum class Kind { Initial, Loaded };
    Kind kind = Kind::Initial;
    QStringList selectedStrategyIds;
    QList<StrategyItem> sortedStrategies;

    bool isLoaded() const { return kind == Kind::Loaded; }
    QVariantList sortedStrategyValues() const { return StrategyItem::toVariants(sortedStrategies); }

    friend bool operator==(const StrategiesListWidgetState &, const StrategiesListWidgetState &) = default;
};

// Holder of the search results' strategies list. It is loaded from the start (both lists empty); its view
// sorts on every change of the strategies or trades it is given. Selection plays no part in the order.
class StrategiesListWidgetCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StrategiesListWidgetState state READ state NOTIFY stateChanged)

public:
    explicit StrategiesListWidgetCubit(QObject *parent = nullptr);

    const StrategiesListWidgetState &state() const { return m_state.get(); }

    Q_INVOKABLE void sortStrategies(
        const QVariantList &strategies, const QVariantList &trades, const QStringList &selectedIds);
    void sortStrategies(
        const QList<StrategyItem> &strategies, const QList<Trade> &trades, const QStringList &selectedIds);
    // False for the empty id or while not loaded.
    Q_INVOKABLE bool isSelected(const QString &id) const;
    // The trades of the strategy's type only.
    Q_INVOKABLE QVariantList getTradesForStrategy(const StrategyItem &strategy, const QVariantList &trades) const;
    // While loaded and for a strategy with an id: toggles the id, publishes, then reports the strategy.
    Q_INVOKABLE void toggleSelection(const StrategyItem &strategy);

Q_SIGNALS:
    void selectionChanged(const StrategyItem &strategy);

private:
    StateCell<StrategiesListWidgetState> m_state { *this };
};
