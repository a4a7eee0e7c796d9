#pragma once

#include "app/models/trading/strategy/strategy_model.h"

#include <QString>
#include <memory>
#include <vector>

// The factory of strategy kinds: it knows every kind's class, so it lives with the kinds.
namespace StrategyCatalogue
{
// An instance for any kind id (a plain Strategy for an unknown one).
std::unique_ptr<Strategy> withId(const QString &id);
// An instance of the kind's class for a catalogue id with the given settings (which the class may
// partly fix; the search builds its instances so); a plain Strategy with them for any other id.
std::unique_ptr<Strategy> create(const QString &id, StrategySettings settings);
// New instances of the sixteen searchable kinds, in the order of the strategies list.
std::vector<std::unique_ptr<Strategy>> getAllStrategies();
// Whether an id names a structure opened for a credit: a short kind of the catalogue, in its own spelling
// or a shared trade's snake case ("short_put"), or one of the shared trades' credit structures
// ("iron_condor", "bull_put_spread", "bear_call_spread", "cash_secured_put").
bool opensForCredit(const QString &id);
} // namespace StrategyCatalogue
