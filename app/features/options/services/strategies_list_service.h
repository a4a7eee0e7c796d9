#pragma once

#include "app/models/trading/trade/trade.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

// The strategies screen's server work: the user's enabled strategy ids, the user's trades of those kinds,
// saving the selection, and the screen's analytics. Keeps nothing between calls.
class StrategiesListService
{
public:
    // The saved ids that the app knows, in the server's order; a failure is an empty list (logged).
    static QCoro::Task<QStringList> getUserStrategies();
    // The user's trades (the latest 100 of any status) whose strategyType is among the ids; none for no
    // ids, and a failure is an empty list (logged).
    static QCoro::Task<QList<Trade>> getTradesForStrategies(QStringList ids);
    // Makes the ids the user's selection on the server; failures pass.
    static QCoro::Task<void> setUserStrategies(QStringList ids);

    static void trackScreenOpen();
};
