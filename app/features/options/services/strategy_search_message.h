#pragma once

#include "app/models/trading/option/option_chain_model.h"
#include "app/models/trading/strategy/strategy_filter_option_model.h"

#include <QString>
#include <memory>
#include <optional>

// What one strategy kind's search job gets: plain values only, and the company's chain shared read-only by
// all its kinds' jobs (its company already set to the company searched).
struct StrategySearchMessage {
    QString id; // the kind id
    bool isCovered = false;
    bool isShort = false;
    QString sideToCheck; // "put" or "call"
    std::shared_ptr<const OptionChain> optionChain;
    StrategyFilterOption filterOptions;
    std::optional<int> minDte; // only the bought neutral kinds and the long singles and debit spreads read these
    std::optional<int> maxDte;
};
