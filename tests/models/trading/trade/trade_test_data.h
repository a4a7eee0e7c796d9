#pragma once

#include "app/core/json.h"

// A trade with only the keys a reader requires.
inline Json minimalTradeJson()
{
    return Json::parse(R"({
        "id": "t1", "createdAt": "2024-03-01T12:00:00.000Z", "updatedAt": "2024-03-02T12:00:00.000Z",
        "userId": "u1", "ticker": "AAPL", "type": "OPTION", "status": "OPEN", "privacy": "PRIVATE",
        "legs": [], "entryDate": "2024-03-01T12:00:00.000Z", "entryPrice": 1.5})");
}
