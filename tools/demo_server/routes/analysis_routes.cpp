/*
 * Serves the demo market's research data over GET routes, each keyed by the ticker in its path.
 * Every handler passes the ticker, the server's current time and, where the route takes one, a
 * result limit to a MarketData lookup, then hands the optional result to orNotFound together with
 * the request.
 */
#include "routes.h"

#include "tools/demo_server/demo_server.h"
#include "tools/demo_server/routes/route_helpers.h"
#include "tools/market_data/research_data.h"

// Research data of the demo market: trades of insiders and of Congress, valuations, analysts, holders.
void addAnalysisRoutes(DemoServer &server)
{
    using Request = DemoServer::Request;
    using DemoRoutes::limit;
    using DemoRoutes::now;
    using DemoRoutes::orNotFound;
    using DemoRoutes::ticker;

    // Congressional and insider trades, like analyst coverage, default to 50 records when the
    // request sets no limit.
    server.route("GET", QStringLiteral("/analysis/:ticker/congressional-trading"), [](const Request &request) {
        return orNotFound(request, MarketData::congressionalTrades(ticker(request), now(), limit(request, 50)));
    });
    server.route("GET", QStringLiteral("/analysis/:ticker/insider-trading"), [](const Request &request) {
        return orNotFound(request, MarketData::insiderTrades(ticker(request), now(), limit(request, 50)));
    });
    server.route("GET", QStringLiteral("/analysis/:ticker/dcf"), [](const Request &request) {
        return orNotFound(request, MarketData::dcfAnalyses(ticker(request), now()));
    });
    // Makes the same lookup as the full DCF route and answers with element 0 of that list; an
    // unknown ticker leaves the optional empty and goes to orNotFound unchanged.
    server.route("GET", QStringLiteral("/analysis/:ticker/dcf/latest"), [](const Request &request) {
        const auto valuations = MarketData::dcfAnalyses(ticker(request), now());
        return orNotFound(request, valuations ? std::optional(valuations->at(0)) : std::nullopt);
    });
    server.route("GET", QStringLiteral("/analysis/:ticker/analyst-coverage"), [](const Request &request) {
        return orNotFound(request, MarketData::analystCoverage(ticker(request), now(), limit(request, 50)));
    });
    // Lives under /financial rather than /analysis, and defaults to 20 estimates instead of 50.
    server.route("GET", QStringLiteral("/financial/:ticker/analyst-estimates"), [](const Request &request) {
        return orNotFound(request, MarketData::analystEstimates(ticker(request), now(), limit(request, 20)));
    });
    // Shareholder and holding routes take no limit and return everything the lookup gives for the
    // ticker.
    server.route("GET", QStringLiteral("/analysis/:ticker/major-shareholders"), [](const Request &request) {
        return orNotFound(request, MarketData::majorShareholders(ticker(request), now()));
    });
    server.route("GET", QStringLiteral("/analysis/:ticker/institutional-holdings"), [](const Request &request) {
        return orNotFound(request, MarketData::institutionalHoldings(ticker(request), now()));
    });
}
