#pragma once

#include "app/features/options/blocs/strategy_item.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The selectable strategies list's own copy of the selected ids, in the order of selection. A toggle
// reports the strategy (selectionToggled, the list's selection callback) and then tells its listeners
// (changed), on which the list rebuilds.
class StrategySelectionManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList selectedIds READ selectedIds NOTIFY changed)
    // The ids the list is built with, copied once: set at creation, before the rows are made.
    Q_PROPERTY(QStringList initialIds READ selectedIds WRITE setInitialIds)

public:
    using QObject::QObject;

    const QStringList &selectedIds() const { return m_selectedIds; }

    // Takes a copy of the ids the list was built with.
    Q_INVOKABLE void initialize(const QStringList &ids);
    // As initialize, the first time only.
    void setInitialIds(const QStringList &ids);
    // False for the empty id.
    Q_INVOKABLE bool isSelected(const QString &id) const;
    // Nothing for a strategy without id; else removes or appends its id, reports and notifies.
    Q_INVOKABLE void toggleSelection(const StrategyItem &strategy);
    // The trades counted for the strategy: by type or by readable name.
    Q_INVOKABLE QVariantList getTradesForStrategy(const StrategyItem &strategy, const QVariantList &trades) const;

Q_SIGNALS:
    void selectionToggled(const StrategyItem &strategy);
    void changed();

private:
    QStringList m_selectedIds;
    bool m_initialized = false;
};
