/*
 * Wraps StrategyService for the filter editor. Load and save create a fresh service for each call,
 * log any failure and rethrow it, and save sends its analytics event only after the update
 * succeeds. validateFilterOptions checks a set locally and returns messages keyed by field. The
 * tracking calls turn JSON values into analytics properties through plain and typeName.
 */
#include "app/features/options/services/strategy_filter_options_service.h"

#include "app/core/errors.h"
#include "app/features/options/services/strategy_service.h"
#include "app/utils/environment.h"

#include <QVariantMap>

namespace
{
void trackFilters(const QString &event, QVariantMap properties)
{
    Environment::instance().mixpanelTrack(event, properties);
}

void logFilterFailure(const QString &what, std::exception_ptr error)
{
    Environment::instance().appLog().e(what + QString::fromStdString(errorText(error)));
}

// A JSON value as the analytics properties carry it.
QVariant plain(const Json &value)
{
    // Booleans are tested before numbers, and integers before the general number check, so 5
    // becomes a qlonglong and 5.5 a double; null, arrays and objects become an invalid QVariant.
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number_integer())
        return qlonglong(value.get<int64_t>());
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QVariant();
}

QString typeName(const Json &value)
{
    if (value.is_boolean())
        return QStringLiteral("bool");
    if (value.is_number_integer())
        return QStringLiteral("int");
    if (value.is_number())
        return QStringLiteral("double");
    if (value.is_string())
        return QStringLiteral("String");
    // Arrays and objects are also reported as "Null".
    return QStringLiteral("Null");
}
} // namespace

StrategyFilterOptionsService::StrategyFilterOptionsService()
{
    StrategyService check; // fails before the environment is initialised
}

QCoro::Task<std::optional<StrategyFilterOption>> StrategyFilterOptionsService::loadStrategyFilterOptions(
    QString strategyId)
{
    // The exception is kept outside the handler and rethrown after logging, so callers receive the
    // original error.
    std::exception_ptr failure;
    try {
        StrategyService service;
        co_return co_await service.loadStrategyFilterOptionsById(strategyId);
    } catch (...) {
        failure = std::current_exception();
    }
    logFilterFailure(QStringLiteral("Failed to load strategy filter options: "), failure);
    std::rethrow_exception(failure);
}

QCoro::Task<void> StrategyFilterOptionsService::saveStrategyFilterOptions(StrategyFilterOption set)
{
    std::exception_ptr failure;
    try {
        StrategyService service;
        // The event is sent only if the update returns; a throwing update skips it and goes to the
        // log and the rethrow.
        co_await service.updateById(set.strategyId, set.toBackendJson());
        trackFilters(QStringLiteral("Strategy Filter Options Saved"),
            { { QStringLiteral("strategyId"), set.strategyId },
                { QStringLiteral("hasMaxThreshold"), set.maxThresholdMa > 0 },
                { QStringLiteral("hasMinThreshold"), set.minThresholdMa.value_or(0) > 0 },
                { QStringLiteral("hasProfitTarget"), set.profitTargetPercent.value_or(0) > 0 },
                { QStringLiteral("hasExpiration"), set.hasExpirationOption.value_or(false) } });
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    logFilterFailure(QStringLiteral("Failed to save strategy filter options: "), failure);
    std::rethrow_exception(failure);
}

QMap<QString, QString> StrategyFilterOptionsService::validateFilterOptions(const StrategyFilterOption &set)
{
    QMap<QString, QString> errors;
    // Runs only when a minimum is set. Example: min 50 and max 30 give a "threshold" error, while
    // equal values pass.
    if (set.minThresholdMa && set.maxThresholdMa < *set.minThresholdMa)
        errors.insert(QStringLiteral("threshold"), QStringLiteral("Max threshold must be greater than min threshold"));
    // Equal DTE bounds pass; only a maximum below the minimum is an error.
    if (set.maxDte < set.minDte)
        errors.insert(QStringLiteral("dte"), QStringLiteral("Max DTE must be greater than min DTE"));
    // A missing profit target counts as 0 and passes, while 150 or -5 fails.
    const double profitTarget = set.profitTargetPercent.value_or(0);
    if (profitTarget < 0 || profitTarget > 100)
        errors.insert(QStringLiteral("profitTarget"), QStringLiteral("Profit target must be between 0 and 100%"));
    // Lower case on purpose: the catalogue's upper-case ids never match, and their forms have no width row.
    const bool hasWidth
        = set.strategyId.contains(QStringLiteral("spread")) || set.strategyId.contains(QStringLiteral("condor"));
    // A missing width counts as 0, so it fails for every id that matches.
    if (hasWidth && !(set.maxSpreadWidth.value_or(0) > 0))
        errors.insert(QStringLiteral("spreadWidth"), QStringLiteral("Spread width must be greater than 0"));
    return errors;
}

void StrategyFilterOptionsService::trackScreenOpen(const QString &strategyId)
{
    trackFilters(QStringLiteral("Screen Open"),
        { { QStringLiteral("screen"), QStringLiteral("Strategy Filter Options") },
            { QStringLiteral("matomoName"), QStringLiteral("Strategy Filter Options") },
            { QStringLiteral("matomoAction"), strategyId },
            { QStringLiteral("strategyId"), strategyId } });
}

void StrategyFilterOptionsService::trackFilterOptionChange(
    const QString &strategyId, const QString &key, const Json &oldValue, const Json &newValue)
{
    // valueType describes only the new value; the old value goes out through plain alone.
    trackFilters(QStringLiteral("Strategy Filter Option Changed"),
        { { QStringLiteral("strategyId"), strategyId },
            { QStringLiteral("optionKey"), key },
            { QStringLiteral("oldValue"), plain(oldValue) },
            { QStringLiteral("newValue"), plain(newValue) },
            { QStringLiteral("valueType"), typeName(newValue) } });
}
