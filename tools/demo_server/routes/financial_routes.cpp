/*
 * Registers the demo server's GET routes for company financials. One loop adds a
 * "/financial/:ticker/<resource>" route for each of five MarketData lookups that share one
 * signature (ticker, year count, now). Two more routes answer peer-group averages of ratios and of
 * key metrics. Every route passes its lookup through DemoRoutes::orNotFound, so a ticker with no
 * data gets a not-found reply.
 */
#include "routes.h"

#include "tools/demo_server/demo_server.h"
#include "tools/demo_server/routes/route_helpers.h"
#include "tools/market_data/financial_data.h"

#include <array>
#include <utility>

// Ten fiscal years of statements, ratios and key metrics per company, the index funds' weighted ratios,
// and the peer-group averages.
void addFinancialRoutes(DemoServer &server)
{
    using Request = DemoServer::Request;
    using YearsAnswer = std::optional<Json> (*)(const std::string &, size_t, int64_t);

    // A shared function-pointer type lets one loop register all five; each lambda captures its
    // pointer by value.
    static constexpr std::array<std::pair<const char *, YearsAnswer>, 5> histories = { {
        { "balance-sheet", &MarketData::balanceSheets },
        { "income-statement", &MarketData::incomeStatements },
        { "cash-flow", &MarketData::cashFlowStatements },
        { "ratios", &MarketData::financialRatios },
        { "key-metrics", &MarketData::keyMetrics },
    } };
    for (const auto &[resource, answer] : histories) {
        server.route(
            "GET", QStringLiteral("/financial/:ticker/") + QLatin1String(resource), [answer](const Request &request) {
                // The demo market keeps annual accounts only: another period has no records.
                const QString period = request.query.queryItemValue(QStringLiteral("period"));
                // Only a missing period or "annual" asks for years: any other period passes a
                // count of 0.
                const bool annual = period.isEmpty() || period == QLatin1String("annual");
                const size_t limit = annual ? DemoRoutes::limit(request, MarketData::financialYears) : 0;
                return DemoRoutes::orNotFound(request, answer(DemoRoutes::ticker(request), limit, DemoRoutes::now()));
            });
    }
    server.route("GET", QStringLiteral("/averages/company/:ticker/financial-ratios"), [](const Request &request) {
        return DemoRoutes::orNotFound(
            request, MarketData::averageRatios(DemoRoutes::ticker(request), DemoRoutes::now()));
    });
    server.route("GET", QStringLiteral("/averages/company/:ticker/key-metrics"), [](const Request &request) {
        return DemoRoutes::orNotFound(
            request, MarketData::averageMetrics(DemoRoutes::ticker(request), DemoRoutes::now()));
    });
}
