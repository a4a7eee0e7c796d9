#pragma once

#include "app/core/json.h"

#include <QUrlQuery>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Every demo user's trade journal: trades of several kinds, open and closed, and a log of stock buys and
// sells. Each user's journal is made from the seed (the trading fixture) on first use, with its times
// counted from that moment and its prices moved to the demo market of those days (JournalPrices), and
// keeps every change for the rest of the server's run. Shared trades (and the strategy filter values that
// DemoStrategyFilters starts from) come from the same seed. Prices, strikes and a trade's maxProfit and
// maxLoss are per share, as the app keeps them (its screens show them per contract, × 100); money amounts
// (P&L, commissions, totals) are dollars.
class DemoJournal
{
public:
    explicit DemoJournal(Json seed);

    // Newest entry first. "status" ("open", "closed", ...; "all" or none for every one), "ticker" and
    // "strategyType" filter; "limit" caps the count.
    Json trades(const std::string &userId, const QUrlQuery &filters, int64_t nowSeconds);
    Json *trade(const std::string &userId, const std::string &tradeId, int64_t nowSeconds);
    bool deleteTrade(const std::string &userId, const std::string &tradeId, int64_t nowSeconds);
    // Closes the trade at the exit figures of a valid close request: status, exit fields (its exit date
    // held between the entry and now, else now), realised profit after all commissions and fees, days in
    // the trade.
    static void close(Json &trade, const Json &exit, int64_t nowSeconds);

    // The new entry, from a valid log request.
    Json addLogEntry(const std::string &userId, const Json &request, int64_t nowSeconds);
    // Latest execution first.
    Json tradeLog(const std::string &userId, int64_t nowSeconds);
    Json tradeLogStats(const std::string &userId, int64_t nowSeconds);

    std::optional<Json> sharedTrade(const std::string &id, int64_t nowSeconds) const;
    // The seed's strategy filter values ("strategyFilters"), for DemoStrategyFilters.
    const Json &strategyFilterSeeds() const { return m_seed.at("strategyFilters"); }

private:
    struct Book {
        std::vector<Json> trades;
        std::vector<Json> log;
        int entriesAdded = 0;
    };

    Book &book(const std::string &userId, int64_t nowSeconds);

    Json m_seed;
    std::map<std::string, Book> m_books;
};
