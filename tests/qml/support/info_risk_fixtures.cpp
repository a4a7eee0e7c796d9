/*
 * Serves the Info and Risk & Quality tabs for view tests and records which addresses the app asked
 * to open. While an instance lives, it is the desktop handler for http, https and mailto, so
 * openUrl collects those addresses instead of passing them on. startInfo clears that list.
 * startRisk and startInfo each replace the context and register their own routes.
 */
#include "info_risk_fixtures.h"

#include "app/core/clock.h"
#include "support/api_test_context.h"

#include <QDesktopServices>
#include <chrono>

using Reply = TestServer::Reply;

namespace
{
const char *const schemes[] = { "http", "https", "mailto" };

Json infoRiskFixturesMetricsList(int count)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back({ { "id", "km_" + std::to_string(i) },
            { "financialStatementId", "fs_" + std::to_string(i) },
            { "altmanZScore", 3.5 - i },
            { "piotroskiFScore", 8 - i } });
    return list;
}
} // namespace

InfoRiskFixtures::InfoRiskFixtures(QObject *parent)
    : QObject(parent)
{
    // setUrlHandler calls the slot by its name, so openUrl must stay a slot with that name and a
    // QUrl argument.
    for (const char *scheme : schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
}

InfoRiskFixtures::~InfoRiskFixtures()
{
    // Removes the handlers so that the desktop services no longer point at this object once it is
    // gone.
    for (const char *scheme : schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void InfoRiskFixtures::openUrl(const QUrl &url)
{
    // Stored as text, in the order the app opened them.
    m_opened.append(url.toString());
}

void InfoRiskFixtures::startRisk(int wait, int metricsRecords, bool failing)
{
    const auto after = std::chrono::milliseconds(wait);
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<ApiTestContext>();
    TestServer &server = m_context->server;
    server.on("GET",
        QStringLiteral("/financial/ACME/key-metrics"),
        Reply::data(infoRiskFixturesMetricsList(metricsRecords)).after(after));
    // With failing set, the ratios answer a 404 after the same delay.
    server.on("GET",
        QStringLiteral("/financial/ACME/ratios"),
        failing
            ? Reply::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("No ratios for ACME")).after(after)
            : Reply::data(
                Json::array({ { { "id", "fr_1" }, { "financialStatementId", "fs_1" }, { "interestCoverage", 4.2 } } }))
                  .after(after));
    server.on("GET", QStringLiteral("/market/ACME/candles"), Reply::data(Json::array()).after(after));
    server.on("GET", QStringLiteral("/averages/company/ACME/key-metrics"), Reply::data(Json::object()).after(after));
    server.on("GET",
        QStringLiteral("/companies/ACME/competitors"),
        failing ? Reply::error(500, QStringLiteral("SERVER"), QStringLiteral("Down"))
                : Reply::data(Json::array()).after(after));
}

void InfoRiskFixtures::startInfo()
{
    m_opened.clear();
    // As in startRisk, the old context is destroyed before the new one is made.
    m_context.reset();
    m_context = std::make_unique<ApiTestContext>();
    TestServer &server = m_context->server;
    server.on("GET", QStringLiteral("/companies/ACME/employees"), Reply::data(Json::array()));
    server.on("GET", QStringLiteral("/companies/ACME/executives"), Reply::data(Json::array()));
    server.on("GET",
        QStringLiteral("/financial/ACME/shareholder-returns"),
        Reply::data({ { "returns", Json::array({ { { "period", "1 Year" }, { "totalReturn", 8.5 } } }) } }));
    server.on("GET", QStringLiteral("/financial/ACME/key-metrics"), Reply::data(infoRiskFixturesMetricsList(1)));
}

CompanyValue InfoRiskFixtures::company(const QString &website) const
{
    Company company(QStringLiteral("ACME"), Clock::now(), Clock::now(), QStringLiteral("ACME"), QStringLiteral("Acme"));
    company.country = QStringLiteral("US");
    company.website = website;
    // Wrapped in a shared pointer to a const Company, which is the form CompanyValue takes.
    return CompanyValue(std::make_shared<const Company>(std::move(company)));
}
