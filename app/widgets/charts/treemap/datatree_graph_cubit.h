#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The treemap's state: the companies exactly as given (also those that are not drawn) and the per-group
// aggregates of the drawable ones, by group name.
struct DatatreeGraphState {
    Q_GADGET
    QML_VALUE_TYPE(datatreeGraphState)
    Q_PROPERTY(bool isLoaded MEMBER isLoaded)
    Q_PROPERTY(QVariantList data MEMBER data)
    Q_PROPERTY(QVariantMap aggregates MEMBER aggregates)
    // The companies with a positive value, in order.
    Q_PROPERTY(QVariantList drawable MEMBER drawable)

public:
    bool isLoaded = false;
    QVariantList data;
    QVariantMap aggregates;
    QVariantList drawable;

    friend bool operator==(const DatatreeGraphState &, const DatatreeGraphState &) = default;
};

// Holder of a treemap view: keeps the latest list and its aggregates. The level shown is the view's.
class DatatreeGraphCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DatatreeGraphState state READ state NOTIFY stateChanged)

public:
    explicit DatatreeGraphCubit(QObject *parent = nullptr);

    const DatatreeGraphState &state() const { return m_state.get(); }

    // Aggregates are made only when the first drawable company has a "group".
    Q_INVOKABLE void loadData(const QVariantList &data);
    Q_INVOKABLE void updateData(const QVariantList &data);

private:
    StateCell<DatatreeGraphState> m_state { *this };
};
