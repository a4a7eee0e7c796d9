#pragma once

#include "app/core/json.h"
#include "app/models/common/base_model.h"

#include <QString>

// A trade that a user shared publicly, with its figures as the server keeps them.
struct SharedTrade : BaseModel {
    QString userId;
    QString ticker;
    QString strategy; // snake case, such as "iron_condor"
    Json tradeData = Json::object(); // "price", "maxProfit", "maxLoss", "probabilityOfProfit", ...
    bool isPublic = false;

    // "id", "userId", "ticker" and "strategy" must be texts, "tradeData" an object and "isPublic" a
    // truth value when present (TypeError otherwise); unreadable times become the time of reading.
    static SharedTrade fromJson(const Json &json);
    // All eight keys.
    Json toJson() const;

    // "Iron Condor" for the known identifiers; else each "_"-separated part with its first letter raised,
    // joined by spaces ("SHORT_PUT" stays "SHORT PUT").
    QString strategyDisplayName() const;
};
