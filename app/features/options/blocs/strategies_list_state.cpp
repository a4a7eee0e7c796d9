/*
 * Builds the strategies screen's title from the company's ticker when a company is set.
 */
#include "app/features/options/blocs/strategies_list_state.h"

QString StrategiesListState::title() const
{
    return company ? QStringLiteral("$") + company->ticker + QStringLiteral(" strategies")
                   : QStringLiteral("Strategies List");
}
