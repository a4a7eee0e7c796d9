/*
 * Checks the demo server's financial answers in two ways. The first four tests start a DemoFixture
 * and read the routes through the app's own services and tab cubits, as the screens read them. The
 * DemoFinancialData tests instead call the MarketData generators directly with the fixed time
 * `now`, so no server runs. The service tests compare record counts with `financialYears` and
 * check that every key a record type writes with toJson appears in the raw served record. The
 * generator tests check that statements add up, margins keep their scale, fund ratios are
 * cap-weighted, peer averages leave the company out, and a past year does not change as `now`
 * moves on.
 */
#include "app/features/company/company_details/tabs/blocs/company_dividends_cubit_v2.h"
#include "app/features/company/company_details/tabs/blocs/company_earnings_cubit_v2.h"
#include "app/services/api/api_exception.h"
#include "app/services/company/balance_sheet_service.h"
#include "app/services/company/cash_flow_service.h"
#include "app/services/company/company_service.h"
#include "app/services/company/competitor_selection_service_v2_simplified.h"
#include "app/services/company/financial_service.h"
#include "app/utils/crash_reporter.h"
#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/feedback/screen_status.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "tools/demo_fixture.h"
#include "tools/market_data/financial_data.h"
#include "tools/market_data/fiscal_years.h"
#include "tools/market_data/listings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace MarketData;

namespace
{
// Tuesday 2026-03-10, 15:00 UTC.
constexpr int64_t now = 1'773'154'800;

// Every key that the app's reader of the record knows is in the server's record.
template <typename Record> void expectEveryKeyServed(const Record &record, const Json &served, const char *kind)
{
    // The key list comes from the app's record written back out with toJson, so the check follows
    // whatever fields the record type has. Only the presence of each key is tested, not its value,
    // and a failure names the record kind and the missing key.
    const Json written = record.toJson();
    for (const auto &item : written.items())
        EXPECT_TRUE(served.contains(item.key())) << kind << " lacks " << item.key();
}

// Reads a number by key with at(), which looks the key up without adding it. The same helper
// serves ratio, statement and average records below.
double figure(const Json &record, const char *key)
{
    return record.at(key).get<double>();
}
} // namespace

// The app's services read every financial answer of the demo server, with a value for each figure.
TEST(DemoFinancialRoutes, AnswersReadAsRecords)
{
    // The fixture registers every route, listens on port 0 so the system picks a free loopback
    // port, and sets ORVANTIS_API_BASE_URL to that port for as long as `demo` lives.
    DemoFixture demo;
    ConsoleCapture console;
    // Cleared first so that the emptiness check further down sees only reports raised by this
    // test's reads.
    CrashReporter::instance().clearReports();
    FinancialService financial;
    const QString apple = QStringLiteral("AAPL");

    // The services ask for five years of the ten the server keeps.
    const auto sheets = awaitTask(BalanceSheetService().getHistoricalAnnual(apple));
    // Five rows come back, and the first row's year is above the fifth's, so the list runs newest
    // first.
    ASSERT_EQ(sheets.size(), 5u);
    EXPECT_GT(sheets[0].date->year(), sheets[4].date->year()) << "newest first";
    // The served sheet balances exactly, not within a tolerance.
    EXPECT_EQ(sheets[0].totalAssets, sheets[0].totalLiabilitiesAndEquity);
    // The limit argument is honoured: asking for 3 statements yields 3.
    const auto statements = awaitTask(financial.getIncomeStatements(apple, 3));
    ASSERT_EQ(statements.size(), 3u);
    EXPECT_GT(*statements[0].totalRevenue, 1e10);
    EXPECT_EQ(awaitTask(CashFlowService().getHistoricalAnnual(apple)).size(), 5u);
    const auto both = awaitTask(financial.getMetricsAndRatios(apple, 5, QStringLiteral("annual")));
    ASSERT_EQ(both.metrics.size(), 5u);
    ASSERT_EQ(both.ratios.size(), 5u);
    // Asking for 20 years still yields `financialYears` records of each kind, so the answer stops
    // at the years the server keeps.
    const auto all = awaitTask(financial.getStatementsAndRatios(apple, 20));
    EXPECT_EQ(all.incomeStatements.size(), financialYears);
    EXPECT_EQ(all.cashFlowStatements.size(), financialYears);
    EXPECT_EQ(all.ratios.size(), financialYears);
    EXPECT_TRUE(both.metrics[0].piotroskiFScore);
    EXPECT_EQ(awaitTask(financial.getEfficiencyMetrics(apple)).size(), 1u);
    // A quarterly request reads as an empty list rather than raising an error.
    EXPECT_TRUE(awaitTask(financial.getFinancialRatios(apple, { 5, QStringLiteral("quarter") })).empty());

    // The generators are called with the same `now` the server uses, standing for the raw answers.
    // Each generator returns nothing for an unlisted ticker (see ZZNEW in
    // AYearKeepsItsFiguresAsTimeGoesOn), so the `*` relies on the ticker being listed.
    const Json served = *balanceSheets("AAPL", 1, now);
    expectEveryKeyServed(sheets[0], served[0], "balance sheet");
    expectEveryKeyServed(statements[0], (*incomeStatements("AAPL", 1, now))[0], "income statement");
    // A default-constructed CashFlowStatement is used, so its key list is whatever toJson writes
    // for an empty record.
    expectEveryKeyServed(CashFlowStatement {}, (*cashFlowStatements("AAPL", 1, now))[0], "cash flow");
    expectEveryKeyServed(both.ratios[0], (*financialRatios("AAPL", 1, now))[0], "ratios");
    expectEveryKeyServed(both.metrics[0], (*keyMetrics("AAPL", 1, now))[0], "metrics");

    // Ratio averages must arrive for all three peer groups, and the sector's price-to-earnings
    // must be positive.
    const auto ratioAverages = awaitTask(financial.getCompanyAverageRatios(apple));
    ASSERT_TRUE(ratioAverages.market && ratioAverages.sector && ratioAverages.industry);
    EXPECT_GT(*ratioAverages.sector->priceToEarnings, 0.0);
    const auto metricAverages = awaitTask(financial.getCompanyAverageMetrics(apple, QStringLiteral("annual")));
    ASSERT_TRUE(metricAverages.industry);
    EXPECT_TRUE(metricAverages.industry->returnOnEquity);
    // No read above, including the average routes, may have raised a crash report.
    EXPECT_TRUE(CrashReporter::instance().reports().empty());

    // ZZNEW is not a listing, so the route fails and the service throws ApiException instead of
    // returning an empty list.
    EXPECT_THROW(awaitTask(financial.getBalanceSheets(QStringLiteral("ZZNEW"))), ApiException);
}

TEST(DemoFinancialRoutes, CompetitorsAreChosenFromTheDemoMarket)
{
    // Competitor selection reads the company record first and then chooses from the demo listings.
    DemoFixture demo;
    ConsoleCapture console;
    const auto apple = awaitTask(CompanyService::instance().getCompany(QStringLiteral("AAPL")));
    ASSERT_TRUE(apple);
    const auto chosen
        = awaitTask(CompetitorSelectionServiceV2Simplified().getCompetitorsWithFinancialData(*apple, false, true));
    // Exactly maxCompetitors are chosen; the first shares the Technology sector, and its ratios
    // span `financialYears`.
    ASSERT_EQ(chosen.size(), CompetitorSelectionServiceV2Simplified::maxCompetitors);
    EXPECT_EQ(chosen[0].company.sector, QStringLiteral("Technology"));
    EXPECT_EQ(chosen[0].ratios->size(), financialYears);
}

// The Earnings tab of a listed company has every section: returns against all three peer groups, the
// margins in per cent and the efficiency figures.
TEST(DemoFinancialRoutes, AppleFillsEveryEarningsSection)
{
    DemoFixture demo;
    ConsoleCapture console;
    // loadFinancialMetrics only starts the loads. awaitIdle waits for the cubit to settle before
    // any section is read.
    CompanyEarningsCubitV2 cubit;
    cubit.loadFinancialMetrics(QStringLiteral("AAPL"));
    awaitIdle(cubit);
    // Each return section must reach content and open its summary with the bold prefix. No figure
    // text may contain "0.00".
    for (const auto &section : { cubit.returnOnEquity(), cubit.returnOnAssets(), cubit.returnOnCapital() }) {
        EXPECT_EQ(section.status, int(ScreenStatus::Content)) << section.showMoreKey.toStdString();
        EXPECT_TRUE(section.summary.startsWith(QStringLiteral("<b>Summary: </b>")));
        EXPECT_FALSE(section.figures.contains(QStringLiteral("0.00")));
    }
    // The margin and efficiency rows must all have a value, none printed as "N/A".
    for (const auto &section : { cubit.profitMargins(), cubit.operationalEfficiency() }) {
        ASSERT_EQ(section.status, int(ScreenStatus::Content));
        for (const QVariant &row : section.rows)
            EXPECT_NE(row.toMap().value(QStringLiteral("value")), QStringLiteral("N/A"));
    }
    // comprehensiveMetrics holds margins in per cent. A gross margin of 0.45 as a fraction would
    // fail the lower bound of 20, while 45.0 passes both bounds.
    const double grossMargin = *cubit.state().comprehensiveMetrics[0].grossProfitMargin;
    EXPECT_GT(grossMargin, 20.0) << "a margin in per cent";
    EXPECT_LT(grossMargin, 100.0);
}

// A company that pays fills every section of the Dividends tab, against a real market figure; one that
// pays nothing says so.
TEST(DemoFinancialRoutes, DividendsTabOfAPayerAndOfACompanyThatPaysNothing)
{
    DemoFixture demo;
    ConsoleCapture console;
    // The payer ticker fills every section of the dividends cubit, and the non-payer at the end of
    // the test leaves them empty.
    CompanyDividendsAlternativeCubitV2 payer;
    payer.loadDividendData(QStringLiteral("KO"));
    awaitIdle(payer);
    // The payer keeps a full span of income statements.
    EXPECT_EQ(payer.state().incomeStatements.size(), qsizetype(financialYears));
    EXPECT_EQ(payer.stability().status, int(ScreenStatus::Content));
    const DividendYieldSection &yield = payer.dividendYield();
    // The yield chart has four points. Its last point must be above zero, so it carries a market
    // figure rather than an empty one.
    ASSERT_EQ(yield.chartData.size(), 4);
    EXPECT_GT(yield.chartData.last().toMap().value(QStringLiteral("value")).toDouble(), 0.0) << "a market figure";
    EXPECT_FALSE(yield.summary.isEmpty());
    // The payout chart has two points.
    EXPECT_EQ(payer.payout().chartData.size(), 2);
    const DividendSustainabilitySection &sustainability = payer.sustainability();
    for (const QVariant &row : sustainability.rows)
        EXPECT_NE(row.toMap().value(QStringLiteral("value")), QStringLiteral("N/A"));
    // The last sustainability row is the growth rate, printed with two decimals and coloured from
    // that printed value.
    EXPECT_EQ(sustainability.rows.last().toMap().value(QStringLiteral("value")), QStringLiteral("5.00%"))
        << "the demo dividend grows 5 % a year";
    EXPECT_EQ(
        sustainability.rows.last().toMap().value(QStringLiteral("valueColor")).value<QColor>(), ChartColors::green)
        << "coloured as its two decimals show it";
    // The sustainability history spans `financialYears` entries.
    EXPECT_EQ(sustainability.history.size(), qsizetype(financialYears));

    // The non-payer's payout section shows the no-data message, and its sustainability history is
    // empty.
    CompanyDividendsAlternativeCubitV2 abstainer;
    abstainer.loadDividendData(QStringLiteral("AMZN"));
    awaitIdle(abstainer);
    EXPECT_EQ(abstainer.payout().message, QStringLiteral("No dividend payout data available"));
    EXPECT_TRUE(abstainer.sustainability().history.isEmpty());
}

// Each index fund's ratios are its companies' ratios weighted by their market capitalisation, a record a
// year, newest first.
TEST(DemoFinancialData, IndexFundRatiosAreCapWeightedAverages)
{
    // Each fund gets a full span of ratio records under its own ticker. The dates are ISO strings,
    // so comparing them as text also compares them in time.
    for (const char *fund : { "SPY", "QQQ", "DIA", "IWM" }) {
        const Json records = *financialRatios(fund, financialYears, now);
        ASSERT_EQ(records.size(), financialYears) << fund;
        EXPECT_EQ(records[0].at("ticker"), fund);
        EXPECT_GT(records[0].at("date").get<std::string>(), records[1].at("date").get<std::string>()) << fund;
    }
    // The SPY yield is recomputed for its two newest years from the S&P 500 listings alone. Each
    // listing's market cap and dividend yield come from the same year index.
    const Json spy = *financialRatios("SPY", 2, now);
    for (size_t year = 0; year < 2; ++year) {
        double weighted = 0, caps = 0;
        for (const Listing &listing : listings()) {
            if (!listing.isSP500)
                continue;
            // Asking for year + 1 records is just enough to reach index `year` of both the fiscal
            // years and the ratios.
            const double cap = fiscalYears(listing, year + 1, now)[year].marketCap();
            weighted += cap * figure((*financialRatios(listing.ticker, year + 1, now))[year], "dividendYield");
            caps += cap;
        }
        // A weighted mean: caps of 3 and 1 with yields of 0.01 and 0.03 give (0.03 + 0.03) / 4 =
        // 0.015. The recomputed value must match the served one within 1e-4.
        EXPECT_NEAR(figure(spy[year], "dividendYield"), weighted / caps, 1e-4) << year;
    }
}

TEST(DemoFinancialData, RatioMarginsAreInPerCentAndTheirAveragesFollow)
{
    // Each pair names a ratio key (in per cent) and the income statement key for the same margin
    // (as a fraction).
    const char *const margins[][2] = { { "grossProfitMargin", "grossMargin" },
        { "operatingProfitMargin", "operatingMargin" },
        { "pretaxProfitMargin", "pretaxMargin" },
        { "netProfitMargin", "netMargin" },
        { "ebitdaMargin", "ebitdaMargin" } };
    for (const Listing &listing : listings()) {
        const Json ratios = (*financialRatios(listing.ticker, 1, now))[0];
        const Json income = (*incomeStatements(listing.ticker, 1, now))[0];
        // An income margin of 0.4321 must appear in the ratios as 43.21, within 0.01.
        for (const auto &[percent, fraction] : margins)
            EXPECT_NEAR(figure(ratios, percent), 100.0 * figure(income, fraction), 0.01) << listing.ticker << percent;
        // The other ratios stay fractions.
        EXPECT_NEAR(figure(ratios, "ebitMargin"), figure(income, "operatingMargin"), 1e-4) << listing.ticker;
        // A return on equity below 5 in absolute value fits a fraction. The same figure in per
        // cent would mostly exceed 5.
        EXPECT_LT(std::abs(figure(ratios, "returnOnEquity")), 5.0) << listing.ticker;
    }
    // The averages keep each ratio's scale: the sector gross margin average is above 1 (per cent),
    // and the return on equity average stays below 1 (a fraction).
    const Json averages = *averageRatios("AAPL", now);
    const double sectorGross = averages["sector"]["annual"]["grossProfitMargin"]["average"];
    EXPECT_GT(sectorGross, 1.0);
    const double sectorEquity = averages["sector"]["annual"]["returnOnEquity"]["average"];
    EXPECT_LT(std::abs(sectorEquity), 1.0);
}

TEST(DemoFinancialData, StatementsAddUpForEveryCompany)
{
    for (const Listing &listing : listings()) {
        // All three statement kinds are read for the same span, and index i is taken as the same
        // fiscal year in each.
        const Json sheets = *balanceSheets(listing.ticker, financialYears, now);
        const Json incomes = *incomeStatements(listing.ticker, financialYears, now);
        const Json flows = *cashFlowStatements(listing.ticker, financialYears, now);
        ASSERT_EQ(sheets.size(), financialYears);
        for (size_t i = 0; i < financialYears; ++i) {
            const Json &b = sheets[i], &s = incomes[i], &c = flows[i];
            // The ticker and fiscal year are added to each failure message.
            const std::string where = listing.ticker + " " + b.at("fiscalYear").get<std::string>();
            // Each part is rounded to whole dollars on its own, so sums may be a few dollars off.
            EXPECT_NEAR(
                figure(b, "totalCurrentAssets") + figure(b, "totalNonCurrentAssets"), figure(b, "totalAssets"), 2)
                << where;
            EXPECT_NEAR(figure(b, "totalLiabilities") + figure(b, "totalEquity"), figure(b, "totalAssets"), 2) << where;
            EXPECT_NEAR(figure(b, "totalCurrentLiabilities") + figure(b, "totalNonCurrentLiabilities"),
                figure(b, "totalLiabilities"),
                2)
                << where;
            // The "other" lines and equity must all be positive for every listing and year.
            for (const char *part : { "otherCurrentAssets",
                     "otherNonCurrentAssets",
                     "otherCurrentLiabilities",
                     "otherNonCurrentLiabilities",
                     "totalEquity" })
                EXPECT_GT(figure(b, part), 0) << where << " " << part;
            // Gross profit and net income each follow from their two parts, within a dollar.
            EXPECT_NEAR(figure(s, "totalRevenue") - figure(s, "costOfRevenue"), figure(s, "grossProfit"), 1) << where;
            EXPECT_NEAR(figure(s, "incomeBeforeTax") - figure(s, "incomeTaxExpense"), figure(s, "netIncome"), 1)
                << where;
            // Four cash flows sum to the change in cash. With more rounded parts the tolerance
            // grows to 4, against 2 for two-part sums.
            EXPECT_NEAR(figure(c, "netCashFromOperating") + figure(c, "netCashFromInvesting")
                    + figure(c, "netCashFromFinancing") + figure(c, "effectOfForexChanges"),
                figure(c, "netChangeInCash"),
                4)
                << where;
            // The statements link exactly: end cash equals the sheet's cash, and both net incomes
            // agree.
            EXPECT_EQ(figure(c, "cashAtEnd"), figure(b, "cashAndCashEquivalents")) << where;
            EXPECT_EQ(figure(c, "netIncome"), figure(s, "netIncome")) << where;
        }
    }
}

TEST(DemoFinancialData, AYearKeepsItsFiguresAsTimeGoesOn)
{
    const Json thisYear = *financialRatios("MSFT", financialYears, now);
    // 365 × 86,400 seconds moves `now` forward one year.
    const Json nextYear = *financialRatios("MSFT", financialYears, now + 365 * 86'400);
    EXPECT_EQ(thisYear[0].at("date"), "2025-12-31T00:00:00.000Z");
    EXPECT_EQ(nextYear[0].at("date"), "2026-12-31T00:00:00.000Z");
    // The former newest record becomes the second one, unchanged field for field, so a year's
    // figures do not drift.
    EXPECT_EQ(thisYear[0], nextYear[1]);
    EXPECT_EQ((*keyMetrics("MSFT", 2, now)).size(), 2u);
    // An unlisted ticker gives an empty result rather than records.
    EXPECT_FALSE(balanceSheets("ZZNEW", 5, now));
}

TEST(DemoFinancialData, AveragesCoverTheirPeerGroups)
{
    // The peer groups of the KO record, counted from the listings so the expected sizes follow any
    // change to them.
    const Json averages = *averageRatios("KO", now);
    size_t defensive = 0, beverages = 0;
    // Starting at ±infinity lets the first listing set both extremes of net profit margin.
    double lowest = INFINITY, highest = -INFINITY;
    for (const Listing &listing : listings()) {
        // These counts include the company itself, so one is taken off below.
        defensive += listing.sector == "Consumer Defensive";
        beverages += listing.industry == "Beverages - Non-Alcoholic";
        const double margin = figure((*financialRatios(listing.ticker, 1, now))[0], "netProfitMargin");
        lowest = std::min(lowest, margin);
        highest = std::max(highest, margin);
    }
    // KO's peers: every group but KO itself.
    EXPECT_EQ(averages["market"]["companyCount"], listings().size() - 1);
    // Each group's count excludes the company. For example, 5 Consumer Defensive listings give a
    // sector count of 4.
    EXPECT_EQ(averages["sector"]["annual"]["netProfitMargin"]["count"], defensive - 1);
    EXPECT_EQ(averages["industry"]["name"], "Beverages - Non-Alcoholic");
    EXPECT_EQ(averages["industry"]["annual"]["priceToEarnings"]["count"], beverages - 1);
    // The market average must lie strictly between the lowest and highest margins of all listings.
    const double marketMargin = averages["market"]["annual"]["netProfitMargin"]["average"];
    EXPECT_GT(marketMargin, lowest);
    EXPECT_LT(marketMargin, highest);
    // Metric averages also carry return on invested capital for the sector.
    EXPECT_TRUE((*averageMetrics("KO", now))["sector"]["annual"].contains("returnOnInvestedCapital"));
}
