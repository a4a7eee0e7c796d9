/*
 * Serves the Cash Flow tab's requests for QML view tests. start resets the activities builder,
 * replaces the test context with a signed-in one and registers one reply per ticker. Those replies
 * are built from a shared set of outflow figures. failActivitiesSection swaps in a builder that
 * throws. requestCount counts only the tab's own query to a ticker's path.
 */
#include "cash_flow_fixtures.h"

#include "app/features/company/company_details/tabs/widgets/cash_flow_tab_sections.h"
#include "support/api_test_context.h"

#include <algorithm>
#include <stdexcept>

using Reply = TestServer::Reply;

namespace
{
QString path(const QString &ticker)
{
    // For "AAPL" this gives "/financial/AAPL/cash-flow".
    return QStringLiteral("/financial/%1/cash-flow").arg(ticker);
}

// Marks a set of figures as one year's statement: for 2024 it adds id "cf_2024",
// financialStatementId "fs_2024" and date "2024-12-31T00:00:00.000Z".
Json year(int year, Json figures)
{
    figures["id"] = "cf_" + std::to_string(year);
    figures["financialStatementId"] = "fs_" + std::to_string(year);
    figures["date"] = std::to_string(year) + "-12-31T00:00:00.000Z";
    return figures;
}
} // namespace

CashFlowFixtures::CashFlowFixtures(QObject *parent)
    : QObject(parent)
{
}

CashFlowFixtures::~CashFlowFixtures() = default;

void CashFlowFixtures::start()
{
    // Passing an empty builder clears a throwing one left by failActivitiesSection in an earlier
    // test.
    CashFlowTabSections::setBuilderForTesting(QStringLiteral("activities"), {});
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<ApiTestContext>();
    // Signed in, so the router lets "Ask AI" open the chat.
    m_context->setToken(QStringLiteral("t-1"));
    TestServer &server = m_context->server;
    const Json outflows = { { "netIncome", 9e9 },
        { "netCashFromOperating", -2e9 },
        { "capitalExpenditures", -1e9 },
        { "dividendsPaid", -0.5e9 },
        { "freeCashFlow", -3e9 },
        { "netCashFromInvesting", -1e9 },
        { "netCashFromFinancing", -0.5e9 } };
    // AAPL starts from the outflow figures and overrides some of them, so keys it leaves alone
    // keep their outflow values, such as capitalExpenditures -1e9 and dividendsPaid -0.5e9.
    Json apple = outflows;
    apple.update({ { "netCashFromOperating", 118e9 },
        { "freeCashFlow", 108e9 },
        { "shareRepurchases", -94e9 },
        { "debtIssuance", 5e9 },
        { "saleOfInvestments", 45e9 },
        { "netCashFromFinancing", -110e9 } });
    // All three years carry the same figures, newest year first.
    const Json history = Json::array({ year(2025, apple), year(2024, apple), year(2023, apple) });
    server.on("GET", path("AAPL"), Reply::data(history));
    // The same history as AAPL, held back by 1500 ms.
    server.on("GET", path("SLOW"), Reply::data(history).after(std::chrono::milliseconds(1500)));
    server.on("GET", path("USES"), Reply::data(Json::array({ year(2025, outflows) })));
    // NONE's only statement has a free cash flow and no other amount.
    server.on("GET", path("NONE"), Reply::data(Json::array({ year(2025, { { "freeCashFlow", 1e9 } }) })));
    server.on("GET", path("ZZZZ"), Reply::error(404, "NOT_FOUND", "Unknown ticker"));
}

void CashFlowFixtures::failActivitiesSection()
{
    CashFlowTabSections::setBuilderForTesting(QStringLiteral("activities"),
        [](const CompanyDetailTabCashFlowState &) -> QVariantMap { throw std::runtime_error("the bars are broken"); });
}

int CashFlowFixtures::requestCount(const QString &ticker) const
{
    const auto requests = m_context->server.requests("GET", path(ticker));
    // Requests with any other query, such as the details screen's read of the same path, are not
    // counted. The query must match this string exactly, in this key order.
    return int(std::count_if(requests.begin(), requests.end(), [](const TestServer::Request &request) {
        return request.query == QLatin1String("limit=5&period=annual");
    }));
}
