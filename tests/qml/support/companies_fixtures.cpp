/*
 * Serves the companies screen for QML view tests. start makes a fresh signed-in ApiTestContext and
 * registers the company list, the user profile and the add and watchlist replies. refuseAdding and
 * failProfile replace two of those replies afterwards. requestCount and lastBody read back what
 * the views sent; every method except the constructor and destructor needs start first.
 */
#include "companies_fixtures.h"

#include "support/api_test_context.h"

using Reply = TestServer::Reply;

CompaniesFixtures::CompaniesFixtures(QObject *parent)
    : QObject(parent)
{
}

CompaniesFixtures::~CompaniesFixtures() = default;

void CompaniesFixtures::start()
{
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<ApiTestContext>();
    m_context->setToken(QStringLiteral("t-1")); // signed in, so the router opens the company pages
    TestServer &server = m_context->server;
    Json companies = Json::array();
    // The list comes in the order TSLA, AAPL, NVDA, MSFT, and each company is named after its
    // ticker, for example "TSLA Inc.".
    for (const char *ticker : { "TSLA", "AAPL", "NVDA", "MSFT" })
        companies.push_back({ { "ticker", ticker }, { "name", std::string(ticker) + " Inc." } });
    server.on("GET", QStringLiteral("/companies"), Reply::data(companies));
    // MSFT is in the profile's watchlist, and it is the only ticker whose removal is served below.
    server.on("GET", QStringLiteral("/users/profile"), Reply::data({ { "id", "u1" }, { "watchlist", { "MSFT" } } }));
    server.on("POST", QStringLiteral("/companies"), Reply::data({ { "ticker", "ZZZ" }, { "status", "pending" } }));
    // Adding and removing both answer with an empty watchlist, whatever ticker was sent.
    server.on("POST", QStringLiteral("/users/me/watchlist"), Reply::data({ { "watchlist", Json::array() } }));
    server.on("DELETE", QStringLiteral("/users/me/watchlist/MSFT"), Reply::data({ { "watchlist", Json::array() } }));
}

void CompaniesFixtures::refuseAdding()
{
    m_context->server.on("POST", QStringLiteral("/companies"), Reply::error(400, "VALIDATION_ERROR", "Unknown ticker"));
}

void CompaniesFixtures::failProfile()
{
    m_context->server.on("GET", QStringLiteral("/users/profile"), Reply::error(500, "INTERNAL", "Database unavailable"));
}

int CompaniesFixtures::requestCount(const QString &method, const QString &path) const
{
    // Converts the method to UTF-8 bytes to match the server's recorded requests.
    return int(m_context->server.requests(method.toUtf8(), path).size());
}

QString CompaniesFixtures::lastBody(const QString &method, const QString &path) const
{
    const auto requests = m_context->server.requests(method.toUtf8(), path);
    // Only the last request's body is returned, decoded as UTF-8; the result is an empty string
    // when no request was sent.
    return requests.isEmpty() ? QString() : QString::fromUtf8(requests.last().body);
}
