#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QtQml/qqmlregistration.h>

// The section header's one state: it has nothing to load or change.
struct CompanyDetailTabHeaderState {
    Q_GADGET
    QML_VALUE_TYPE(companyDetailTabHeaderState)
    Q_PROPERTY(bool isInitial READ isInitial)

public:
    bool isInitial() const { return true; }

    friend bool operator==(const CompanyDetailTabHeaderState &, const CompanyDetailTabHeaderState &) = default;
};

// The holder that every section header owns for its lifetime; it never publishes another state.
class CompanyDetailTabHeaderCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CompanyDetailTabHeaderState state READ state NOTIFY stateChanged)

public:
    using StateHolder::StateHolder;

    const CompanyDetailTabHeaderState &state() const { return m_state.get(); }

private:
    StateCell<CompanyDetailTabHeaderState> m_state { *this };
};
