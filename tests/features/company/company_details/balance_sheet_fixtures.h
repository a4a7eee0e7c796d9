#pragma once

#include "app/core/json.h"
#include "app/models/company/balance_sheet.h"

#include <string>

// Balance sheet records as the server sends them: only the amounts given, a period-end date and the
// time the server recorded the sheet (the next February, as filings arrive).
namespace BalanceSheetFixtures
{

inline Json sheetJson(int year, Json amounts = Json::object())
{
    Json json = { { "id", "bs-" + std::to_string(year) },
        { "financialStatementId", "fs-" + std::to_string(year) },
        { "date", std::to_string(year) + "-09-30" },
        { "createdAt", std::to_string(year + 1) + "-02-15T10:00:00.000Z" } };
    for (const auto &item : amounts.items())
        json[item.key()] = item.value();
    return json;
}

inline BalanceSheet sheet(int year, Json amounts = Json::object())
{
    return BalanceSheet::fromJson(sheetJson(year, std::move(amounts)));
}

} // namespace BalanceSheetFixtures
