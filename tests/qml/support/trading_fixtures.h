#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Trades and companies for the Qt Quick tests, as the values views carry.
class TradingFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A Trade read from a plain option trade's JSON with these fields over it (whole numbers stay integers,
    // "legs" is a list of leg maps; an "expiresInDays" of a leg becomes its expiration).
    Q_INVOKABLE static QVariant trade(const QVariantMap &fields);
    Q_INVOKABLE static QVariant company(const QString &ticker, double currentPrice = -1);
    // The id of a Trade value, or the empty text for anything else.
    Q_INVOKABLE static QString tradeId(const QVariant &value);
};
