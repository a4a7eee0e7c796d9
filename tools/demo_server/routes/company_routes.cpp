/*
 * Serves the demo market's companies: lists, search, single profiles, peers, competitors,
 * executives, employee counts and a monogram logo for each ticker. Company records pass through
 * withLogos before they are sent, so their "image" field points back at this server's /logos
 * route, where logoPng draws the picture. Lookups that can fail return an optional, and
 * DemoRoutes::orNotFound turns it into the reply; peers, executives and employee counts are sent
 * without the logo rewrite.
 */
#include "routes.h"

#include "tools/demo_server/demo_server.h"
#include "tools/demo_server/routes/logo_png.h"
#include "tools/demo_server/routes/route_helpers.h"
#include "tools/market_data/listings.h"
#include "tools/market_data/market_data.h"

namespace
{
// Company records whose "image" is this server's own logo of the ticker, so the app shows logos offline.
Json withLogos(Json records, const DemoServer::Request &request)
{
    // Rewrites "image" only on an object that already has that key and a string ticker; a record
    // without an image field keeps none, so the address is never added where the data had no
    // picture.
    const auto point = [&request](Json &record) {
        if (record.is_object() && record.contains("image") && record.value("ticker", Json()).is_string())
            record["image"] = DemoRoutes::apiBase(request) + "/logos/" + record["ticker"].get<std::string>() + ".png";
    };
    // Accepts either a list of records or a single record, so the list, search and profile routes
    // can share one helper.
    if (records.is_array()) {
        for (Json &record : records)
            point(record);
    } else {
        point(records);
    }
    return records;
}

// Overload for lookups that may find nothing: an empty optional stays empty so orNotFound can
// answer 404.
std::optional<Json> withLogos(std::optional<Json> records, const DemoServer::Request &request)
{
    return records ? std::optional(withLogos(std::move(*records), request)) : std::nullopt;
}
} // namespace

// Companies of the demo market with their profiles, quotes, neighbours, people and logos.
void addCompanyRoutes(DemoServer &server)
{
    using Request = DemoServer::Request;
    using Reply = DemoServer::Reply;

    // The list defaults to 5000 records when the request gives no limit.
    server.route("GET", QStringLiteral("/companies"), [](const Request &request) {
        return Reply::data(
            withLogos(MarketData::companyList(DemoRoutes::now(), DemoRoutes::limit(request, 5000)), request));
    });
    server.route("GET", QStringLiteral("/companies/search"), [](const Request &request) {
        // The query is decoded fully, so "%20" and "+" in q arrive as the search text; a missing q
        // is passed on as an empty string.
        const QString query = request.query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
        return Reply::data(withLogos(MarketData::searchCompanies(query.toStdString(), DemoRoutes::now()), request));
    });
    server.route("GET", QStringLiteral("/companies/:ticker"), [](const Request &request) {
        return DemoRoutes::orNotFound(
            request, withLogos(MarketData::company(DemoRoutes::ticker(request), DemoRoutes::now()), request));
    });
    // Companies outside the demo market are accepted for a later update and never appear.
    server.route("POST", QStringLiteral("/companies"), [](const Request &request) {
        // The body must be an object with a string "ticker"; anything else, including a numeric
        // ticker, is refused with 400.
        const Json body = request.json();
        if (!body.is_object() || !body.contains("ticker") || !body["ticker"].is_string())
            return Reply::error(400, "VALIDATION_ERROR", "A ticker is required");
        const std::string ticker = body["ticker"];
        // A ticker the demo market already knows is answered with its full profile, logo address
        // included.
        if (auto known = MarketData::company(ticker, DemoRoutes::now()))
            return Reply::data(withLogos(std::move(*known), request));
        // An unknown ticker is only echoed back as pending; nothing is stored, so later lookups
        // still find nothing for it.
        return Reply::data(Json { { "ticker", ticker }, { "status", "pending" } });
    });
    server.route("GET", QStringLiteral("/companies/:ticker/peers"), [](const Request &request) {
        return DemoRoutes::orNotFound(request, MarketData::peers(DemoRoutes::ticker(request)));
    });
    // Competitors default to 10 and get the same logo addresses as the company records.
    server.route("GET", QStringLiteral("/companies/:ticker/competitors"), [](const Request &request) {
        return DemoRoutes::orNotFound(request,
            withLogos(
                MarketData::competitors(DemoRoutes::ticker(request), DemoRoutes::limit(request, 10), DemoRoutes::now()),
                request));
    });
    // "/logos/AAPL.png": a monogram of each listed company and fund (the records' "image" addresses).
    server.route("GET", QStringLiteral("/logos/:name"), [](const Request &request) {
        // Only names ending in ".png" are accepted: "AAPL.png" gives the ticker "AAPL", while
        // "AAPL" or "AAPL.jpg" give an empty ticker and a 404.
        const QString name = request.params.value(QStringLiteral("name"));
        const QString ticker = name.endsWith(QStringLiteral(".png")) ? name.chopped(4) : QString();
        // Both company listings and index funds get a logo, matching the tickers that withLogos
        // can point at.
        if (ticker.isEmpty()
            || (!MarketData::findListing(ticker.toStdString()) && !MarketData::findIndexFund(ticker.toStdString())))
            return Reply::error(404, "NOT_FOUND", "No such logo");
        return Reply::bytes(logoPng(ticker), "image/png");
    });
    server.route("GET", QStringLiteral("/companies/:ticker/executives"), [](const Request &request) {
        return DemoRoutes::orNotFound(request, MarketData::executives(DemoRoutes::ticker(request), DemoRoutes::now()));
    });
    server.route("GET", QStringLiteral("/companies/:ticker/employees"), [](const Request &request) {
        return DemoRoutes::orNotFound(
            request, MarketData::employeeCounts(DemoRoutes::ticker(request), DemoRoutes::now()));
    });
}
