/*
 * Registers the trade-journal and strategy-filter routes on a DemoServer. Every route is wrapped
 * by forCaller, which turns the Authorization header into a user id and reads the clock once
 * before the handler runs, so an unsigned request gets 401 before its body is read. Write routes
 * check the body first with a *RequestFault function, which returns the first failing rule's
 * message for a 400, or nothing when the body passes. All journal routes share one DemoJournal
 * loaded from a fixture, and the filter routes share one DemoStrategyFilters seeded from that
 * journal.
 */
#include "routes.h"

#include "tools/demo_server/demo_server.h"
#include "tools/demo_server/routes/demo_accounts.h"
#include "tools/demo_server/routes/demo_journal.h"
#include "tools/demo_server/routes/demo_strategy_filters.h"
#include "tools/demo_server/routes/route_helpers.h"

#include <QDateTime>
#include <memory>

namespace
{
using Request = DemoServer::Request;
using Reply = DemoServer::Reply;
using Journal = std::shared_ptr<DemoJournal>;
using AccountsView = std::shared_ptr<const DemoAccounts>;

// The accepted closeReason values, compared as JSON strings; the 400 message in closeRequestFault
// spells out the same list, so the two must change together.
const char *const closeReasons[]
    = { "MANUAL", "STOP_LOSS", "PROFIT_TARGET", "EXPIRATION", "ASSIGNMENT", "ROLLED", "OTHER" };

// The journal's answers nest their payload under the envelope data's own "data".
Reply nested(Json payload, int status = 200)
{
    // Reply::data builds the envelope and the status is set afterwards, so the same wrapper serves
    // 200 reads and the 201 for a new log entry.
    Reply reply = Reply::data(Json { { "data", std::move(payload) } });
    reply.status = status;
    return reply;
}

// A key passes when it holds a number of zero or more; a missing or null key passes only when not
// required. For example, an absent exitFees passes, an exitPrice of -1 fails, and an exitPrice
// given as the string "5" fails.
bool isNumber(const Json &body, const char *key, bool required)
{
    const auto it = body.find(key);
    return it == body.end() || it->is_null() ? !required : it->is_number() && it->get<double>() >= 0;
}

// A present key must hold a string, and a required one must also be non-empty, so an empty notes
// passes but an empty ticker fails.
bool isText(const Json &body, const char *key, bool required)
{
    const auto it = body.find(key);
    return it == body.end() || it->is_null() ? !required : it->is_string() && (!required || !it->empty());
}

// Checks a close body in a fixed order and returns the first failing rule's message, or nullopt
// when the body can go to DemoJournal::close.
std::optional<std::string> closeRequestFault(const Json &body)
{
    if (!body.is_object())
        return "A JSON object is required";
    if (!isNumber(body, "exitPrice", true) || !isNumber(body, "exitCommission", true)
        || !isNumber(body, "exitFees", false))
        return "exitPrice and exitCommission must be amounts";
    if (!isText(body, "exitNotes", false))
        return "exitNotes must be text";
    // exitDate is optional, but a present key must be a string that Qt parses as an ISO date-time,
    // with or without milliseconds.
    if (const auto exitDate = body.find("exitDate"); exitDate != body.end()
        && !(exitDate->is_string()
            && QDateTime::fromString(QString::fromStdString(exitDate->get<std::string>()), Qt::ISODateWithMs)
                   .isValid()))
        return "exitDate must be an ISO-8601 date-time";
    const auto reason = body.find("closeReason");
    // A missing closeReason fails, and a non-string value never equals a name, so it fails too.
    if (reason == body.end() || std::none_of(std::begin(closeReasons), std::end(closeReasons), [&](const char *name) {
            return *reason == name;
        }))
        return "closeReason must be one of MANUAL, STOP_LOSS, PROFIT_TARGET, EXPIRATION, ASSIGNMENT, ROLLED, OTHER";
    return std::nullopt;
}

std::optional<std::string> logRequestFault(const Json &body)
{
    if (!body.is_object())
        return "A JSON object is required";
    if (!isText(body, "ticker", true) || !isText(body, "action", true))
        return "ticker and action are required";
    const auto quantity = body.find("quantity");
    // Only JSON integers pass, so 2.5 and "2" are rejected as well as 0 and negative counts.
    if (quantity == body.end() || !quantity->is_number_integer() || quantity->get<int64_t>() <= 0)
        return "quantity must be a whole number above 0";
    if (!isNumber(body, "price", true) || !isNumber(body, "totalValue", true) || !isNumber(body, "commission", false))
        return "price, totalValue and commission must be amounts";
    if (!isText(body, "notes", false))
        return "notes must be text";
    const auto executedAt = body.find("executedAt");
    // Unlike exitDate on close, executedAt is required.
    if (executedAt == body.end() || !executedAt->is_string()
        || !QDateTime::fromString(QString::fromStdString(executedAt->get<std::string>()), Qt::ISODateWithMs).isValid())
        return "executedAt must be an ISO-8601 date-time";
    return std::nullopt;
}

std::string idParam(const Request &request)
{
    return request.params.value(QStringLiteral("id")).toStdString();
}

// Runs the handler for the signed-in caller's journal, or answers 401.
template <typename Handler> DemoServer::Handler forCaller(const AccountsView &accounts, Handler handler)
{
    // The clock is read once per request, so every lookup a handler makes sees the same time.
    return [accounts, handler = std::move(handler)](const Request &request) {
        const auto caller = accounts->userIdOf(request.header("Authorization"));
        return caller ? handler(request, *caller, DemoRoutes::now()) : Reply::unauthorized();
    };
}
void addStrategyFilterRoutes(DemoServer &server, const AccountsView &accounts, const DemoJournal &journal)
{
    // One filter store is made here and shared by the three routes below through the shared
    // pointer; its seeds are read from the journal at setup.
    const auto filters = std::make_shared<DemoStrategyFilters>(
        server.fixture(QStringLiteral("strategy_filter_defaults.json")), journal.strategyFilterSeeds());
    server.serialRoute("GET",
        QStringLiteral("/trading/strategy-filters"),
        forCaller(accounts, [accounts, filters](const Request &, const std::string &user, int64_t now) {
            // The strategies the account has enabled are looked up again on each request, so the
            // list follows account changes.
            return Reply::data(filters->list(user, accounts->enabledStrategies(user), now));
        }));
    server.serialRoute("GET",
        QStringLiteral("/trading/strategy-filters/:id"),
        forCaller(accounts, [accounts, filters](const Request &request, const std::string &user, int64_t now) {
            const auto set = filters->find(user, idParam(request), accounts->enabledStrategies(user), now);
            return set ? Reply::data(*set) : Reply::error(404, "NOT_FOUND", "No filter set for this strategy");
        }));
    server.serialRoute("PUT",
        QStringLiteral("/trading/strategy-filters/:id"),
        forCaller(accounts, [accounts, filters](const Request &request, const std::string &user, int64_t now) {
            // update gives nothing for an unknown id, a message string for a rejected body, or the
            // saved JSON; these map to 404, 400 and 200 below.
            const auto saved
                = filters->update(user, idParam(request), request.json(), accounts->enabledStrategies(user), now);
            if (!saved)
                return Reply::error(404, "NOT_FOUND", "No filter set for this strategy");
            if (const auto *fault = std::get_if<std::string>(&*saved))
                return Reply::error(400, "VALIDATION_ERROR", *fault);
            // Unlike the GET routes, the saved set is nested under its own data key, the same
            // shape nested() gives.
            return Reply::data(Json { { "data", std::get<Json>(*saved) } });
        }));
}
} // namespace

void addTradingRoutes(DemoServer &server, std::shared_ptr<const DemoAccounts> accounts)
{
    // One journal is shared by every trading route and, by reference, by the filter setup at the
    // end.
    const Journal journal = std::make_shared<DemoJournal>(server.fixture(QStringLiteral("trading_journal.json")));

    server.serialRoute("GET",
        QStringLiteral("/trades"),
        forCaller(accounts, [journal](const Request &request, const std::string &user, int64_t now) {
            // The query parameters go to the journal unchanged, so any filtering happens there.
            const Json trades = journal->trades(user, request.query, now);
            return nested(trades);
        }));
    server.serialRoute("DELETE",
        QStringLiteral("/trades/:id"),
        forCaller(accounts, [journal](const Request &request, const std::string &user, int64_t now) {
            if (!journal->deleteTrade(user, idParam(request), now))
                return Reply::error(404, "NOT_FOUND", "Trade not found");
            return Reply { 200, Json { { "success", true } } }; // nothing to return
        }));
    server.serialRoute("POST",
        QStringLiteral("/trades/:id/close"),
        forCaller(accounts, [journal](const Request &request, const std::string &user, int64_t now) {
            // trade points into the journal's stored record, so DemoJournal::close edits it in
            // place and the reply shows the updated record.
            Json *trade = journal->trade(user, idParam(request), now);
            if (!trade)
                return Reply::error(404, "NOT_FOUND", "Trade not found");
            // Status is checked before the body, so a closed trade gets this message even when the
            // body is also invalid.
            if ((*trade)["status"] != "OPEN")
                return Reply::error(400, "VALIDATION_ERROR", "Only an open trade can be closed");
            const Json body = request.json();
            if (const auto fault = closeRequestFault(body))
                return Reply::error(400, "VALIDATION_ERROR", *fault);
            DemoJournal::close(*trade, body, now);
            return nested(*trade);
        }));
    server.serialRoute("POST",
        QStringLiteral("/trading/trade-log"),
        forCaller(accounts, [journal](const Request &request, const std::string &user, int64_t now) {
            const Json body = request.json();
            if (const auto fault = logRequestFault(body))
                return Reply::error(400, "VALIDATION_ERROR", *fault);
            return nested(journal->addLogEntry(user, body, now), 201);
        }));
    server.serialRoute("GET",
        QStringLiteral("/trading/trade-log"),
        forCaller(accounts, [journal](const Request &, const std::string &user, int64_t now) {
            return nested(journal->tradeLog(user, now));
        }));
    server.serialRoute("GET",
        QStringLiteral("/trading/trade-log/stats"),
        forCaller(accounts, [journal](const Request &, const std::string &user, int64_t now) {
            return nested(journal->tradeLogStats(user, now));
        }));
    server.serialRoute("GET",
        QStringLiteral("/trading/shared-trades/:id"),
        forCaller(accounts, [journal](const Request &request, const std::string &, int64_t now) {
            // Any signed-in caller may read a shared trade by id; the caller's own id is not used.
            const auto shared = journal->sharedTrade(idParam(request), now);
            return shared ? nested(*shared) : Reply::error(404, "NOT_FOUND", "Shared trade not found");
        }));
    // Called last, once the journal exists, because the filter store takes its seeds from it.
    addStrategyFilterRoutes(server, accounts, *journal);
}
