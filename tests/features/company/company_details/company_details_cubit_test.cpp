/*
 * Drives CompanyDetailsCubit against a test server that answers each path with a canned reply. It
 * checks the states published, the requests sent, the lines logged, crash reports and tracked
 * events. DetailsHolder bundles the server, console capture, event tracking, the cubit and a
 * recorder of every published state; initialize starts the cubit with a company and waits until it
 * is idle. Start-up runs the user profile, the quote, the extended profile and then the loaders.
 * The tests check that a failure at one step leaves the later ones running, that a closed or
 * destroyed cubit stops, and that favourite toggles follow the server's answer and ignore a tap
 * while one is pending.
 */
#include "app/features/company/company_details/blocs/company_details_cubit.h"

#include "app/utils/crash_reporter.h"
#include "features/auth/blocs/state_recorder.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/market_replies.h"
#include "support/tracked_events.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
const QString quotePath = QStringLiteral("/market/AAPL/quote");
const QString profilePath = QStringLiteral("/companies/AAPL");
const QString peersPath = QStringLiteral("/companies/AAPL/peers");
const QString watchlistPath = QStringLiteral("/users/me/watchlist");

// No current mid, so the first state has an empty price. Beta, bid, ask, the 52-week high and the
// 200-day average are figures the quote must leave in place.
Company companyGiven()
{
    Company company(QStringLiteral("AAPL"), {}, {}, QStringLiteral("AAPL"), QStringLiteral("Apple"));
    company.beta = 1.2;
    company.currentBid = 187.0;
    company.currentAsk = 188.0;
    company.fiftyTwoWeekHigh = 199.6;
    company.twoHundredDayAverage = 180.4;
    return company;
}

Json candles(const std::string &ticker)
{
    // Two candles for the given ticker, so the company and market series can be told apart by
    // ticker.
    return Json::array({ candleJson(ticker, "2026-12-10T00:00:00.000Z", 186.0),
        candleJson(ticker, "2026-12-11T00:00:00.000Z", 187.5) });
}

Json peers(std::initializer_list<const char *> tickers)
{
    Json list = Json::array();
    for (const char *ticker : tickers)
        list.push_back(ticker);
    return list;
}

// A peer answers only when both its key metrics and ratios are served; a listed peer left unserved
// yields one warning.
void servePeer(ApiTestContext &api, const QString &ticker)
{
    api.server.on("GET",
        QStringLiteral("/financial/%1/key-metrics").arg(ticker),
        Reply::data(Json::array({ { { "id", "km_" + ticker.toStdString() },
            { "financialStatementId", "fs1" },
            { "returnOnEquity", 0.2 } } })));
    api.server.on("GET",
        QStringLiteral("/financial/%1/ratios").arg(ticker),
        Reply::data(Json::array({ { { "id", "fr_" + ticker.toStdString() },
            { "financialStatementId", "fs1" },
            { "priceEarningsRatio", 25.0 } } })));
}

QStringList linesWith(const ConsoleCapture &console, const QString &part)
{
    // QStringList::filter matches by substring, so the prefix counts every line containing the
    // message.
    return console.lines().filter(part);
}

struct DetailsHolder {
    // Crash reports are cleared on construction so that each test's report checks see only its
    // own.
    DetailsHolder() { CrashReporter::instance().clearReports(); }

    void serveUser(const Json &watchlist)
    {
        api.server.on("GET", "/users/profile", Reply::data({ { "id", "u1" }, { "watchlist", watchlist } }));
    }
    // A user with AAPL on the watchlist, a quote, the extended profile, both candle series and no peers.
    void serveAll()
    {
        serveUser(Json::array({ "AAPL" }));
        api.server.on(
            "GET", quotePath, Reply::data({ { "price", 187.5 }, { "changePercent", 1.25 }, { "volume", 5300000 } }));
        api.server.on("GET",
            profilePath,
            Reply::data({ { "ticker", "AAPL" }, { "name", "Apple Inc." }, { "beta", 1.3 }, { "currentMid", 187.6 } }));
        api.server.on("GET", "/market/AAPL/candles", Reply::data(candles("AAPL")));
        api.server.on("GET", "/market/SPY/candles", Reply::data(candles("SPY")));
        api.server.on("GET", peersPath, Reply::data(Json::array()));
    }
    // Waits for the cubit to go idle, so the state and requests checked afterwards reflect the
    // whole start-up.
    void initialize(Company company = companyGiven())
    {
        cubit->initialize(std::move(company));
        awaitIdle(*cubit);
    }
    const CompanyDetailsState &state() const { return cubit->state(); }
    QStringList sent(const QString &path) const
    {
        QStringList found;
        // One "METHOD query" entry per request to exactly this path; a request without a query
        // gives "GET ".
        for (const auto &request : api.server.requests())
            if (request.path == path)
                found.append(QString::fromLatin1(request.method) + u' ' + request.query);
        return found;
    }

    ApiTestContext api;
    ConsoleCapture console;
    TrackedEvents events;
    std::unique_ptr<CompanyDetailsCubit> cubit = std::make_unique<CompanyDetailsCubit>();
    // Declared after the cubit because it is initialized from *cubit, and members are built in
    // declaration order.
    StateRecorder<CompanyDetailsCubit> recorder { *cubit };
};
} // namespace

TEST(CompanyDetailsCubit, InitializeShowsTheGivenCompanyThenRefreshesItAndStartsTheLoaders)
{
    DetailsHolder holder;
    holder.serveAll();
    holder.initialize();

    // States in order: 0 is the given company, 1 the favourite mark from the profile, 2 the quoted
    // company and 3 the extended profile. Each loader's start and end follows after that.
    const auto &states = holder.recorder.states();
    ASSERT_GE(states.size(), 10u);
    // The given company before any answer, without a mid.
    ASSERT_TRUE(states[0].company);
    EXPECT_EQ(states[0].company->name, "Apple");
    EXPECT_EQ(states[0].underlyingPrice, "");
    EXPECT_FALSE(states[0].isFavorite);
    EXPECT_TRUE(states[1].isFavorite);
    // The quoted company: the price as text, the quote's figures on the companyGiven company.
    EXPECT_EQ(states[2].underlyingPrice, "187.5");
    EXPECT_EQ(states[2].company->currentPrice, 187.5);
    // The quoted price is also taken as the mid, so both read 187.5.
    EXPECT_EQ(states[2].company->currentMid, 187.5);
    EXPECT_EQ(states[2].company->changePercent, 1.25);
    EXPECT_EQ(states[2].company->volume, 5300000.0);
    EXPECT_TRUE(states[2].company->lastUpdated);
    EXPECT_EQ(states[3].company->name, "Apple Inc.");
    EXPECT_EQ(states[3].underlyingPrice, "187.5");
    // The loaders start one right after the other.
    EXPECT_TRUE(states[4].isLoadingCandles && !states[4].isLoadingHistoricalData);
    EXPECT_TRUE(states[5].isLoadingHistoricalData && !states[5].isLoadingAverageData);
    EXPECT_TRUE(states[6].isLoadingAverageData && !states[6].isLoadingCompetitors);
    EXPECT_FALSE(states[7].isLoadingAverageData);
    // By state 8 the competitor loader has begun while candles and history are still loading, so
    // the loaders overlap.
    EXPECT_TRUE(states[8].isLoadingCompetitors && states[8].isLoadingCandles && states[8].isLoadingHistoricalData);

    const CompanyDetailsState &state = holder.state();
    EXPECT_EQ(state.company->name, "Apple Inc.");
    EXPECT_EQ(state.company->beta, 1.3);
    EXPECT_EQ(state.candles.size(), 2);
    EXPECT_EQ(state.candles[0].ticker, "AAPL");
    EXPECT_EQ(state.marketCandles.size(), 2);
    EXPECT_EQ(state.marketCandles[0].ticker, "SPY");
    EXPECT_FALSE(state.isLoadingCandles || state.isLoadingHistoricalData || state.isLoadingAverageData
        || state.isLoadingCompetitors);
    EXPECT_TRUE(state.isFavorite);
    EXPECT_EQ(state.currentTab, 0);

    // One screen-open event per start, carrying the screen and ticker under both pairs of keys.
    const auto opened = holder.events.named(QStringLiteral("Screen Open"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].value("screen"), "Company Details");
    EXPECT_EQ(opened[0].value("ticker"), "AAPL");
    EXPECT_EQ(opened[0].value("matomoName"), "Company Details");
    EXPECT_EQ(opened[0].value("matomoAction"), "AAPL");
}

TEST(CompanyDetailsCubit, TheGivenMidIsShownAtOnce)
{
    DetailsHolder holder;
    Company company = companyGiven();
    company.currentMid = 187.0;
    // No replies are served, yet the given mid shows as "187.0" in the very first state. The test
    // then waits for idle so no work outlives the holder.
    holder.cubit->initialize(std::move(company));
    ASSERT_FALSE(holder.recorder.states().empty());
    EXPECT_EQ(holder.recorder.states()[0].underlyingPrice, "187.0");
    awaitIdle(*holder.cubit);
}

// The mark is an exact, case-sensitive match of the ticker.
TEST(CompanyDetailsCubit, TheFavoriteMarkFollowsTheWatchlistExactly)
{
    const struct {
        Json watchlist;
        bool favorite;
    } cases[] = {
        { Json::array({ "MSFT", "AAPL" }), true },
        { Json::array({ "aapl" }), false },
        { Json::array(), false },
    };
    for (const auto &c : cases) {
        DetailsHolder holder;
        holder.serveUser(c.watchlist);
        holder.initialize();
        // The watchlist is dumped so a failing case can be told apart.
        EXPECT_EQ(holder.state().isFavorite, c.favorite) << c.watchlist.dump();
    }
}

// A failing profile request used to end the whole start: now it is logged and reported, and the quote,
// the extended profile and the loaders still follow.
TEST(CompanyDetailsCubit, AFailingUserProfileStillLoadsEverythingElse)
{
    DetailsHolder holder;
    holder.serveAll();
    holder.api.server.on("GET", "/users/profile", Reply::error(500, "INTERNAL", "boom"));
    holder.initialize();

    EXPECT_FALSE(holder.state().isFavorite);
    EXPECT_EQ(holder.state().company->name, "Apple Inc.");
    EXPECT_EQ(holder.state().candles.size(), 2);
    EXPECT_EQ(holder.sent(quotePath).size(), 1);
    EXPECT_EQ(holder.sent(peersPath).size(), 1);
    // The profile failure is logged once and reported, while the quote and peers requests still go
    // out once each.
    EXPECT_EQ(linesWith(holder.console, QStringLiteral("Error loading user profile: ")).size(), 1);
    EXPECT_FALSE(CrashReporter::instance().reports().empty());
}

// The quote refreshes the price on the current company; beta, bid and ask, the 52-week range and the
// averages stay, also when the extended profile then fails.
TEST(CompanyDetailsCubit, TheQuoteKeepsTheCompanysOtherFiguresWhenTheProfileFails)
{
    DetailsHolder holder;
    holder.serveAll();
    holder.api.server.on("GET", profilePath, Reply::error(500, "INTERNAL", "down"));
    holder.initialize();

    // The quote's price replaces the current price. The other figures of companyGiven stay, since
    // the failing profile replaces nothing.
    const Company &company = *holder.state().company;
    EXPECT_EQ(company.currentPrice, 187.5);
    EXPECT_EQ(company.beta, 1.2);
    EXPECT_EQ(company.currentBid, 187.0);
    EXPECT_EQ(company.currentAsk, 188.0);
    EXPECT_EQ(company.fiftyTwoWeekHigh, 199.6);
    EXPECT_EQ(company.twoHundredDayAverage, 180.4);
    EXPECT_EQ(holder.state().underlyingPrice, "187.5");
    EXPECT_EQ(linesWith(holder.console, QStringLiteral("Error loading extended company data: ")).size(), 1);
    EXPECT_FALSE(CrashReporter::instance().reports().empty());
    // The loaders still start, with the quoted company.
    EXPECT_EQ(holder.state().candles.size(), 2);
}

TEST(CompanyDetailsCubit, QuotesWithoutAUsablePrice)
{
    // Each case gives a quote reply, the expected price and shown price, and whether the quote
    // step logs an error. The profile always fails, so only the quote shapes the company.
    const struct {
        const char *name;
        Reply quote;
        std::optional<double> price;
        QString underlyingPrice;
        bool logged;
    } cases[] = {
        // Figures that are not numbers leave the company as it was.
        { "text price", Reply::data({ { "price", "187.5" }, { "volume", 10 } }), std::nullopt, "", true },
        { "text volume", Reply::data({ { "price", 190.0 }, { "volume", "many" } }), std::nullopt, "", true },
        // A quote without a price takes the price away.
        { "no price", Reply::data({ { "volume", 10 } }), std::nullopt, "", false },
        // No quote at all changes nothing.
        { "no quote", Reply::error(404, "NOT_FOUND", "none"), std::nullopt, "", false },
    };
    for (const auto &c : cases) {
        DetailsHolder holder;
        holder.serveUser(Json::array());
        holder.api.server.on("GET", quotePath, c.quote);
        holder.api.server.on("GET", profilePath, Reply::error(500, "INTERNAL", "down"));
        holder.initialize();
        // companyGiven has no price, so every case expects an absent price: kept for a bad quote,
        // set absent for a quote without one, and untouched after a 404.
        EXPECT_EQ(holder.state().company->currentPrice, c.price) << c.name;
        EXPECT_EQ(holder.state().company->beta, 1.2) << c.name;
        EXPECT_EQ(holder.state().underlyingPrice, c.underlyingPrice) << c.name;
        // Only non-numeric figures are logged; a missing price or a 404 ends the quote step
        // silently.
        EXPECT_EQ(linesWith(holder.console, QStringLiteral("Error loading market quote: ")).size(), c.logged ? 1 : 0)
            << c.name;
        // The profile step follows in every case.
        EXPECT_FALSE(holder.sent(profilePath).isEmpty()) << c.name;
    }
}

// The history step asks for all thirteen parts at once; each failure is logged on its own line and the
// step still ends.
TEST(CompanyDetailsCubit, TheHistoryStepSendsItsThirteenRequestsAndSurvivesTheirFailures)
{
    DetailsHolder holder;
    holder.serveAll();
    // Beyond serveAll, only the ratios are served. Metrics, DCF and the other history paths get
    // the server's reply to an unserved path, and each failure shows as its own log line.
    holder.api.server.on("GET",
        "/financial/AAPL/ratios",
        Reply::data(Json::array({ { { "id", "fr1" }, { "financialStatementId", "fs1" } } })));
    holder.initialize();

    // Pairs of a path and the expected start of method and query; startsWith allows further query
    // parameters after the limit.
    const QStringList expected[] = {
        { "/financial/AAPL/key-metrics", "GET limit=20" },
        { "/financial/AAPL/ratios", "GET limit=20" },
        { "/financial/AAPL/balance-sheet", "GET limit=20" },
        { "/financial/AAPL/income-statement", "GET limit=20" },
        { "/financial/AAPL/cash-flow", "GET limit=20" },
        { "/financial/AAPL/analyst-estimates", "GET limit=10" },
        { "/analysis/AAPL/analyst-coverage", "GET limit=20" },
        { "/analysis/AAPL/dcf", "GET " },
        { "/analysis/AAPL/insider-trading", "GET limit=100" },
        { "/analysis/AAPL/congressional-trading", "GET limit=100" },
        { "/companies/AAPL/employees", "GET " },
        { "/companies/AAPL/executives", "GET " },
    };
    for (const QStringList &request : expected) {
        const QStringList sent = holder.sent(request[0]);
        ASSERT_FALSE(sent.isEmpty()) << request[0].toStdString();
        EXPECT_TRUE(sent[0].startsWith(request[1])) << request[0].toStdString() << " " << sent[0].toStdString();
    }
    // The executives and their compensation are two readings of one path.
    EXPECT_EQ(holder.sent(QStringLiteral("/companies/AAPL/executives")).size(), 2);

    // Metrics failed and are logged once, while the served ratios log nothing.
    EXPECT_EQ(linesWith(holder.console, QStringLiteral("Error loading financial metrics: ")).size(), 1);
    EXPECT_EQ(linesWith(holder.console, QStringLiteral("Error loading financial ratios: ")).size(), 0);
    EXPECT_EQ(linesWith(holder.console, QStringLiteral("Error loading DCF analyses: ")).size(), 1);
    EXPECT_FALSE(holder.state().isLoadingHistoricalData);
    const auto &states = holder.recorder.states();
    // The flag was raised at some point and cleared by the end, so the step ran and finished
    // despite the failures.
    EXPECT_TRUE(std::any_of(
        states.begin(), states.end(), [](const CompanyDetailsState &s) { return s.isLoadingHistoricalData; }));
}

TEST(CompanyDetailsCubit, CompetitorsAreTheFirstFivePeersThatAnswer)
{
    // Each case lists the peers returned, the peers served, the keys expected in
    // industryCompetitors and the number of warnings.
    const struct {
        const char *name;
        Json peers;
        QStringList served;
        QStringList expected;
        int warnings;
    } cases[] = {
        { "eight peers",
            peers({ "MSFT", "GOOG", "AMZN", "META", "NVDA", "TSLA", "ORCL", "IBM" }),
            { "MSFT", "GOOG", "AMZN", "META", "NVDA", "TSLA", "ORCL", "IBM" },
            { "AMZN", "GOOG", "META", "MSFT", "NVDA" },
            0 },
        { "one failing", peers({ "MSFT", "GOOG", "AMZN" }), { "MSFT", "AMZN" }, { "AMZN", "MSFT" }, 1 },
        { "all failing", peers({ "MSFT", "GOOG" }), {}, {}, 2 },
        { "no peers", Json::array(), {}, {}, 0 },
    };
    for (const auto &c : cases) {
        DetailsHolder holder;
        holder.serveAll();
        holder.api.server.on("GET", peersPath, Reply::data(c.peers));
        for (const QString &peer : c.served)
            servePeer(holder.api, peer);
        holder.initialize();

        const CompanyDetailsState &state = holder.state();
        // Only the first five peers are asked, and the keys come back sorted. So MSFT, GOOG, AMZN,
        // META and NVDA read AMZN, GOOG, META, MSFT, NVDA.
        EXPECT_EQ(state.industryCompetitors.keys(), c.expected) << c.name;
        EXPECT_TRUE(state.sectorCompetitors.isEmpty()) << c.name;
        EXPECT_FALSE(state.isLoadingCompetitors) << c.name;
        EXPECT_EQ(linesWith(holder.console, QStringLiteral("Failed to load competitor data for ")).size(), c.warnings)
            << c.name;
        // Peers past the fifth are never asked.
        EXPECT_TRUE(holder.sent(QStringLiteral("/financial/TSLA/key-metrics")).isEmpty()) << c.name;
    }
    DetailsHolder holder;
    holder.serveAll();
    holder.api.server.on("GET", peersPath, Reply::data(peers({ "MSFT" })));
    servePeer(holder.api, QStringLiteral("MSFT"));
    holder.initialize();
    const MetricsAndRatios &msft = holder.state().industryCompetitors.value(QStringLiteral("MSFT"));
    ASSERT_EQ(msft.metrics.size(), 1u);
    EXPECT_EQ(msft.metrics[0].returnOnEquity, 0.2);
    ASSERT_EQ(msft.ratios.size(), 1u);
    // Each peer is asked for a single row, with limit=1.
    EXPECT_EQ(holder.sent(QStringLiteral("/financial/MSFT/key-metrics")), QStringList { "GET limit=1" });
}

TEST(CompanyDetailsCubit, ClosedDuringTheProfileItPublishesNothingMoreAndStartsNoLoader)
{
    DetailsHolder holder;
    holder.serveAll();
    // The profile answers only after 300 ms, leaving time to close the cubit while it waits.
    holder.api.server.on("GET", profilePath, Reply::data({ { "ticker", "AAPL" }, { "name", "Late" } }).after(300ms));
    holder.cubit->initialize(companyGiven());
    // Waits until the profile request is out, then counts the states published so far.
    awaitCondition([&] { return !holder.sent(profilePath).isEmpty(); });
    const std::size_t published = holder.recorder.states().size();
    holder.cubit->close();
    awaitIdle(*holder.cubit);

    // The late profile named "Late" never reaches the state, and neither the candle loader nor the
    // peers request starts.
    EXPECT_EQ(holder.recorder.states().size(), published);
    EXPECT_EQ(holder.state().company->name, "Apple");
    EXPECT_TRUE(holder.sent(QStringLiteral("/market/AAPL/candles")).isEmpty());
    EXPECT_TRUE(holder.sent(peersPath).isEmpty());
    // Nor do the events publish once closed.
    holder.cubit->switchTab(3);
    holder.cubit->_toggleFavorite();
    // Switching tabs and toggling after close publish nothing and send no watchlist request.
    EXPECT_EQ(holder.recorder.states().size(), published);
    EXPECT_TRUE(holder.sent(watchlistPath).isEmpty());
}

TEST(CompanyDetailsCubit, DestroyedMidRequestItLeavesTheAnswerAlone)
{
    DetailsHolder holder;
    holder.serveAll();
    // The quote answers after 200 ms, so the cubit can be destroyed while it is pending.
    holder.api.server.on("GET", quotePath, Reply::data({ { "price", 1.0 } }).after(200ms));
    holder.cubit->initialize(companyGiven());
    awaitCondition([&] { return !holder.sent(quotePath).isEmpty(); });
    holder.cubit.reset();
    awaitRequestsEnded(); // the answers arrive with nobody to tell
    // With the cubit gone, the answer starts no next step, so the profile is never requested.
    EXPECT_TRUE(holder.sent(profilePath).isEmpty());
}

TEST(CompanyDetailsCubit, TabAndDescriptionEventsPublishAtOnce)
{
    DetailsHolder holder;
    CompanyDetailsCubit &cubit = *holder.cubit;
    // No initialize here. Tab and description events change the state at once without waiting, and
    // each change publishes one state.
    cubit.handleEvent(SwitchTabEvent { 4 });
    EXPECT_EQ(cubit.state().currentTab, 4);
    cubit.handleEvent(ToggleDescriptionEvent {});
    EXPECT_TRUE(cubit.state().showFullDescription);
    cubit.handleEvent(ToggleDescriptionEvent {});
    EXPECT_FALSE(cubit.state().showFullDescription);
    EXPECT_EQ(holder.recorder.states().size(), 3u);
    // The same tab again leaves the state equal: nothing goes out.
    cubit.switchTab(4);
    EXPECT_EQ(holder.recorder.states().size(), 3u);
    // Without a company the favourite toggle does nothing.
    cubit.handleEvent(ToggleFavoriteEvent {});
    awaitIdle(cubit);
    // Without a company, no request of any kind reaches the server.
    EXPECT_TRUE(holder.api.server.requests().isEmpty());
}

// The mark follows the watchlist the server answers, and a tap while a change is on its way sends
// nothing (two quick taps used to negate the mark twice).
TEST(CompanyDetailsCubit, AddingAFavoriteTakesTheMarkFromTheAnswerAndIgnoresASecondTap)
{
    DetailsHolder holder;
    holder.serveAll();
    holder.serveUser(Json::array());
    holder.initialize();
    ASSERT_FALSE(holder.state().isFavorite);
    // The POST answers after 100 ms, so the second tap arrives while the first change is still
    // pending.
    holder.api.server.on(
        "POST", watchlistPath, Reply::data({ { "watchlist", Json::array({ "MSFT", "AAPL" }) } }).after(100ms));
    holder.api.server.on("POST", "/companies", Reply::data({ { "ticker", "AAPL" } }));

    // One tap goes by method and one by event; only the first is expected to send.
    holder.cubit->_toggleFavorite();
    holder.cubit->handleEvent(ToggleFavoriteEvent {});
    awaitIdle(*holder.cubit);

    const auto posts = holder.api.server.requests("POST", watchlistPath);
    ASSERT_EQ(posts.size(), 1);
    // The body carries only the ticker, and a single POST to /companies goes out as well.
    EXPECT_EQ(posts[0].json(), (Json { { "ticker", "AAPL" } }));
    EXPECT_EQ(holder.api.server.requests("POST", "/companies").size(), 1);
    // The mark is true because the answered watchlist holds AAPL. The event names the company as
    // the extended profile gave it.
    EXPECT_TRUE(holder.state().isFavorite);
    const auto added = holder.events.named(QStringLiteral("Company Added to Favorites"));
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0].value("ticker"), "AAPL");
    EXPECT_EQ(added[0].value("company_name"), "Apple Inc.");

    // Once the change has ended, a tap works again: this time it removes, and an answer that still holds
    // the ticker keeps the mark.
    holder.api.server.on(
        "DELETE", watchlistPath + QStringLiteral("/AAPL"), Reply::data({ { "watchlist", Json::array({ "AAPL" }) } }));
    // The mark is true, so this tap removes. The answer still lists AAPL, so the mark stays true
    // while the removal event is recorded.
    holder.cubit->_toggleFavorite();
    awaitIdle(*holder.cubit);
    EXPECT_EQ(holder.api.server.requests("DELETE", watchlistPath + QStringLiteral("/AAPL")).size(), 1);
    EXPECT_TRUE(holder.state().isFavorite);
    EXPECT_EQ(holder.events.named(QStringLiteral("Company Removed from Favorites")).size(), 1);
}

TEST(CompanyDetailsCubit, AFailedToggleKeepsTheMarkAndRecordsNoEvent)
{
    DetailsHolder holder;
    holder.serveAll();
    holder.initialize();
    // AAPL is on the served watchlist, so the tap below removes.
    ASSERT_TRUE(holder.state().isFavorite);
    holder.api.server.on("DELETE", watchlistPath + QStringLiteral("/AAPL"), Reply::error(500, "INTERNAL", "no"));
    // Cleared after start-up, so the check below sees only reports from the failing toggle.
    CrashReporter::instance().clearReports();

    holder.cubit->_toggleFavorite();
    awaitIdle(*holder.cubit);

    // The failure keeps the mark, records no event, logs one line and files a report.
    EXPECT_TRUE(holder.state().isFavorite);
    EXPECT_TRUE(holder.events.named(QStringLiteral("Company Removed from Favorites")).isEmpty());
    EXPECT_EQ(linesWith(holder.console, QStringLiteral("Error toggling favorite: ")).size(), 1);
    EXPECT_FALSE(CrashReporter::instance().reports().empty());
    // The guard is lifted after a failure.
    holder.api.server.on(
        "DELETE", watchlistPath + QStringLiteral("/AAPL"), Reply::data({ { "watchlist", Json::array() } }));
    holder.cubit->_toggleFavorite();
    awaitIdle(*holder.cubit);
    // The answered empty watchlist clears the mark, so after a failure the cubit accepts taps
    // again.
    EXPECT_FALSE(holder.state().isFavorite);
}
