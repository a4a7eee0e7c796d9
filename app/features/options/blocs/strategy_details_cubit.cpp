/*
 * Loads one strategy's details within a single call. It publishes a loading state, records the
 * screen opening, looks the id up in the catalogue, and publishes either the loaded definition or
 * a not-found error. A thrown exception is logged, reported and published as a generic failure.
 */
#include "app/features/options/blocs/strategy_details_cubit.h"

#include "app/core/errors.h"
#include "app/features/options/services/strategy_details_service.h"
#include "app/utils/environment.h"

void StrategyDetailsCubit::loadStrategy(const QString &strategyId)
{
    StrategyDetailsState loading;
    loading.kind = StrategyDetailsState::Kind::Loading;
    loading.message = QStringLiteral("Loading strategy details...");
    // Published before the lookup, so stateChanged observers get the loading state first and then
    // the result.
    m_state.publish(loading);
    try {
        StrategyDetailsService::trackScreenOpen(strategyId);
        StrategyDetailsState next;
        next.strategy = StrategyDefinition::getStrategyById(strategyId);
        if (next.strategy) {
            next.kind = StrategyDetailsState::Kind::Loaded;
        } else {
            next.kind = StrategyDetailsState::Kind::Error;
            next.message = QStringLiteral("Strategy not found: ") + strategyId;
            next.code = QStringLiteral("STRATEGY_NOT_FOUND");
        }
        m_state.publish(next);
    } catch (const std::exception &error) {
        Environment &environment = Environment::instance();
        environment.appLog().e(
            QStringLiteral("Failed to load strategy details: ") + QString::fromStdString(errorText(error)));
        environment.captureException(error);
        StrategyDetailsState failed;
        failed.kind = StrategyDetailsState::Kind::Error;
        failed.message = QStringLiteral("Failed to load strategy details");
        // errorText keeps the exception's own text apart from the fixed message that is shown.
        failed.errorText = QString::fromStdString(errorText(error));
        m_state.publish(failed);
    }
}
