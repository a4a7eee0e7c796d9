#include "app/features/company/company_details/tabs/services/company_detail_tab_future_growth_service.h"
#include "app/features/options/services/options_service.h"
#include "app/services/analysis/analysis_service.h"
#include "app/services/company/company_service.h"
#include "app/services/company/financial_service.h"
#include "app/services/market/market_service.h"
#include "app/services/trading/trading_service.h"
#include "app/widgets/charts/treemap/treemap_color_mapper.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "tools/demo_fixture.h"
#include "tools/demo_server/routes/demo_accounts.h"

#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

// What one screen of the demo market shows agrees with what the others show: the figures are read
// through the app's own services, as the screens read them.

namespace
{

double numberOf(const Json &value)
{
    return value.is_number() ? value.get<double>() : NAN;
}

} // namespace

// The sector map's change of a company is the movers' change of it, as a fraction; the changes of a day
// fall into more than one colour band of the map.
TEST(DemoMarketStory, SectorMapChangesAreTheMoversChanges)
{
    DemoFixture demo;
    ConsoleCapture console;
    MarketService market;
    std::map<std::string, double> mapChange;
    QSet<QRgb> colours;
    for (const Json &sector : awaitTask(market.getSectorPerformance())) {
        for (const Json &company : sector["companies"]) {
            const double change = numberOf(company["secondary_value"]);
            mapChange[company["ticker"].get<std::string>()] = change;
            EXPECT_LT(std::abs(change), 0.25) << company.dump();
            colours.insert(TreemapColorMapper::getColorForValue(change).rgb());
        }
    }
    EXPECT_GE(colours.size(), 3);

    const Json movers = awaitTask(market.getMarketMovers());
    int compared = 0;
    for (const char *list : { "gainers", "losers", "mostActive" }) {
        for (const Json &row : movers[list]) {
            const auto found = mapChange.find(row["ticker"].get<std::string>());
            ASSERT_NE(found, mapChange.end()) << row.dump();
            EXPECT_NEAR(found->second * 100.0, numberOf(row["changePercent"]), 1e-9) << row.dump();
            ++compared;
        }
    }
    EXPECT_GT(compared, 10);
}

// SPY (and the other funds the app shows) has one price: its last candle, its quote, its company record
// and its option chain's underlying agree to the cent.
TEST(DemoMarketStory, EachFundHasOnePrice)
{
    DemoFixture demo;
    ConsoleCapture console;
    MarketService market;
    OptionsService options;
    for (const char *ticker : { "SPY", "QQQ", "TLT", "VIX" }) {
        SCOPED_TRACE(ticker);
        const QString fund = QLatin1String(ticker);
        const auto candles = awaitTask(market.getCandles(fund));
        ASSERT_FALSE(candles.empty());
        const auto latest = std::max_element(candles.begin(), candles.end(), [](const Candle &a, const Candle &b) {
            return a.date.differenceInMicroseconds(b.date) < 0;
        });
        const auto quote = awaitTask(market.getQuote(fund));
        ASSERT_TRUE(quote);
        const auto company = awaitTask(CompanyService::instance().getCompany(fund));
        ASSERT_TRUE(company && company->currentPrice);
        const auto chain = awaitTask(options.getOptionChain(fund));
        ASSERT_TRUE(chain && chain->expirations().size() > 1);
        const Option &anyOption = chain->expirations()[1].sides[0].options().front();

        EXPECT_NEAR(numberOf((*quote)["price"]), latest->close, 0.01);
        EXPECT_NEAR(*company->currentPrice, latest->close, 0.01);
        EXPECT_NEAR(anyOption.underlyingPrice, latest->close, 0.01);
    }
}

// The journal's option trades were opened near their underlying's price: every strike lies within 30 %
// of the price the company's page shows.
TEST(DemoMarketStory, JournalStrikesLieNearTheirUnderlying)
{
    DemoFixture demo;
    ConsoleCapture console;
    ASSERT_TRUE(
        signInToDemo(QString::fromLatin1(DemoAccounts::demoPhone), QString::fromLatin1(DemoAccounts::demoCode)));
    const auto trades = awaitTask(TradingService().getUserTrades());
    int strikes = 0;
    for (const Trade &trade : trades) {
        const auto company = awaitTask(CompanyService::instance().getCompany(trade.ticker));
        ASSERT_TRUE(company && company->currentPrice) << trade.ticker.toStdString();
        for (const TradeLegV2 &leg : trade.legs) {
            if (!leg.strike)
                continue;
            EXPECT_NEAR(*leg.strike / *company->currentPrice, 1.0, 0.3)
                << trade.id.toStdString() << " strike " << *leg.strike << " price " << *company->currentPrice;
            ++strikes;
        }
    }
    EXPECT_GT(strikes, 8);
}

// The Growth tab's forecast lines go on from their history: each coming year's first figure lies within
// 25 % of the last reported one.
TEST(DemoMarketStory, ForecastsContinueTheirHistory)
{
    DemoFixture demo;
    ConsoleCapture console;
    AnalysisService analysis;
    const auto &growth = CompanyDetailTabFutureGrowthService::instance();
    const std::pair<const char *, const char *> series[]
        = { { "revenue", "estimatedRevenue" }, { "earnings", "estimatedEarnings" }, { "eps", "estimatedEps" } };
    for (const char *ticker : { "AAPL", "MSFT", "NVDA", "AMZN", "JPM", "KO", "XOM", "PFE" }) {
        const auto estimates = awaitTask(analysis.getAnalystEstimates(QLatin1String(ticker), std::nullopt));
        const QList<AnalystEstimate> list(estimates.begin(), estimates.end());
        QList<ForecastPoint> points = growth.prepareEarningsRevenueGrowthData(list);
        points.append(growth.prepareEpsGrowthData(list));
        for (const auto &[history, forecast] : series) {
            SCOPED_TRACE(std::string(ticker) + " " + history);
            std::optional<double> last, first;
            for (const ForecastPoint &point : points) {
                if (point.name == QLatin1String(history))
                    last = point.value;
                else if (point.name == QLatin1String(forecast) && !first)
                    first = point.value;
            }
            ASSERT_TRUE(last && first);
            EXPECT_NEAR(*first / *last, 1.0, 0.25) << "history " << *last << ", forecast " << *first;
        }
    }
}

// The Earnings tab compares a company with its peers: a group's average leaves the company out. Where
// the industry has one other company, its average is that company's own figure, and so differs from the
// company's.
TEST(DemoMarketStory, PeerAveragesAreThePeers)
{
    DemoFixture demo;
    ConsoleCapture console;
    FinancialService financial;
    const auto latest = [&](const char *ticker) {
        const auto records = awaitTask(financial.getFinancialMetrics(QLatin1String(ticker), { .limit = 1 }));
        return records.empty() ? FinancialMetrics() : records.front();
    };
    const std::pair<const char *, const char *> pairs[]
        = { { "AAPL", "SONO" }, { "KO", "PEP" }, { "JPM", "BAC" }, { "XOM", "CVX" }, { "HD", "LOW" }, { "V", "MA" } };
    for (const auto &[ticker, peer] : pairs) {
        SCOPED_TRACE(ticker);
        const FinancialMetrics own = latest(ticker), other = latest(peer);
        const auto averages = awaitTask(financial.getCompanyAverageMetrics(QLatin1String(ticker)));
        ASSERT_TRUE(averages.industry && averages.sector && averages.market);
        for (auto figure : { &FinancialMetrics::returnOnEquity,
                 &FinancialMetrics::returnOnAssets,
                 &FinancialMetrics::returnOnInvestedCapital }) {
            ASSERT_TRUE((own.*figure) && (other.*figure) && ((*averages.industry).*figure));
            EXPECT_NEAR(*((*averages.industry).*figure), *(other.*figure), 1e-4);
            if (std::abs(*(other.*figure) - *(own.*figure)) > 1e-4) {
                EXPECT_GT(std::abs(*((*averages.industry).*figure) - *(own.*figure)), 1e-4);
            }
        }
    }
}
