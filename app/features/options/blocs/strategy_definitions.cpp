/*
 * Wraps catalogue lookups for QML, where definitions travel as QVariants recognised by their exact
 * meta type, so isDefinition, fromVariant and idOf agree on what counts as a definition.
 */
#include "app/features/options/blocs/strategy_definitions.h"

QVariant StrategyDefinitions::withId(const QString &id)
{
    const auto definition = StrategyDefinition::getStrategyById(id);
    return definition ? QVariant::fromValue(*definition) : QVariant();
}

bool StrategyDefinitions::isDefinition(const QVariant &value)
{
    // An exact type match only; a value that could merely be converted to a definition is not
    // accepted.
    return value.metaType() == QMetaType::fromType<StrategyDefinition>();
}

QString StrategyDefinitions::idOf(const QVariant &value)
{
    const auto definition = fromVariant(value);
    return definition ? definition->id : QString();
}

std::optional<StrategyDefinition> StrategyDefinitions::fromVariant(const QVariant &value)
{
    if (!isDefinition(value))
        return std::nullopt;
    return value.value<StrategyDefinition>();
}
