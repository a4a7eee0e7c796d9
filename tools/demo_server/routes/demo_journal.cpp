/*
 * Keeps each demo user's trade journal in memory, made from the seed on first use and changed in
 * place afterwards. Every per-user method goes through book(), which finds the user's Book or
 * builds it once: seededTrade and seededLogEntry turn each seed record into one with absolute ISO
 * times, and JournalPrices moves its prices to the demo market of its dates. trades and tradeLog
 * return sorted copies, while trade hands out a pointer into the book for callers to edit, and the
 * static close rewrites such a trade. Seeded and added log entries take their ids from one
 * counter. sharedTrade reads the seed afresh on each call and stores nothing.
 */
#include "tools/demo_server/routes/demo_journal.h"

#include "tools/demo_server/routes/journal_prices.h"
#include "tools/demo_server/routes/route_helpers.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <set>

namespace
{
constexpr int64_t secondsPerDay = 86'400;
// Options expire at the close, 16:00 New York time (21:00 UTC in winter, as the demo market counts).
constexpr int64_t expiryTimeOfDay = 21 * 3'600;

using DemoRoutes::isoText;

// A value that is not a string, such as a null date, counts as second 0, so in the newest-first
// orders below it sorts after every dated record.
int64_t secondsOf(const Json &isoValue)
{
    if (!isoValue.is_string())
        return 0;
    return QDateTime::fromString(QString::fromStdString(isoValue.get<std::string>()), Qt::ISODateWithMs)
        .toSecsSinceEpoch();
}

// Rounds half away from zero to whole cents, e.g. 3 × 4.1667 = 12.5001 → 1250.01 → 1250 → 12.50.
double cents(double amount)
{
    return std::round(amount * 100) / 100;
}

// A missing key and a key holding something other than a number, null included, both give the
// fallback.
double numberOr(const Json &object, const char *key, double fallback)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : fallback;
}

// A seed trade with its relative times made absolute, its prices those of the market on its entry day,
// and its legs given ids, fills and the user.
Json seededTrade(Json trade, const std::string &userId, int64_t now)
{
    // The entry keeps now's time of day, e.g. entryDaysAgo 3 is exactly 259,200 seconds before
    // now.
    const int64_t entry = now - trade["entryDaysAgo"].get<int64_t>() * secondsPerDay;
    // Whole-second division gives UTC day indexes, which is how JournalPrices counts days.
    trade = JournalPrices::atEntryDay(std::move(trade), entry / secondsPerDay, now / secondsPerDay);
    const auto exitDaysAgo = trade.find("exitDaysAgo");
    // A trade without exitDaysAgo is treated as still open: its last update is its entry.
    const int64_t updated = exitDaysAgo == trade.end() ? entry : now - exitDaysAgo->get<int64_t>() * secondsPerDay;
    // These come first so that the later update() lets the seed's own keys of the same name win.
    Json made = { { "id", trade["id"] },
        { "createdAt", isoText(entry) },
        { "updatedAt", isoText(updated) },
        { "userId", userId },
        { "userName", "Demo Trader" } };
    if (exitDaysAgo != trade.end())
        made["exitDate"] = isoText(updated);
    made["entryDate"] = isoText(entry);
    // Midnight UTC of now's day, so an expiry of 30 days falls 30 whole days later at 21:00 UTC,
    // whatever the time of the request.
    const int64_t today = now - now % secondsPerDay;
    int legNumber = 0;
    for (Json &leg : trade["legs"]) {
        // Legs are numbered from 1 in seed order, giving e.g. "<trade id>-leg-2"; the trade's id
        // must be a string.
        leg["id"] = trade["id"].get<std::string>() + "-leg-" + std::to_string(++legNumber);
        if (const auto days = leg.find("expiresInDays"); days != leg.end()) {
            leg["expiration"] = isoText(today + days->get<int64_t>() * secondsPerDay + expiryTimeOfDay);
            leg.erase("expiresInDays");
        }
        // The fill is the premium after atEntryDay has run, so a stock trade's legs fill at the
        // entry day's close.
        leg["fillPrice"] = leg["premium"];
        leg["fillTime"] = isoText(entry);
    }
    // The relative day counts are dropped before the merge so they do not reach the answer.
    for (const char *relative : { "entryDaysAgo", "exitDaysAgo" })
        trade.erase(relative);
    made.update(trade);
    return made;
}

// The caller passes the next value of the book's counter, so the seed's entries become log-1 …
// log-N in seed order and added entries continue after them.
Json seededLogEntry(Json entry, const std::string &userId, int number, int64_t now)
{
    const int64_t executedAt = now - entry["daysAgo"].get<int64_t>() * secondsPerDay;
    const std::string executed = isoText(executedAt);
    // The seed's written price is used only when the demo market has no close for the ticker on or
    // before that day.
    entry["price"] = JournalPrices::stockPriceOn(
        entry["ticker"].get<std::string>(), executedAt / secondsPerDay, entry["price"].get<double>());
    const double quantity = entry["quantity"].get<double>();
    Json made = { { "id", "log-" + std::to_string(number) },
        { "createdAt", executed },
        { "updatedAt", executed },
        { "userId", userId },
        { "ticker", entry["ticker"] },
        { "action", entry["action"] },
        { "quantity", entry["quantity"] },
        { "price", entry["price"] },
        { "totalValue", cents(quantity * entry["price"].get<double>()) },
        { "commission", entry.value("commission", Json()) },
        { "notes", entry.value("notes", Json()) },
        { "executedAt", executed } };
    return made;
}

// Case-insensitive: a filter of "open" matches a status of "OPEN"; a value that is not a string
// never matches.
bool sameText(const Json &value, const QString &wanted)
{
    return value.is_string()
        && QString::fromStdString(value.get<std::string>()).compare(wanted, Qt::CaseInsensitive) == 0;
}
} // namespace

DemoJournal::DemoJournal(Json seed)
    : m_seed(std::move(seed))
{
}

// nowSeconds matters only on a user's first call, which fixes every seeded date; later calls
// return the stored book unchanged. References into the std::map stay valid when other users are
// added.
DemoJournal::Book &DemoJournal::book(const std::string &userId, int64_t nowSeconds)
{
    const auto found = m_books.find(userId);
    if (found != m_books.end())
        return found->second;
    Book made;
    for (const Json &trade : m_seed["trades"])
        made.trades.push_back(seededTrade(trade, userId, nowSeconds));
    for (const Json &entry : m_seed["tradeLog"])
        made.log.push_back(seededLogEntry(entry, userId, ++made.entriesAdded, nowSeconds));
    return m_books.emplace(userId, std::move(made)).first->second;
}

Json DemoJournal::trades(const std::string &userId, const QUrlQuery &filters, int64_t nowSeconds)
{
    const QString status = filters.queryItemValue(QStringLiteral("status"));
    const QString ticker = filters.queryItemValue(QStringLiteral("ticker"));
    const QString strategy = filters.queryItemValue(QStringLiteral("strategyType"));
    bool limited = false;
    // A limit that does not parse, or is 0, sets no cap.
    const uint limit = filters.queryItemValue(QStringLiteral("limit")).toUInt(&limited);
    std::vector<Json> chosen;
    for (const Json &trade : book(userId, nowSeconds).trades) {
        // Only "all" is compared case-sensitively; every other status is matched against the
        // trade's status case-insensitively.
        if ((status.isEmpty() || status == QLatin1String("all") || sameText(trade["status"], status))
            && (ticker.isEmpty() || sameText(trade["ticker"], ticker))
            && (strategy.isEmpty() || sameText(trade.value("strategyType", Json()), strategy)))
            chosen.push_back(trade);
    }
    // Newest entry first; trades with equal entry dates keep their book order.
    std::stable_sort(chosen.begin(), chosen.end(), [](const Json &a, const Json &b) {
        return secondsOf(a["entryDate"]) > secondsOf(b["entryDate"]);
    });
    if (limited && limit > 0 && chosen.size() > limit)
        chosen.resize(limit);
    return Json(chosen);
}

// A linear search by id. The pointer points into the book's vector, so it is valid only until
// trades are erased from it, as deleteTrade does.
Json *DemoJournal::trade(const std::string &userId, const std::string &tradeId, int64_t nowSeconds)
{
    for (Json &trade : book(userId, nowSeconds).trades) {
        if (trade["id"] == tradeId)
            return &trade;
    }
    return nullptr;
}

bool DemoJournal::deleteTrade(const std::string &userId, const std::string &tradeId, int64_t nowSeconds)
{
    auto &trades = book(userId, nowSeconds).trades;
    // The remove-erase pair drops every trade with the id, and the result says whether any was
    // there.
    const auto removed
        = std::remove_if(trades.begin(), trades.end(), [&](const Json &t) { return t["id"] == tradeId; });
    const bool found = removed != trades.end();
    trades.erase(removed, trades.end());
    return found;
}

void DemoJournal::close(Json &trade, const Json &exit, int64_t nowSeconds)
{
    const Json &legs = trade["legs"];
    // A trade with any sold leg counts as short, so spreads containing a sold leg earn the fall in
    // price.
    const bool isShort = std::any_of(legs.begin(), legs.end(), [](const Json &leg) { return leg["action"] == "SELL"; });
    const double units = legs.empty() ? numberOr(trade, "quantity", 1) : legs.front()["quantity"].get<double>();
    // Options are priced per share, and a contract is 100 shares.
    const double perUnit = trade["type"] == "STOCK" ? 1 : 100;
    const double entryPrice = trade["entryPrice"].get<double>();
    const double exitPrice = exit["exitPrice"].get<double>();
    const double basis = entryPrice * units * perUnit;
    // Example: a put sold at 2.50 and bought back at 1.00, 2 contracts: gross (2.50 − 1.00) × 2 ×
    // 100 = 300; with 1.30 commission in and out, realized is 297.40 on a basis of 500, which
    // gives round(594.8) / 10 = 59.5%.
    const double gross = (isShort ? entryPrice - exitPrice : exitPrice - entryPrice) * units * perUnit;
    // The request must carry numeric exitPrice and exitCommission, as well as closeReason; fees
    // default to 0.
    const double costs = numberOr(trade, "entryCommission", 0) + numberOr(trade, "entryFees", 0)
        + exit["exitCommission"].get<double>() + numberOr(exit, "exitFees", 0);
    const double realized = cents(gross - costs);

    // The exit the request names, within the trade's life; now without one.
    const int64_t entered = secondsOf(trade["entryDate"]);
    // An exit date before the entry is raised to the entry and one after now is lowered to now;
    // the clamp requires the entry to be no later than now.
    const int64_t exited
        = exit.contains("exitDate") ? std::clamp(secondsOf(exit["exitDate"]), entered, nowSeconds) : nowSeconds;
    trade["status"] = "CLOSED";
    trade["updatedAt"] = isoText(nowSeconds);
    trade["exitDate"] = isoText(exited);
    trade["exitPrice"] = exitPrice;
    trade["exitCommission"] = exit["exitCommission"];
    trade["exitFees"] = numberOr(exit, "exitFees", 0);
    if (exit.contains("exitNotes"))
        trade["exitNotes"] = exit["exitNotes"];
    trade["closeReason"] = exit["closeReason"];
    trade["realizedPnl"] = realized;
    // A zero basis leaves the percentage out rather than dividing by zero.
    if (basis > 0)
        trade["realizedPnlPercent"] = std::round(realized / basis * 1000) / 10;
    // Truncated to whole days, e.g. 2.9 days in the trade gives 2.
    trade["daysInTrade"] = (exited - entered) / secondsPerDay;
    // A closed trade has no unrealized figures left.
    trade.erase("unrealizedPnl");
    trade.erase("unrealizedPnlPercent");
}

// The id continues the counter the seeded entries used. The ticker is upper-cased, while
// totalValue and executedAt are stored exactly as the request gives them, without being
// recomputed.
Json DemoJournal::addLogEntry(const std::string &userId, const Json &request, int64_t nowSeconds)
{
    Book &log = book(userId, nowSeconds);
    const std::string now = isoText(nowSeconds);
    Json entry = { { "id", "log-" + std::to_string(++log.entriesAdded) },
        { "createdAt", now },
        { "updatedAt", now },
        { "userId", userId },
        { "ticker", QString::fromStdString(request["ticker"].get<std::string>()).toUpper().toStdString() },
        { "action", request["action"] },
        { "quantity", request["quantity"] },
        { "price", request["price"] },
        { "totalValue", request["totalValue"] },
        { "commission", request.value("commission", Json()) },
        { "notes", request.value("notes", Json()) },
        { "executedAt", request["executedAt"] } };
    log.log.push_back(entry);
    return entry;
}

Json DemoJournal::tradeLog(const std::string &userId, int64_t nowSeconds)
{
    // The log is copied, so sorting never reorders the stored entries.
    std::vector<Json> entries = book(userId, nowSeconds).log;
    std::stable_sort(entries.begin(), entries.end(), [](const Json &a, const Json &b) {
        return secondsOf(a["executedAt"]) > secondsOf(b["executedAt"]);
    });
    return Json(entries);
}

Json DemoJournal::tradeLogStats(const std::string &userId, int64_t nowSeconds)
{
    int buys = 0, sells = 0;
    double bought = 0, sold = 0, commission = 0;
    std::set<std::string> tickers;
    int64_t latest = 0;
    for (const Json &entry : book(userId, nowSeconds).log) {
        // Any action that starts with "buy", in any case, is a buy; every other action counts as a
        // sell.
        const bool isBuy = QString::fromStdString(entry["action"].get<std::string>()).toLower().startsWith(u"buy");
        (isBuy ? buys : sells) += 1;
        (isBuy ? bought : sold) += entry["totalValue"].get<double>();
        commission += numberOr(entry, "commission", 0);
        tickers.insert(entry["ticker"].get<std::string>());
        latest = std::max(latest, secondsOf(entry["executedAt"]));
    }
    // Net cash flow is money in less money out, e.g. sold 1,200, bought 1,000 and commission 5
    // give 195. With no entries, lastExecutedAt is null.
    return { { "totalEntries", buys + sells },
        { "buyCount", buys },
        { "sellCount", sells },
        { "totalBought", cents(bought) },
        { "totalSold", cents(sold) },
        { "totalCommission", cents(commission) },
        { "netCashFlow", cents(sold - bought - commission) },
        { "tickersTraded", tickers.size() },
        { "lastExecutedAt", latest > 0 ? Json(isoText(latest)) : Json() } };
}

// Its dates are counted back from each call's now, so they move from request to request, and the
// seed's own keys take precedence over the id and times made here.
std::optional<Json> DemoJournal::sharedTrade(const std::string &id, int64_t nowSeconds) const
{
    for (Json shared : m_seed["sharedTrades"]) {
        if (shared["id"] != id)
            continue;
        const int64_t sharedAt = nowSeconds - shared["daysAgo"].get<int64_t>() * secondsPerDay;
        const std::string when = isoText(sharedAt);
        shared = JournalPrices::sharedAtDay(std::move(shared), sharedAt / secondsPerDay);
        shared.erase("daysAgo");
        Json made = { { "id", shared["id"] }, { "createdAt", when }, { "updatedAt", when } };
        made.update(shared);
        return made;
    }
    return std::nullopt;
}
