#pragma once

#include "app/core/json.h"

#include <string>

// Research records of ticker ACME as the server sends them, for the Trades tab's tests.
namespace TradesRecords
{

// An insider trade reported on the given day ("2024-06-01"); value null for none.
inline Json insider(const std::string &id,
    const std::string &day,
    const std::string &code,
    Json value,
    int64_t shares = 1200,
    const std::string &name = "Jane Roe")
{
    return { { "id", id },
        { "ticker", "ACME" },
        { "transactionDate", day + "T12:00:00Z" },
        { "reportedDate", day + "T12:00:00Z" },
        { "insiderName", name },
        { "insiderTitle", "CFO" },
        { "transactionCode", code },
        { "shares", shares },
        { "value", std::move(value) } };
}

// A congressional trade made and disclosed on the given day.
inline Json congressional(const std::string &id,
    const std::string &day,
    const std::string &type = "BUY",
    Json amount = 15000,
    const std::string &chamber = "SENATE",
    Json party = "REPUBLICAN")
{
    return { { "id", id },
        { "ticker", "ACME" },
        { "transactionDate", day + "T12:00:00Z" },
        { "disclosureDate", day + "T12:00:00Z" },
        { "firstName", "Pat" },
        { "lastName", "Doe" },
        { "chamber", chamber },
        { "party", std::move(party) },
        { "transactionType", type },
        { "amount", std::move(amount) },
        { "amountRange", "$1,001 - $15,000" } };
}

// An institution's holding reported on the given day; shares go out as text.
inline Json holding(const std::string &name, const std::string &day, int64_t shares, Json percent)
{
    return { { "id", "inst_" + name + "_" + day },
        { "ticker", "ACME" },
        { "institutionName", name },
        { "institutionType", "BANK" },
        { "reportDate", day + "T12:00:00Z" },
        { "shares", std::to_string(shares) },
        { "value", std::to_string(shares * 10) },
        { "percentOfShares", std::move(percent) } };
}

inline Json shareholder(const std::string &name, int64_t shares, double percent)
{
    return { { "id", "hold_" + name },
        { "ticker", "ACME" },
        { "shareholderName", name },
        { "shareholderType", "INSTITUTION" },
        { "reportDate", "2024-03-31T00:00:00Z" },
        { "shares", std::to_string(shares) },
        { "percentOfShares", percent } };
}

} // namespace TradesRecords
