#pragma once

#include "app/core/json.h"
#include "app/features/options/services/strategy_search_message.h"
#include "app/models/trading/strategy/strategy_filter_option_model.h"
#include "app/models/trading/trade/trade.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <map>
#include <vector>

// Filter sets by kind id.
using StrategyFilterMap = std::map<QString, StrategyFilterOption>;

// The user's filter sets (one per strategy kind) on the server, each answer kept in the preference store
// for 24 hours (StrategyFilterCache) so that screens need not fetch them on every visit and still have them
// when the server cannot be reached. Instances keep nothing of their own: all share the one ApiClient and
// the one store, and a call that is under way needs nothing of the instance that started it.
//
// Keys: "strategy_filter_options_v2_all" (every kind, from the list) and "strategy_filter_options_v2_" + id
// (one kind), each with its "_time" and "_user" keys. Only updateById touches both.
class StrategyService
{
public:
    // Throws StateError("Environment not initialized. ...") before Environment::init.
    StrategyService();

    // The server's list by "strategyType" (a later set of a kind replaces an earlier one). A fresh copy
    // answers without a request; when the request fails, the copy of any age does, else the error passes.
    QCoro::Task<StrategyFilterMap> getAll();
    // The same for one kind's set.
    QCoro::Task<StrategyFilterOption> loadStrategyFilterOptionsById(QString id);
    // Saves the set (body: the server's form) and keeps the saved set; the all-kinds copy is dropped.
    // Failures pass (no fallback).
    QCoro::Task<StrategyFilterOption> updateById(QString id, Json body);
    // Drops the all-kinds copy.
    void _invalidateAllCache();

    // The set a kind is searched with when the user has none: the kind's own defaults.
    static StrategyFilterOption getDefaultValues(const QString &id);

    // The search job of one kind (any thread): builds the kind's strategy over the message's chain with the
    // kind's bounds and returns its best five candidates; no candidates for a kind that is not searched
    // (covered and stock kinds, unknown ids). The engine's errors pass.
    static std::vector<Trade> findTrades(const StrategySearchMessage &message);
};
