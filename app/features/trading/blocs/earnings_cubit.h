#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/trading/blocs/earnings_state.h"
#include "app/features/trading/services/earnings_service.h"
#include "app/models/company/company.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Holder of the next-earnings line of one company, made by its view, which loads at once and closes it.
class EarningsCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EarningsState state READ state NOTIFY stateChanged)

public:
    using StateHolder::StateHolder;

    const EarningsState &state() const { return m_state.get(); }

    // Loads the company's reports and finds the next and previous one. A request that fails reads as
    // no data; any other failure is reported and publishes the error state.
    void calculateEarnings(const Company &company);
    // `company` holds a Company; anything else is a company without ticker.
    Q_INVOKABLE void calculateEarnings(const QVariant &company);

private:
    void calculate(const QString &ticker);

    StateCell<EarningsState> m_state { *this };
    EarningsService m_service;
    Request m_load;
};
