/*
 * Scripts the Valuation tab's answers for ACME on a fresh test server: ratios, peer averages, a
 * DCF record, and two competitors with their ratios, with key metrics left empty. Every ratio
 * record comes from ratiosJson with a scale, so tests can tell the sources apart: multiples grow
 * with the scale and yields shrink. startWithRatiosHeld() runs start(), then registers ACME's
 * ratios again behind a gate. That gate reads m_ratiosReleased, the flag releaseRatios() sets.
 */
#include "valuation_fixtures.h"

#include "support/api_test_context.h"

#include <string>

using Reply = TestServer::Reply;

namespace
{
Json ratiosJson(const std::string &ticker, int year, double scale)
{
    // Multiples are multiplied by the scale and yields divided by it. With scale 0.9,
    // priceToEarnings is 22.5 and earningsYield is about 0.0444.
    return { { "id", "fr_" + ticker + "_" + std::to_string(year) },
        { "financialStatementId", "fs_" + ticker },
        { "date", std::to_string(year) + "-12-31T00:00:00.000Z" },
        { "priceToEarnings", 25.0 * scale },
        { "priceToBook", 4.0 * scale },
        { "priceToSales", 6.0 * scale },
        { "priceToCashFlow", 18.0 * scale },
        { "priceToFreeCashFlow", 22.0 * scale },
        { "evToRevenue", 6.5 * scale },
        { "evToEBITDA", 17.0 * scale },
        { "evToEBIT", 20.0 * scale },
        { "evToFCF", 24.0 * scale },
        { "earningsYield", 0.04 / scale },
        { "fcfYield", 0.035 / scale },
        { "dividendYield", 0.006 / scale } };
}

Json averagesJson(double scale)
{
    Json annual = Json::object();
    const Json figures = ratiosJson("AVG", 2025, scale);
    // Only numeric fields are kept, so the id, statement id and date text are dropped. Each kept
    // field is wrapped as {"average": value} under "annual".
    for (const auto &[key, value] : figures.items())
        if (value.is_number())
            annual[key] = { { "average", value } };
    return { { "annual", annual } };
}

// Two years of ACME's ratios.
Json acmeRatios()
{
    // The newer year at scale 1.0 comes first and the older one at 0.9 second.
    return Json::array({ ratiosJson("ACME", 2025, 1.0), ratiosJson("ACME", 2024, 0.9) });
}
} // namespace

ValuationFixtures::ValuationFixtures(QObject *parent)
    : QObject(parent)
{
}

ValuationFixtures::~ValuationFixtures() = default;

void ValuationFixtures::start()
{
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<ApiTestContext>();
    TestServer &server = m_context->server;
    server.on("GET", QStringLiteral("/financial/ACME/ratios"), Reply::data(acmeRatios()));
    server.on("GET", QStringLiteral("/financial/ACME/key-metrics"), Reply::data(Json::array()));
    // Scales 0.8, 1.1 and 1.2 give three distinct sets; for example, the market's priceToEarnings
    // is 20 and the industry's is 30.
    server.on("GET",
        QStringLiteral("/averages/company/ACME/financial-ratios"),
        Reply::data(
            { { "market", averagesJson(0.8) }, { "sector", averagesJson(1.1) }, { "industry", averagesJson(1.2) } }));
    server.on("GET", QStringLiteral("/averages/company/ACME/key-metrics"), Reply::data(Json::object()));
    server.on("GET",
        QStringLiteral("/analysis/ACME/dcf/latest"),
        Reply::data({ { "id", "dcf_ACME" },
            { "companyId", "ACME" },
            { "ticker", "ACME" },
            { "date", "2025-12-31T00:00:00.000Z" },
            { "dcfValue", 150.0 },
            { "stockPrice", 140.0 },
            { "recommendation", "hold" } }));
    // RIVA at scale 1.3 and RIVB at 0.7 sit above and below ACME's 1.0, so each peer's figures are
    // distinct.
    server.on("GET",
        QStringLiteral("/companies/ACME/competitors"),
        Reply::data(Json::array({ { { "ticker", "RIVA" }, { "name", "Riva Corp" }, { "marketCap", 2e9 } },
            { { "ticker", "RIVB" }, { "name", "Rivb Corp" }, { "marketCap", 8e9 } } })));
    server.on(
        "GET", QStringLiteral("/financial/RIVA/ratios"), Reply::data(Json::array({ ratiosJson("RIVA", 2025, 1.3) })));
    server.on(
        "GET", QStringLiteral("/financial/RIVB/ratios"), Reply::data(Json::array({ ratiosJson("RIVB", 2025, 0.7) })));
}

void ValuationFixtures::startWithRatiosHeld()
{
    start();
    // Cleared so that a second held start does not inherit a release from the test before.
    m_ratiosReleased = false;
    // The gate reads the member through this; m_context, which owns the server, is a member of the
    // same object.
    m_context->server.on("GET", QStringLiteral("/financial/ACME/ratios"), Reply::data(acmeRatios()).once([this] {
        return m_ratiosReleased;
    }));
}
