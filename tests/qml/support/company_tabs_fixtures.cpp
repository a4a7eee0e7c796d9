/*
 * Serves the company tabs for QML view tests and reads back analytics events and crash reports.
 * start resets the assets and liquidity builders, replaces the context and event recorder, and
 * clears the crash reports. It then registers AAPL's balance sheets, key metrics, ratios, averages
 * and competitors. The fail methods swap a section's builder for one that throws, and
 * withoutRatios replaces AAPL's ratio reply. crashReportCount reads the process-wide
 * CrashReporter, which start has emptied.
 */
#include "company_tabs_fixtures.h"

#include "app/features/company/company_details/tabs/widgets/balance_sheet_tab_sections.h"
#include "app/utils/crash_reporter.h"
#include "features/company/company_details/balance_sheet_fixtures.h"
#include "support/api_test_context.h"
#include "support/tracked_events.h"

using Reply = TestServer::Reply;
using BalanceSheetFixtures::sheetJson;

CompanyTabsFixtures::CompanyTabsFixtures(QObject *parent)
    : QObject(parent)
{
}

CompanyTabsFixtures::~CompanyTabsFixtures() = default;

void CompanyTabsFixtures::start()
{
    // Empty builders clear throwing ones left by the fail methods in an earlier test; these names
    // must match the ones failAssetsSection and failLiquiditySection use.
    for (const char *section : { "assets", "liquidity" })
        BalanceSheetTabSections::setBuilderForTesting(QLatin1String(section), {});
    m_events.reset();
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<ApiTestContext>();
    m_events = std::make_unique<TrackedEvents>();
    // The reporter is a process-wide instance, so without this step crashReportCount would also
    // count reports from earlier tests.
    CrashReporter::instance().clearReports();
    m_context->setToken(QStringLiteral("t-1"));
    TestServer &server = m_context->server;
    // Only the 2024 sheet is complete; the 2023 and 2022 sheets carry just short-term debt,
    // long-term debt and equity.
    server.on("GET",
        QStringLiteral("/financial/AAPL/balance-sheet"),
        Reply::data(Json::array({ sheetJson(2024,
                                      { { "totalCurrentAssets", 152.9e9 },
                                          { "totalCurrentLiabilities", 176.4e9 },
                                          { "totalNonCurrentAssets", 211.9e9 },
                                          { "totalNonCurrentLiabilities", 131.6e9 },
                                          { "cashAndShortTermInvestments", 65.2e9 },
                                          { "netReceivables", 66.2e9 },
                                          { "inventory", 7.3e9 },
                                          { "propertyPlantEquipmentNet", 45.7e9 },
                                          { "shortTermDebt", 20.9e9 },
                                          { "longTermDebt", 85.8e9 },
                                          { "totalEquity", 57.0e9 },
                                          { "accountsPayable", 68.9e9 } }),
            sheetJson(2023, { { "shortTermDebt", 15.8e9 }, { "longTermDebt", 95.3e9 }, { "totalEquity", 62.1e9 } }),
            sheetJson(
                2022, { { "shortTermDebt", 21.1e9 }, { "longTermDebt", 98.9e9 }, { "totalEquity", 50.7e9 } }) })));
    // ZZZZ's balance sheet answers with a 404 error whose code is NOT_FOUND.
    server.on("GET", QStringLiteral("/financial/ZZZZ/balance-sheet"), Reply::error(404, "NOT_FOUND", "Unknown ticker"));
    // The key metrics hold only identifiers, linked to the same statement id "fs-2024" as the
    // ratios below.
    server.on("GET",
        QStringLiteral("/financial/AAPL/key-metrics"),
        Reply::data(Json::array({ { { "id", "m1" }, { "financialStatementId", "fs-2024" } } })));
    // The ratios agree with the 2024 sheet. The current ratio is 152.9e9 / 176.4e9 ≈ 0.87, and
    // debt to equity is (20.9e9 + 85.8e9) / 57.0e9 = 106.7e9 / 57.0e9 ≈ 1.87.
    server.on("GET",
        QStringLiteral("/financial/AAPL/ratios"),
        Reply::data(Json::array({ { { "id", "r1" },
            { "financialStatementId", "fs-2024" },
            { "currentRatio", 0.87 },
            { "debtToEquity", 1.87 } } })));
    // The market and industry averages differ only in price to earnings: 24.1 against 28.3.
    server.on("GET",
        QStringLiteral("/averages/company/AAPL/financial-ratios"),
        Reply::data(
            { { "market", { { "priceToEarnings", 24.1 } } }, { "industry", { { "priceToEarnings", 28.3 } } } }));
    // Two competitors, with market caps of 3.1e12 and 2.2e12.
    server.on("GET",
        QStringLiteral("/companies/AAPL/competitors"),
        Reply::data(Json::array({ { { "ticker", "MSFT" }, { "name", "Microsoft" }, { "marketCap", 3.1e12 } },
            { { "ticker", "GOOGL" }, { "name", "Alphabet" }, { "marketCap", 2.2e12 } } })));
    // Each competitor gets its own ratio list with a current ratio of 1.2, so every company in a
    // comparison has a value.
    for (const char *ticker : { "MSFT", "GOOGL" })
        server.on("GET",
            QStringLiteral("/financial/%1/ratios").arg(QLatin1String(ticker)),
            Reply::data(
                Json::array({ { { "id", "c1" }, { "financialStatementId", "fs-c1" }, { "currentRatio", 1.2 } } })));
}

void CompanyTabsFixtures::failAssetsSection()
{
    // The throwing builder stays in place until the next start replaces it with an empty one.
    BalanceSheetTabSections::setBuilderForTesting(QStringLiteral("assets"),
        [](const CompanyDetailTabBalanceSheetState &, const BalanceSheetRatioInputs &) -> QVariantMap {
            throw std::runtime_error("the pie is broken");
        });
}

void CompanyTabsFixtures::failLiquiditySection()
{
    // Same as the assets section, but for "liquidity"; the message lets a test tell the two
    // failures apart.
    BalanceSheetTabSections::setBuilderForTesting(QStringLiteral("liquidity"),
        [](const CompanyDetailTabBalanceSheetState &, const BalanceSheetRatioInputs &) -> QVariantMap {
            throw std::runtime_error("the cards are broken");
        });
}

void CompanyTabsFixtures::withoutRatios()
{
    // An empty array is still a successful reply, just with no ratios, unlike ZZZZ's error.
    m_context->server.on("GET", QStringLiteral("/financial/AAPL/ratios"), Reply::data(Json::array()));
}

int CompanyTabsFixtures::requestCount(const QString &path) const
{
    // Only GET requests to the path are counted.
    return int(m_context->server.requests("GET", path).size());
}

QVariantList CompanyTabsFixtures::trackedEvents() const
{
    QVariantList events;
    for (const auto &[event, properties] : m_events->all())
        events.append(QVariantMap { { QStringLiteral("event"), event }, { QStringLiteral("properties"), properties } });
    return events;
}

int CompanyTabsFixtures::crashReportCount() const
{
    // Counts the reports gathered since start cleared them.
    return int(CrashReporter::instance().reports().size());
}
