#pragma once

#include "app/core/json.h"
#include "app/models/trading/strategy/strategy_filter_option_model.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>
#include <optional>

// The filter editor's server work over the strategy service (its cache included), its validation rules and
// its analytics. Keeps nothing between calls.
class StrategyFilterOptionsService
{
public:
    // Throws StateError("Environment not initialized. ...") before Environment::init.
    StrategyFilterOptionsService();

    // The user's set of the kind (the strategy service's fresh copy, the server's, else any copy); failures
    // pass (logged).
    static QCoro::Task<std::optional<StrategyFilterOption>> loadStrategyFilterOptions(QString strategyId);
    // A PUT of the set's server form, then "Strategy Filter Options Saved"; failures pass (logged).
    static QCoro::Task<void> saveStrategyFilterOptions(StrategyFilterOption set);

    // Errors by key: "threshold", "dte", "profitTarget", "spreadWidth". Empty for a valid set.
    static QMap<QString, QString> validateFilterOptions(const StrategyFilterOption &set);

    static void trackScreenOpen(const QString &strategyId);
    static void trackFilterOptionChange(
        const QString &strategyId, const QString &key, const Json &oldValue, const Json &newValue);
};
