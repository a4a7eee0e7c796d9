/*
 * Scripts the Earnings tab's server and provides a holder that fails on one section. start
 * registers ACME's key metrics, peer averages and ratios. startHeld and startWithoutKeyMetrics
 * call start first and then register some routes again. Held answers check the m_released set,
 * which release fills and start empties, so a test decides when each one arrives.
 */
#include "earnings_fixtures.h"

#include "app/core/errors.h"
#include "support/api_test_context.h"

using Reply = TestServer::Reply;

namespace
{
Json metricsList()
{
    return Json::array({ { { "id", "km_ACME_2025" },
        { "financialStatementId", "fs_ACME_2025" },
        { "returnOnEquity", 0.12 },
        { "returnOnAssets", 0.08 },
        { "returnOnInvestedCapital", 0.15 },
        { "assetTurnover", 0.85 },
        { "inventoryTurnover", 3.14159 },
        { "daysSalesOutstanding", 42.1 } } });
}

Json earningsFixturesAverages()
{
    const auto group = [](double roe, double roa, double roic) {
        return Json { { "annual",
            { { "returnOnEquity", { { "average", roe } } },
                { "returnOnAssets", { { "average", roa } } },
                { "returnOnInvestedCapital", { { "average", roic } } } } } };
    };
    // Peer averages rise from market to industry, e.g. a return on equity of 10%, 11.5% and 13%.
    return { { "market", group(0.10, 0.06, 0.09) },
        { "sector", group(0.115, 0.07, 0.11) },
        { "industry", group(0.13, 0.09, 0.12) } };
}

Json ratiosList()
{
    return Json::array({ { { "id", "fr_ACME_2025" },
        { "financialStatementId", "fs_ACME_2025" },
        { "grossProfitMargin", 43.1 },
        { "operatingProfitMargin", 20.0 },
        { "netProfitMargin", 9.5 },
        { "ebitdaMargin", 25.2 },
        { "pretaxProfitMargin", 12.25 } } });
}
} // namespace

EarningsFixtures::EarningsFixtures(QObject *parent)
    : QObject(parent)
{
}

EarningsFixtures::~EarningsFixtures() = default;

void EarningsFixtures::start()
{
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<ApiTestContext>();
    // Cleared so that releases from a previous test cannot open this test's held answers.
    m_released.clear();
    TestServer &server = m_context->server;
    server.on("GET", QStringLiteral("/financial/ACME/key-metrics"), Reply::data(metricsList()));
    server.on("GET", QStringLiteral("/averages/company/ACME/key-metrics"), Reply::data(earningsFixturesAverages()));
    server.on("GET", QStringLiteral("/financial/ACME/ratios"), Reply::data(ratiosList()));
}

void EarningsFixtures::startHeld()
{
    start();
    // For a part name, returns a predicate that becomes true once release adds that name. It
    // captures this, so each check reads the fixture's current set.
    const auto heldUntil = [this](const QString &part) { return [this, part] { return m_released.contains(part); }; };
    TestServer &server = m_context->server;
    server.on(
        "GET", QStringLiteral("/financial/ACME/key-metrics"), Reply::data(metricsList()).once(heldUntil("metrics")));
    server.on("GET",
        QStringLiteral("/averages/company/ACME/key-metrics"),
        Reply::data(earningsFixturesAverages()).once(heldUntil("averages")));
}

void EarningsFixtures::release(const QString &part)
{
    // Releasing a part that was already released changes nothing, because m_released is a set.
    m_released.insert(part);
}

void EarningsFixtures::startWithoutKeyMetrics()
{
    start();
    // An empty list replaces the key-metrics answer, so the request succeeds but returns no
    // records.
    m_context->server.on("GET", QStringLiteral("/financial/ACME/key-metrics"), Reply::data(Json::array()));
}

int EarningsFixtures::requestCount() const
{
    // Counts every request the server saw on any route. start must have run first, since m_context
    // is dereferenced.
    return int(m_context->server.requests().size());
}

EarningsComparisonSection BrokenEquityEarningsCubit::buildComparison(
    ReturnFigure figure, const CompanyEarningsState &state) const
{
    // Only the equity figure throws; every other figure goes to the base builder.
    if (figure == ReturnFigure::Equity)
        throw StateError("no equity figures");
    return CompanyEarningsCubitV2::buildComparison(figure, state);
}
