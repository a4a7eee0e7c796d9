#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct CompanyCellState {
    Q_GADGET
    QML_VALUE_TYPE(companyCellState)
    Q_PROPERTY(QString ticker MEMBER ticker)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    QString ticker;
    bool isSelected = false;

    friend bool operator==(const CompanyCellState &, const CompanyCellState &) = default;
};

// A company row's own selection mark: the checkbox changes it at once, before the list's caller
// rebuilds the row with its own value.
class CompanyCellCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CompanyCellState state READ state NOTIFY stateChanged)

public:
    explicit CompanyCellCubit(QObject *parent = nullptr)
        : StateHolder(parent)
    {
    }

    const CompanyCellState &state() const { return m_state.get(); }

    // Each publishes only a change.
    Q_INVOKABLE void updateSelection(bool isSelected) { m_state.publish({ state().ticker, isSelected }); }
    Q_INVOKABLE void updateCompany(const QString &ticker) { m_state.publish({ ticker, state().isSelected }); }

private:
    StateCell<CompanyCellState> m_state { *this };
};
