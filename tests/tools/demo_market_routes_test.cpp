/*
 * Reads the demo server's company and market routes through CompanyService, MarketService,
 * MarketDataService and ShareholderReturnsService, and checks counts and key fields. The first
 * test also covers ZZNEW, an unlisted ticker: adding it reports success, yet later lookups return
 * nothing or throw ApiException. The second test sets ORVANTIS_DEMO_MARKET in nested scopes to
 * drive isMarketOpen both ways, and reads candles over a fixed window.
 */
#include "app/services/api/api_exception.h"
#include "app/services/company/company_service.h"
#include "app/services/market/market_data_service.h"
#include "app/services/market/market_service.h"
#include "app/services/market/shareholder_returns_service.h"
#include "app/utils/crash_reporter.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/scoped_environment_variable.h"
#include "tools/demo_fixture.h"

#include <gtest/gtest.h>

// The app's own services read every company and market answer of the demo server.
TEST(DemoMarketRoutes, CompanyAnswersReadAsRecords)
{
    DemoFixture demo;
    ConsoleCapture console;
    CrashReporter::instance().clearReports();
    CompanyService &companies = CompanyService::instance();
    const QString apple = QStringLiteral("AAPL");

    EXPECT_GE(awaitTask(companies.getAllCompanies()).size(), 30u);
    const auto found = awaitTask(companies.searchCompanies(QStringLiteral("apple")));
    ASSERT_EQ(found.size(), 1u);
    // A single match for the search, with its formatted market cap ending in B.
    EXPECT_EQ(found[0].formattedMarketCap()->back(), u'B');
    const auto company = awaitTask(companies.getCompany(apple));
    ASSERT_TRUE(company);
    EXPECT_EQ(company->ceo, "Tim Cook");
    EXPECT_EQ(awaitTask(companies.getExtendedCompanyDataWithMetadata(apple)).name, "Apple Inc.");
    EXPECT_FALSE(awaitTask(companies.getCompanyPeers(apple)).empty());
    const auto competitors = awaitTask(companies.getTopCompetitors(apple, 10));
    ASSERT_EQ(competitors.size(), 10u);
    EXPECT_EQ(competitors[0].sector, "Technology");
    EXPECT_EQ(awaitTask(companies.getExecutives(apple)).size(), 4u);
    EXPECT_GT(awaitTask(companies.getExecutiveCompensation(apple))[0].totalCompensation, BigInt(1'000'000));
    EXPECT_EQ(awaitTask(companies.getEmployeeCount(apple)).size(), 5u);
    // The add request succeeds, but the company record still comes back empty afterwards.
    EXPECT_TRUE(awaitTask(companies.tryToAddCompany(QStringLiteral("ZZNEW"))));
    EXPECT_TRUE(CrashReporter::instance().reports().empty());

    EXPECT_FALSE(awaitTask(companies.getCompany(QStringLiteral("ZZNEW"))));
    // Where the lookup returns nothing, the extended-data call throws instead.
    EXPECT_THROW(awaitTask(companies.getExtendedCompanyDataWithMetadata(QStringLiteral("ZZNEW"))), ApiException);
}

TEST(DemoMarketRoutes, MarketAnswersReadAsRecords)
{
    DemoFixture demo;
    ConsoleCapture console;
    MarketService market;
    const QString apple = QStringLiteral("AAPL");

    const auto quote = awaitTask(market.getQuote(apple));
    ASSERT_TRUE(quote);
    EXPECT_TRUE(quote->at("price").is_number());
    const auto year = awaitTask(market.getCandles(apple));
    // "1y" is 366 days back: 52 weeks and three days, so up to 263 weekdays.
    EXPECT_GE(year.size(), 250u);
    EXPECT_LE(year.size(), 263u);
    // The newest candle's close and the quote agree exactly.
    EXPECT_EQ(year.back().close, quote->at("price").get<double>());
    EXPECT_GE(awaitTask(market.getMarketCandles()).size(), 250u);
    EXPECT_EQ(awaitTask(market.getMarketIndices()).size(), 4u);
    const Json breadth = awaitTask(market.getMarketBreadth());
    EXPECT_GT(breadth["advances"].get<int>() + breadth["declines"].get<int>(), 0);
    const Json indicators = awaitTask(market.getTechnicalIndicators());
    // The indicators answer holds ten lists.
    EXPECT_EQ(indicators.size(), 10u);
    EXPECT_FALSE(indicators["overbought"].empty());
    EXPECT_GE(awaitTask(market.getSectorPerformance()).size(), 8u);
    EXPECT_FALSE(awaitTask(market.getMarketMovers())["mostActive"].empty());
    {
        // Each variable is restored when its block ends, so the second block sees only "closed".
        const ScopedEnvironmentVariable open("ORVANTIS_DEMO_MARKET", "open");
        EXPECT_TRUE(awaitTask(market.isMarketOpen()));
    }
    {
        const ScopedEnvironmentVariable closed("ORVANTIS_DEMO_MARKET", "closed");
        EXPECT_FALSE(awaitTask(market.isMarketOpen()));
    }

    MarketDataService marketData;
    const DateTime end = DateTime::utc(2025, 6, 30), start = DateTime::utc(2025, 6, 2);
    const auto june = awaitTask(marketData.getCandles(apple, start, end));
    // Both ends of the window are included and are weekdays: four full weeks give 20 candles, and
    // the final Monday adds one, for 21.
    ASSERT_EQ(june.size(), 21u);
    EXPECT_EQ(june.front().date, DateTime::utc(2025, 6, 2));
    EXPECT_EQ(june.back().date, DateTime::utc(2025, 6, 30));
    const auto earnings = awaitTask(marketData.getEarnings(apple));
    // Nine earnings rows; the first lacks an actual EPS while the second has one.
    ASSERT_EQ(earnings.size(), 9u);
    EXPECT_FALSE(earnings[0].actualEPS);
    EXPECT_TRUE(earnings[1].actualEPS);

    const Json returns = awaitTask(ShareholderReturnsService().getShareholderReturns(apple));
    // Seven return periods for both the company and the market.
    EXPECT_EQ(returns["returns"].size(), 7u);
    EXPECT_EQ(returns["marketReturns"].size(), 7u);
}
