#include "routes.h"

#include "tools/demo_server/demo_server.h"
#include "tools/demo_server/routes/route_helpers.h"
#include "tools/market_data/listings.h"
#include "tools/market_data/market_data.h"

// Companies of the demo market with their profiles, quotes, neighbours and people.
void addCompanyRoutes(DemoServer &server)
{
    using Request = DemoServer::Request;
    using Reply = DemoServer::Reply;

    server.route("GET", QStringLiteral("/companies"), [](const Request &request) {
        return Reply::data(MarketData::companyList(DemoRoutes::now(), DemoRoutes::limit(request, 5000)));
    });
    server.route("GET", QStringLiteral("/companies/search"), [](const Request &request) {
        const QString query = request.query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
        return Reply::data(MarketData::searchCompanies(query.toStdString(), DemoRoutes::now()));
    });
    server.route("GET", QStringLiteral("/companies/:ticker"), [](const Request &request) {
        return DemoRoutes::orNotFound(request, MarketData::company(DemoRoutes::ticker(request), DemoRoutes::now()));
    });
    // Companies outside the demo market are accepted for a later update and never appear.
    server.route("POST", QStringLiteral("/companies"), [](const Request &request) {
        const Json body = request.json();
        if (!body.is_object() || !body.contains("ticker") || !body["ticker"].is_string())
            return Reply::error(400, "VALIDATION_ERROR", "A ticker is required");
        const std::string ticker = body["ticker"];
        if (auto known = MarketData::company(ticker, DemoRoutes::now()))
            return Reply::data(*known);
        return Reply::data(Json { { "ticker", ticker }, { "status", "pending" } });
    });
    server.route("GET", QStringLiteral("/companies/:ticker/peers"), [](const Request &request) {
        return DemoRoutes::orNotFound(request, MarketData::peers(DemoRoutes::ticker(request)));
    });
    server.route("GET", QStringLiteral("/companies/:ticker/competitors"), [](const Request &request) {
        return DemoRoutes::orNotFound(request,
            MarketData::competitors(DemoRoutes::ticker(request), DemoRoutes::limit(request, 10), DemoRoutes::now()));
    });
    server.route("GET", QStringLiteral("/companies/:ticker/executives"), [](const Request &request) {
        return DemoRoutes::orNotFound(request, MarketData::executives(DemoRoutes::ticker(request), DemoRoutes::now()));
    });
    server.route("GET", QStringLiteral("/companies/:ticker/employees"), [](const Request &request) {
        return DemoRoutes::orNotFound(
            request, MarketData::employeeCounts(DemoRoutes::ticker(request), DemoRoutes::now()));
    });
}
