/*
 * Tests the market-data tool that serves the demo market: the civil-day calendar, deterministic
 * daily bars per ticker, and the JSON payloads built from them. Each payload is read back through
 * the app's own model parsers (Company, Executive, Earnings, Candle and others), so the tool and
 * the models are checked against each other. Every payload takes the fixed marketDataNow, which
 * keeps the expected values stable across runs. Unknown tickers give an empty optional or a
 * false-valued result. A fund listed in the quotes but without a company listing gives an empty
 * array.
 */
#include "app/models/company/company.h"
#include "app/models/company/employee_count.h"
#include "app/models/company/executive.h"
#include "app/models/company/executive_compensation.h"
#include "app/models/market/candle.h"
#include "app/models/market/earnings.h"
#include "tools/market_data/listings.h"
#include "tools/market_data/market_data.h"
#include "tools/market_data/price_history.h"

#include <gtest/gtest.h>

using namespace MarketData;

namespace
{
// Tuesday 2026-03-10, 15:00 UTC (10:00 in New York).
constexpr int64_t marketDataNow = 1'773'154'800;

// Wraps daysFromCivil, which counts days from 1970-01-01 as day 0.
int64_t day(int y, int m, int d)
{
    return daysFromCivil({ y, m, d });
}
} // namespace

TEST(MarketDataCalendar, CivilDaysAndWeekdays)
{
    EXPECT_EQ(day(1970, 1, 1), 0);
    // 2024-03-05 is 19787 days after the epoch.
    EXPECT_EQ(day(2024, 3, 5), 19787);
    EXPECT_EQ(isoDate(day(2024, 2, 29)), "2024-02-29");
    EXPECT_EQ(weekday(day(2024, 3, 5)), 2); // a Tuesday
    // 2024-03-10 is the Sunday after Tuesday the 5th, so the last trading day on or before it is
    // Friday the 8th.
    EXPECT_EQ(lastTradingDayOnOrBefore(day(2024, 3, 10)), day(2024, 3, 8));
    // Integer division of the seconds by 86400 gives the day number, here 2026-03-10.
    EXPECT_EQ(isoDate(marketDataNow / 86'400), "2026-03-10");
}

TEST(MarketDataHistory, ADayKeepsItsBarWhateverTheLastDay)
{
    const auto shorter = dailyBars("AAPL", day(2024, 6, 28));
    const auto longer = dailyBars("AAPL", day(2025, 6, 27));
    ASSERT_TRUE(shorter && longer);
    ASSERT_LT(shorter->size(), longer->size());
    // Indexing the longer series at the shorter one's last position works because both series
    // start on the same day; a bar must not change when the history runs further.
    const Bar &a = shorter->back(), &b = (*longer)[shorter->size() - 1];
    EXPECT_EQ(a.day, b.day);
    EXPECT_EQ(a.close, b.close);
    EXPECT_EQ(a.volume, b.volume);
    // An unlisted ticker gives no bars.
    EXPECT_FALSE(dailyBars("NOPE", day(2024, 1, 1)));
}

TEST(MarketDataHistory, BarsAreConsistentAndStayNearTheirTrend)
{
    for (const std::string ticker : { "SPY", "NVDA", "KO", "PLTR" }) {
        const auto bars = dailyBars(ticker, day(2026, 3, 10));
        ASSERT_TRUE(bars);
        const auto profile = tickerProfile(ticker);
        ASSERT_TRUE(profile);
        for (const Bar &bar : *bars) {
            // Each close must stay between 0.3 and 3.3 times the ticker's trend level for that
            // day, so the noise cannot drift off without limit.
            const double trend = trendLevel(profile->basePrice, profile->trendPerYear, bar.day);
            ASSERT_TRUE(isTradingDay(bar.day)) << ticker;
            ASSERT_LE(bar.low, std::min(bar.open, bar.close)) << ticker << " " << isoDate(bar.day);
            ASSERT_GE(bar.high, std::max(bar.open, bar.close)) << ticker << " " << isoDate(bar.day);
            ASSERT_GT(bar.volume, 0);
            ASSERT_GT(bar.close, trend * 0.3) << ticker << " " << isoDate(bar.day);
            ASSERT_LT(bar.close, trend * 3.3) << ticker << " " << isoDate(bar.day);
        }
    }
}

TEST(MarketDataPayloads, CompaniesReadAsCompanies)
{
    // The limit of 5000 exceeds the list, so every entry comes back; at 3 the list is cut to
    // three.
    const Json list = companyList(marketDataNow, 5000);
    ASSERT_GE(list.size(), 30u);
    std::vector<std::string> funds;
    for (const Json &item : list) {
        const Company company = Company::fromJson(item);
        EXPECT_TRUE(company.isActive && company.logoUrl && company.currentPrice && company.twoHundredDayAverage);
        // Only tickers with a listing get the market-cap and employee checks; the rest are
        // collected as funds in list order.
        if (findListing(company.ticker.toStdString())) {
            EXPECT_TRUE(company.marketCap && *company.marketCap > 0) << company.ticker.toStdString();
            EXPECT_TRUE(company.employees) << company.ticker.toStdString();
        } else {
            funds.push_back(company.ticker.toStdString());
        }
    }
    // After the companies: the index funds, then the other instruments quoted.
    EXPECT_EQ(
        funds, (std::vector<std::string> { "SPY", "QQQ", "DIA", "IWM", "TLT", "USO", "GLD", "VIX", "EEM", "EFA" }));
    EXPECT_EQ(companyList(marketDataNow, 3).size(), 3u);
    // A single company payload equals its entry in the full list, which starts with AAPL.
    EXPECT_EQ(company("AAPL", marketDataNow), list[0]);
    EXPECT_FALSE(company("NOPE", marketDataNow));

    const Json found = searchCompanies("micro", marketDataNow);
    std::vector<std::string> tickers;
    for (const Json &item : found)
        tickers.push_back(item["ticker"]);
    EXPECT_EQ(tickers, (std::vector<std::string> { "MSFT", "AMD" }));
    EXPECT_EQ(searchCompanies("nvd", marketDataNow).size(), 1u);
}

TEST(MarketDataPayloads, PeersAndCompetitorsComeFromTheSector)
{
    const Json peerList = *peers("KO");
    EXPECT_EQ(peerList, Json::array({ "PG", "PEP", "WMT", "COST", "CL" }));
    // The first five competitors share the sector, and the rest fill the count of 10 from other
    // sectors.
    const Json rivals = *competitors("KO", 10, marketDataNow);
    ASSERT_EQ(rivals.size(), 10u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(rivals[i]["sector"], "Consumer Defensive");
    EXPECT_NE(rivals[5]["sector"], "Consumer Defensive");
}

TEST(MarketDataPayloads, PeopleRecordsReadAsBothRecordKinds)
{
    const Json officers = *executives("AMD", marketDataNow);
    for (const Json &item : officers) {
        EXPECT_NO_THROW(Executive::fromJson(item));
        const auto compensation = ExecutiveCompensation::fromJson(item);
        // Missing parts count as 0, and the seven parts must add up exactly to the stated total.
        BigInt sum = 0;
        for (const auto *part : { &compensation.salary,
                 &compensation.bonus,
                 &compensation.stockAwards,
                 &compensation.optionAwards,
                 &compensation.nonEquityIncentive,
                 &compensation.pensionValue,
                 &compensation.otherCompensation })
            sum += part->value_or(0);
        EXPECT_EQ(sum, compensation.totalCompensation);
    }
    EXPECT_EQ(officers[0]["name"], "Lisa Su");
    const Json counts = *employeeCounts("AMD", marketDataNow);
    ASSERT_EQ(counts.size(), 5u);
    EXPECT_EQ(EmployeeCount::fromJson(counts[0]).employeeCount, 26000);
    // Each year's previous count equals the next entry's count, so the entries run from the newest
    // year back.
    EXPECT_EQ(counts[0]["previousYearCount"], counts[1]["employeeCount"]);
}

TEST(MarketDataPayloads, EarningsListTheComingReportThenEightReported)
{
    const Json list = *earnings("MSFT", marketDataNow);
    // Nine entries: one coming report, then eight reported ones in descending date order.
    ASSERT_EQ(list.size(), 9u);
    const Earnings next = Earnings::fromJson(list[0]);
    EXPECT_FALSE(next.actualEPS);
    EXPECT_TRUE(next.estimatedEPS);
    // The coming report may fall on the day before now, but no earlier.
    EXPECT_GE(next.date.microsecondsSinceEpoch() / 1'000'000, marketDataNow - 86'400);
    for (size_t i = 1; i < list.size(); ++i) {
        const Earnings report = Earnings::fromJson(list[i]);
        EXPECT_TRUE(report.actualEPS && report.actualRevenue && report.epsSurprisePercent);
        EXPECT_TRUE(report.date.isBefore(Earnings::fromJson(list[i - 1]).date));
    }
    // A fund reports none, which is known; an unlisted ticker is unknown.
    EXPECT_EQ(earnings("SPY", marketDataNow), Json::array());
    EXPECT_FALSE(earnings("NOPE", marketDataNow));
}

TEST(MarketDataPayloads, CandlesCoverTheRangeAndReadAsCandles)
{
    // A year of trading days is expected to give between 250 and 262 candles, with both end days
    // included.
    const Json year = *candles("SPY", day(2025, 3, 10), day(2026, 3, 10));
    EXPECT_GE(year.size(), 250u);
    EXPECT_LE(year.size(), 262u);
    EXPECT_EQ(year.front()["date"], "2025-03-10T00:00:00.000Z");
    EXPECT_EQ(year.back()["date"], "2026-03-10T00:00:00.000Z");
    for (const Json &item : year) {
        const Candle candle = Candle::fromJson(item);
        ASSERT_TRUE(candle.ma200 && candle.rsi && candle.bbUpper);
        ASSERT_GT(*candle.rsi, 0);
        ASSERT_LT(*candle.rsi, 100);
    }
    // The first candle is the base of the range, so its change over time is zero.
    EXPECT_EQ(year.front()["changeOverTime"], 0.0);
    // 2026-03-07 and 2026-03-08 are the weekend before Tuesday the 10th, so the range holds no
    // candles.
    EXPECT_EQ(candles("SPY", day(2026, 3, 7), day(2026, 3, 8))->size(), 0u);
    EXPECT_FALSE(candles("NOPE", day(2025, 1, 1), day(2025, 2, 1)));
}

TEST(MarketDataPayloads, QuoteMatchesTheLastCandle)
{
    const Json q = *quote("TSLA", marketDataNow);
    // A one-day range returns just that day's candle, which the quote must match.
    const Json last = candles("TSLA", day(2026, 3, 10), day(2026, 3, 10))->back();
    EXPECT_EQ(q["price"], last["close"]);
    EXPECT_EQ(q["volume"], last["volume"]);
    EXPECT_TRUE(q["changePercent"].is_number());
    EXPECT_FALSE(quote("NOPE", marketDataNow));
}

TEST(MarketDataPayloads, OverviewLists)
{
    const Json b = breadth(marketDataNow);
    // Every listing counts in exactly one of the three groups.
    EXPECT_EQ(b["advances"].get<int64_t>() + b["declines"].get<int64_t>() + b["unchanged"].get<int64_t>(),
        int64_t(listings().size()));
    EXPECT_TRUE(b["ratio"].is_number_float());

    const Json m = movers(marketDataNow, 20);
    for (const char *key : { "gainers", "losers", "mostActive" })
        ASSERT_TRUE(m[key].is_array()) << key;
    for (size_t i = 1; i < m["gainers"].size(); ++i)
        EXPECT_GE(m["gainers"][i - 1]["changePercent"], m["gainers"][i]["changePercent"]);
    for (const Json &row : m["losers"])
        EXPECT_LT(row["changePercent"].get<double>(), 0);
    EXPECT_LE(movers(marketDataNow, 3)["mostActive"].size(), 3u);

    const Json indicators = technicalIndicators(marketDataNow, 20);
    // The indicators payload has ten keys; the top overbought entry's RSI is not below the top
    // oversold one.
    EXPECT_EQ(indicators.size(), 10u);
    EXPECT_FALSE(indicators["overbought"].empty());
    EXPECT_GE(indicators["overbought"][0]["rsi"], indicators["oversold"][0]["rsi"]);

    const Json sectorList = sectors(marketDataNow);
    ASSERT_GE(sectorList.size(), 8u);
    for (const Json &sector : sectorList)
        for (const Json &row : sector["companies"])
            EXPECT_TRUE(row["value"].is_number() && row["secondary_value"].is_number() && row["name"].is_string());

    const Json funds = indices(marketDataNow);
    // The index payload reuses the quote price for SPY.
    EXPECT_EQ(funds["SPY"]["price"], quote("SPY", marketDataNow)->at("price"));

    const Json returns = *shareholderReturns("AAPL", marketDataNow);
    ASSERT_EQ(returns["returns"].size(), 7u);
    EXPECT_EQ(returns["marketReturns"][4]["period"], "1 Year");
    EXPECT_TRUE(returns["marketReturns"][4]["totalReturn"].is_number());
}

TEST(MarketDataPayloads, MarketStatusFollowsNewYorkHours)
{
    constexpr int64_t januaryTuesday = 1'768'316'400; // 2026-01-13 15:00 UTC, 10:00 in New York
    EXPECT_EQ(marketStatus(januaryTuesday)["isOpen"], true);
    // Forty-five minutes earlier is 09:15 in New York, before the open.
    EXPECT_EQ(marketStatus(januaryTuesday - 45 * 60)["isOpen"], false); // 09:15
    EXPECT_EQ(marketStatus(januaryTuesday - 45 * 60)["session"], "pre-market");
    EXPECT_EQ(marketStatus(januaryTuesday + 6 * 3600)["session"], "after-hours"); // 16:00
    // Four days after Tuesday is Saturday, when the market stays closed.
    EXPECT_EQ(marketStatus(januaryTuesday + 4 * 86'400)["isOpen"], false); // Saturday

    // Daylight saving: 13:35 UTC is 09:35 in New York in July.
    constexpr int64_t julyTuesday = 1'784'036'100;
    EXPECT_EQ(marketStatus(julyTuesday)["isOpen"], true);
    // Six minutes before 09:35 is 09:29, still pre-market under daylight saving.
    EXPECT_EQ(marketStatus(julyTuesday - 6 * 60)["session"], "pre-market"); // 09:29
}
