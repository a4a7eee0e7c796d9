#pragma once

#include "app/features/options/blocs/strategy_item.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The order of the strategies lists and the trades each list counts for a strategy.
class StrategySorter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A sorted copy: a selected strategy before an unselected one, then one with a trade (a trade whose
    // strategyType or strategyName is its id) before one without, then by readable name, code unit by code unit.
    static QList<StrategyItem> sortStrategies(
        QList<StrategyItem> strategies, const QList<Trade> &trades, const QStringList &selectedIds);
    Q_INVOKABLE static QVariantList sortStrategies(
        const QVariantList &strategies, const QVariantList &trades, const QStringList &selectedIds);

    // The trades whose strategyType is the strategy's id or whose strategyName is its readable name (the
    // selectable list's count).
    static QList<Trade> tradesByTypeOrName(const StrategyItem &strategy, const QList<Trade> &trades);
    // The trades whose strategyType is the strategy's id (the search results' count).
    static QList<Trade> tradesByType(const StrategyItem &strategy, const QList<Trade> &trades);
};
