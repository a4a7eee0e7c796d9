#include "app/features/company/company_details/blocs/company_details_cubit.h"
#include "app/utils/crash_reporter.h"
#include "support/await_task.h"
#include "tools/demo_fixture.h"
#include "tools/demo_server/routes/demo_accounts.h"

#include <QImage>
#include <QUrl>
#include <gtest/gtest.h>

namespace
{
DemoServer::Reply demoFetch(DemoFixture &demo, const QString &address)
{
    const QString path = QUrl(address).path().mid(qsizetype(strlen(DemoServer::apiPrefix)));
    return demo.server.dispatch({ "GET", path, {}, {}, {}, {} });
}
} // namespace

// The details screen's holder reads everything it asks for about AAPL from the demo server: the demo
// user's watchlist, the quote,
// the extended profile with a logo of the server's own, a year of the company's and the market's daily
// candles, and the figures of five peers.
TEST(DemoCompanyDetails, AppleHasAWholeDetailsScreen)
{
    DemoFixture demo;
    ASSERT_TRUE(
        signInToDemo(QString::fromLatin1(DemoAccounts::demoPhone), QString::fromLatin1(DemoAccounts::demoCode)));
    CrashReporter::instance().clearReports();
    CompanyDetailsCubit cubit;
    ASSERT_TRUE(cubit.open(QStringLiteral("AAPL"), {}));
    awaitIdle(cubit);

    const CompanyDetailsState &state = cubit.state();
    ASSERT_TRUE(state.company);
    const Company &apple = *state.company;
    EXPECT_EQ(apple.name, "Apple Inc.");
    EXPECT_TRUE(apple.description && apple.description->size() > 150);
    EXPECT_TRUE(apple.currentMid && *apple.currentMid > 0);
    EXPECT_TRUE(apple.beta);
    EXPECT_FALSE(state.underlyingPrice.isEmpty());
    EXPECT_GE(state.candles.size(), 240);
    EXPECT_LE(state.candles.size(), 270);
    EXPECT_EQ(state.marketCandles.size(), state.candles.size());
    EXPECT_EQ(state.industryCompetitors.size(), 5);
    EXPECT_TRUE(state.sectorCompetitors.isEmpty());
    EXPECT_FALSE(state.isLoadingCandles || state.isLoadingCompetitors || state.isLoadingHistoricalData);
    EXPECT_TRUE(CrashReporter::instance().reports().empty());

    // The logo is this server's PNG, a monogram on a disc; an unknown ticker has none.
    ASSERT_TRUE(apple.logoUrl);
    EXPECT_TRUE(
        apple.logoUrl->startsWith(qEnvironmentVariable("ORVANTIS_API_BASE_URL") + QStringLiteral("/logos/AAPL.png")))
        << apple.logoUrl->toStdString();
    const DemoServer::Reply logo = demoFetch(demo, *apple.logoUrl);
    EXPECT_EQ(logo.contentType, "image/png");
    const QImage picture = QImage::fromData(logo.file, "PNG");
    ASSERT_EQ(picture.size(), QSize(128, 128));
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_EQ(picture.pixelColor(64, 20).alpha(), 255);
    EXPECT_EQ(demoFetch(demo, QStringLiteral("http://x/api/v2/logos/NOPE.png")).status, 404);
}
