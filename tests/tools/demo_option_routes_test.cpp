/*
 * Checks, through the app's own ApiClient and chain parser, that the demo server answers a listed
 * ticker with a chain built around that ticker's market-data quote, and answers an unknown ticker
 * with a not-found error. The local helper adapts OptionChain::fromJson to the reader form that
 * ApiClient::get takes.
 */
#include "app/models/trading/option/option_chain_model.h"
#include "app/services/api/api_client.h"
#include "app/services/api/api_exception.h"
#include "support/await_task.h"
#include "tools/demo_fixture.h"
#include "tools/market_data/market_data.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace
{
OptionChain demoOptionRoutesReadChain(const Json &data)
{
    return OptionChain::fromJson(data);
}
} // namespace

// The app reads the demo chain of a listed company, priced around that company's own quote.
TEST(DemoOptionRoutes, ChainsOfListedCompanies)
{
    DemoFixture demo;
    const Json greeks = { { "includeGreeks", "true" } };
    const OptionChain chain = awaitTask(
        ApiClient::instance().get(QStringLiteral("/options/chains/AAPL"), demoOptionRoutesReadChain, greeks));
    ASSERT_EQ(chain.expirations().size(), 21u); // the placeholder and twenty expirations
    // Index 1 is the nearest real expiration, because index 0 is the placeholder counted in the
    // size check above.
    const OptionChainExpiration &nearest = chain.expirations()[1];
    const int64_t days = OptionChain::daysToExpiration(nearest.expiration);
    EXPECT_GE(days, 6);
    EXPECT_LE(days, 7);
    // The expiration is in seconds since the epoch, so its remainder in the day must be 72000 (20
    // * 3600): every expiration falls at 20:00 UTC.
    EXPECT_EQ(nearest.expiration % 86'400, 20 * 3'600);
    // The quote is read at the current time, and the put found at that price must carry exactly
    // this underlying price and a delta within 0.1 of -0.5.
    const double price = (*MarketData::company("AAPL", QDateTime::currentSecsSinceEpoch()))["currentMid"];
    const Option *atTheMoney = chain.closestOptionToPrice(QStringLiteral("put"), nearest.expiration, price);
    ASSERT_TRUE(atTheMoney);
    EXPECT_EQ(atTheMoney->underlyingPrice, price);
    EXPECT_NEAR(atTheMoney->delta, -0.5, 0.1);
    EXPECT_EQ(nearest.side(QStringLiteral("call"))->strikes().size(), 200u);

    try {
        awaitTask(ApiClient::instance().get(QStringLiteral("/options/chains/NOPE"), demoOptionRoutesReadChain, greeks));
        FAIL() << "expected an ApiException";
    } catch (const ApiException &error) {
        // An unknown ticker must fail with a 404 whose text names the ticker.
        EXPECT_EQ(error.toString(), "ApiException: [NOT_FOUND] Unknown ticker: NOPE (HTTP 404)");
    }
}
