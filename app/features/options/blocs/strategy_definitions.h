#pragma once

#include "app/models/trading/strategy/strategy_definition_model.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Catalogue entries (StrategyDefinition) as views carry them: a QVariant holding the definition.
class StrategyDefinitions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The catalogue's definition of the id, or an empty variant.
    Q_INVOKABLE static QVariant withId(const QString &id);
    // Whether the value holds a definition.
    Q_INVOKABLE static bool isDefinition(const QVariant &value);
    // The held definition's id ("" when the value holds none).
    Q_INVOKABLE static QString idOf(const QVariant &value);
    static std::optional<StrategyDefinition> fromVariant(const QVariant &value);
};
