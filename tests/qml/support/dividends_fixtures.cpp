/*
 * Scripts the test server for the Dividends tab. Each start builds a fresh context and registers
 * canned JSON answers for ACME's statements, ratios, profile and peer averages, plus the market's
 * ratios. The helpers in the anonymous namespace build the records. startOverpaying and
 * startFailing call start(0) first, then register one route again so that its answer takes the
 * place of the normal one.
 */
#include "dividends_fixtures.h"

#include "support/api_test_context.h"

#include <chrono>

using Reply = TestServer::Reply;

namespace
{
Json record(const char *kind, int year, Json figures)
{
    // Builds one yearly record: "is" and 2025 give the id is_ACME_2025 and the date 2025-12-31.
    // The figures are copied in afterwards, so a figure key would overwrite a base key of the same
    // name.
    Json json = { { "id", std::string(kind) + "_ACME_" + std::to_string(year) },
        { "financialStatementId", "fs_ACME_" + std::to_string(year) },
        { "date", std::to_string(year) + "-12-31T00:00:00.000Z" } };
    for (const auto &item : figures.items())
        json[item.key()] = item.value();
    return json;
}

Json incomeStatements(double latestNetIncome)
{
    // Two years, newest first. Only the 2025 net income varies: 20 million normally and 4 million
    // when overpaying.
    return Json::array({ record("is", 2025, { { "netIncome", latestNetIncome }, { "dividendPerShare", 2.4 } }),
        record("is", 2024, { { "netIncome", 18e6 }, { "dividendPerShare", 2.2 } }) });
}

Json cashFlowStatements()
{
    return Json::array({ record("cf", 2025, { { "dividendsPaid", -5e6 }, { "freeCashFlow", 9e6 } }),
        record("cf", 2024, { { "dividendsPaid", -4.5e6 }, { "freeCashFlow", 8e6 } }) });
}

Json ratios(double yield)
{
    return Json::array({ record("fr", 2025, { { "dividendYield", yield }, { "dividendPayoutRatio", 0.25 } }) });
}

Json averages()
{
    const auto group = [](double yield) {
        return Json { { "annual", { { "dividendYield", { { "average", yield } } } } } };
    };
    // Each level's average dividend yield, nested as annual.dividendYield.average, rises from 1.5%
    // for the market to 2% for the sector and 2.5% for the industry.
    return { { "market", group(0.015) }, { "sector", group(0.02) }, { "industry", group(0.025) } };
}
} // namespace

DividendsFixtures::DividendsFixtures(QObject *parent)
    : QObject(parent)
{
}

DividendsFixtures::~DividendsFixtures() = default;

void DividendsFixtures::start(int statementsWait)
{
    const std::chrono::milliseconds wait(statementsWait);
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<ApiTestContext>();
    TestServer &server = m_context->server;
    // Only the three ACME statement and ratio routes wait. The profile, the SPY ratios and the
    // averages answer at once.
    server.on(
        "GET", QStringLiteral("/financial/ACME/income-statement"), Reply::data(incomeStatements(20e6)).after(wait));
    server.on("GET", QStringLiteral("/financial/ACME/cash-flow"), Reply::data(cashFlowStatements()).after(wait));
    server.on("GET", QStringLiteral("/financial/ACME/ratios"), Reply::data(ratios(0.019)).after(wait));
    server.on("GET",
        QStringLiteral("/companies/ACME"),
        Reply::data(
            Json { { "ticker", "ACME" }, { "name", "Acme Corp" }, { "currentPrice", 120.0 }, { "marketCap", 3e8 } }));
    server.on("GET", QStringLiteral("/financial/SPY/ratios"), Reply::data(ratios(0.015)));
    server.on("GET", QStringLiteral("/averages/company/ACME/financial-ratios"), Reply::data(averages()));
}

void DividendsFixtures::startOverpaying()
{
    start(0);
    // This is registered after start(0), so the 4 million net income answers in place of 20
    // million, and it has no delay.
    m_context->server.on("GET", QStringLiteral("/financial/ACME/income-statement"), Reply::data(incomeStatements(4e6)));
}

void DividendsFixtures::startFailing()
{
    start(0);
    // The cash flow now answers with a 404 carrying the server's error code and message instead of
    // the statements.
    m_context->server.on("GET",
        QStringLiteral("/financial/ACME/cash-flow"),
        Reply::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("No cash flow for ACME")));
}
