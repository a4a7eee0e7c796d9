#pragma once

#include "app/core/json.h"
#include "support/test_server.h"

// The trade journal's records and answers as the server sends them.
namespace JournalReplies
{

// A private AAPL option trade of user "u1" opened on 2024-03-01.
inline Json tradeJson(const char *id, const char *status = "OPEN")
{
    return Json { { "id", id },
        { "createdAt", "2024-03-01T12:00:00.000Z" },
        { "updatedAt", "2024-03-01T12:00:00.000Z" },
        { "userId", "u1" },
        { "ticker", "AAPL" },
        { "type", "OPTION" },
        { "status", status },
        { "privacy", "PRIVATE" },
        { "legs", Json::array() },
        { "entryDate", "2024-03-01T12:00:00.000Z" },
        { "entryPrice", 1.5 } };
}

// A trade-log entry: user "u1" bought 10 AAPL.
inline Json logJson(const char *id)
{
    return Json { { "id", id }, { "userId", "u1" }, { "ticker", "AAPL" }, { "action", "buy" }, { "quantity", 10 } };
}

// The journal's answers carry their payload under the envelope data's own "data".
inline TestServer::Reply nested(const Json &payload)
{
    return TestServer::Reply::data(Json { { "data", payload } });
}

} // namespace JournalReplies
