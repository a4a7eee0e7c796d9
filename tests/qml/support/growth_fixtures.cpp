/*
 * Scripts the Growth tab's server from generated lists and provides a holder whose EPS forecast
 * always throws. start replaces the context and then registers several answers: analyst coverage
 * sized by its arguments, seven yearly estimates, five statement records served for both the
 * income statement and the balance sheet, one key-metrics record, and empty competitors and
 * candles.
 */
#include "growth_fixtures.h"

#include "app/core/errors.h"
#include "support/api_test_context.h"

using Reply = TestServer::Reply;

namespace
{
Json coverage(int count, bool withTargets)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i) {
        // Entry i is published i days after 2024-03-04. With three entries the dates are 03-04,
        // 03-05 and 03-06, with price targets of 150, 155 and 160 when targets are on.
        const QString day = QDate(2024, 3, 4).addDays(i).toString(Qt::ISODate);
        Json entry { { "id", "cov_" + std::to_string(i) },
            { "ticker", "ACME" },
            { "publishDate", day.toStdString() },
            { "analystName", "Analyst " + std::to_string(i + 1) },
            { "rating", "buy" } };
        // The first entry has no analystFirm key at all.
        if (i > 0)
            entry["analystFirm"] = "Firm " + std::to_string(i + 1);
        if (withTargets)
            entry["priceTarget"] = 150 + 5 * i;
        list.push_back(entry);
    }
    return list;
}

Json estimates()
{
    Json list = Json::array();
    // Covers fiscal years 2023 to 2029. For 2025 the revenue is 5e9, the net income 5e8 and the
    // EPS 1.4, with a range of 1.2 to 1.6.
    for (int year = 2023; year <= 2029; ++year)
        list.push_back({ { "id", "est_" + std::to_string(year) },
            { "ticker", "ACME" },
            { "reportDate", std::to_string(year) + "-09-30" },
            { "fiscalPeriod", "FY" },
            { "fiscalYear", year },
            { "revenueEstimated", 1e9 * (year - 2020) },
            { "netIncomeEstimated", 1e8 * (year - 2020) },
            { "epsEstimated", 1.0 + 0.2 * (year - 2023) },
            { "epsHigh", 1.2 + 0.2 * (year - 2023) },
            { "epsLow", 0.8 + 0.2 * (year - 2023) } });
    return list;
}

Json statements()
{
    Json list = Json::array();
    // Five records by index: revenue falls by 100 from 1000 to 600 and net income falls from 100
    // to 60, while assets and liabilities stay at 5000 and 3000.
    for (int i = 0; i < 5; ++i)
        list.push_back({ { "id", "is" + std::to_string(i) },
            { "financialStatementId", "fs" + std::to_string(i) },
            { "totalRevenue", 1000 - 100 * i },
            { "netIncome", 100 - 10 * i },
            { "ebitda", 200 - 15 * i },
            { "eps", 2.0 - 0.2 * i },
            { "totalAssets", 5000 },
            { "totalLiabilities", 3000 } });
    return list;
}
} // namespace

GrowthFixtures::GrowthFixtures(QObject *parent)
    : QObject(parent)
{
}

GrowthFixtures::~GrowthFixtures() = default;

void GrowthFixtures::start(int coverageCount, bool withTargets)
{
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<ApiTestContext>();
    TestServer &server = m_context->server;
    server.on(
        "GET", QStringLiteral("/analysis/ACME/analyst-coverage"), Reply::data(coverage(coverageCount, withTargets)));
    server.on("GET", QStringLiteral("/financial/ACME/analyst-estimates"), Reply::data(estimates()));
    server.on("GET", QStringLiteral("/financial/ACME/income-statement"), Reply::data(statements()));
    // The same list answers the balance sheet, so each record carries both income and balance
    // fields.
    server.on("GET", QStringLiteral("/financial/ACME/balance-sheet"), Reply::data(statements()));
    // A single record, linked through fs0 to the first statement.
    server.on("GET",
        QStringLiteral("/financial/ACME/key-metrics"),
        Reply::data(Json::array({ { { "id", "km" }, { "financialStatementId", "fs0" }, { "revenuePerShare", 25 } } })));
    server.on("GET", QStringLiteral("/companies/ACME/competitors"), Reply::data(Json::array()));
    server.on("GET", QStringLiteral("/market/ACME/candles"), Reply::data(Json::array()));
}

GrowthSection BrokenEpsGrowthCubit::buildEpsForecast(const CompanyGrowthState &) const
{
    // Throws for any state, so the EPS section never builds.
    throw StateError("no EPS figures");
}
