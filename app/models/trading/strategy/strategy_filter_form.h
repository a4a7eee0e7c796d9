#pragma once

#include "app/core/json.h"

#include <QString>
#include <span>
#include <string_view>

// One row of the filter editor: a parameter with its texts and the set's current value.
struct StrategyFilterFormRow {
    QString title;
    QString subtitle;
    QString key; // the parameter's JSON key
    QString type; // "bool" or "double"
    Json value;

    friend bool operator==(const StrategyFilterFormRow &, const StrategyFilterFormRow &) = default;
};

// The editor's rows in display order, one for each strategy parameter.
struct StrategyFilterFormField {
    std::string_view title;
    std::string_view subtitle;
    std::string_view key;
    std::string_view type;
};
std::span<const StrategyFilterFormField> strategyFilterFormFields();
