/*
 * Tests the search service that loads a ticker's option chain, runs each requested strategy kind
 * over it with a filter map and returns trades, progress texts and an error text. The helpers
 * build a chain of thirty-one puts and two calls and a loose filter map for three kinds. The
 * `search` wrapper awaits the service task and records each progress text it reports. Each fixture
 * test scripts a chain reply for a ticker, searches at a pinned clock, then checks the trade kinds
 * and their order, the progress list and the error. The last test calls
 * StrategyService::findTrades directly with a hand-built message and no server.
 */
#include "app/features/options/services/search_results_service.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/pinned_clock.h"
#include "support/strategy_fixtures.h"
#include "tools/option_chains/option_chain_generator.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace StrategyFixtures;
using Reply = TestServer::Reply;

namespace
{
// Thirty-one short-put candidates of which the loose filter keeps the best five.
std::vector<Option> puts()
{
    std::vector<Option> result;
    // Each strike s gets bid s/40, an ask 0.1 higher and a delta falling from -0.2 at strike 60 to
    // -0.25 at strike 90. For example, strike 75 gives bid 1.875, ask 1.975 and delta -0.225. All
    // of them expire 40 days out.
    for (int strike = 60; strike <= 90; ++strike)
        result.push_back(
            option({ "put", double(strike), strike / 40.0, strike / 40.0 + 0.1, -0.2 - (strike - 60) / 600.0 },
                expirationIn(40)));
    return result;
}

// Two short-call candidates.
std::vector<Option> calls()
{
    // Both calls survive the loose filter in the first test, whose seven trades are the five puts
    // plus these two.
    return { option({ "call", 110, 2.95, 3.05, 0.22 }, expirationIn(40)),
        option({ "call", 112, 2.45, 2.55, 0.21 }, expirationIn(40)) };
}

std::shared_ptr<const StrategyFilterMap> looseFilters()
{
    auto sets = std::make_shared<StrategyFilterMap>();
    // Only these three kinds get a set, and each starts from the fixture's filter for that kind
    // with minMarginToReturnPercentage set to 5.
    for (const char *kind : { "SHORT_PUT", "SHORT_CALL", "CREDIT_PUT_SPREAD" }) {
        StrategyFilterOption set = filter(QString::fromLatin1(kind));
        set.minMarginToReturnPercentage = 5;
        // The map is keyed by strategyId, so a repeated kind would replace its earlier set.
        sets->insert_or_assign(set.strategyId, set);
    }
    return sets;
}

template <typename... Parts> std::vector<Option> join(Parts... parts)
{
    // The fold appends each argument in the order given, so join(puts(), calls()) lists all puts
    // before the calls.
    std::vector<Option> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

Company searchResultsPlaceholder(const QString &ticker)
{
    // No price goes into this company; the pricing test expects the service to take currentMid and
    // currentPrice from the chain.
    return Company(ticker, now(), now(), ticker, ticker);
}

// Searches and records the progress texts.
struct Search {
    SearchResult result;
    QStringList progress;
};

Search search(
    const Company &company, QStringList kinds, std::shared_ptr<const StrategyFilterMap> filters = looseFilters())
{
    Search done;
    // The progress lambda holds a reference to `done`, which stays valid because awaitTask runs
    // the task to its end before `done` is returned. Passing nullptr for filters makes each kind
    // use its own defaults.
    done.result = awaitTask(SearchResultsService::instance().searchTradesForCompany(
        company, [&done](const QString &text) { done.progress.append(text); }, std::move(kinds), std::move(filters)));
    return done;
}

QStringList kindsOf(const std::vector<Trade> &trades)
{
    QStringList kinds;
    // A trade without a strategy type still takes a place in the list as an empty string, so
    // positions line up with the trades.
    for (const Trade &trade : trades)
        kinds.append(trade.strategyType.value_or(QString()));
    return kinds;
}

struct SearchResultsServiceTest : testing::Test {
    ApiTestContext api;
    ConsoleCapture console;
    // The clock is pinned for the whole test, so options built with expirationIn(40) stay 40 days
    // out when the service counts days.
    PinnedClock clock { now() };

    void serveChain(const QString &ticker, const Json &chain)
    {
        // The first test also checks that the service asks this path with the query
        // includeGreeks=true.
        api.server.on("GET", QStringLiteral("/options/chains/") + ticker, Reply::data(chain));
    }
};
} // namespace

TEST_F(SearchResultsServiceTest, KindsRunInTheFixedOrderAndReportTheirProgress)
{
    serveChain("ACME", chainJson(join(puts(), calls())));
    // The kinds are asked for as calls before puts, plus a covered kind and an unknown one. The
    // progress shows puts starting before calls, and the last two kinds add no "Starting" line.
    // Seven trades means 5 puts and 2 calls.
    const Search done = search(company(100, 100), { "SHORT_CALL", "SHORT_PUT", "COVERED_CALL", "NOT_A_KIND" });
    EXPECT_FALSE(done.result.error);
    EXPECT_EQ(done.progress,
        QStringList({ "Loading option chain...",
            "Analyzing strategies...",
            "Starting Short options strategy",
            "Starting Short calls options strategy",
            "Found 7 trades" }));
    EXPECT_EQ(kindsOf(done.result.trades),
        QStringList({ "SHORT_PUT", "SHORT_PUT", "SHORT_PUT", "SHORT_PUT", "SHORT_PUT", "SHORT_CALL", "SHORT_CALL" }));
    const auto &request = api.server.requests().last();
    EXPECT_EQ(request.path, "/options/chains/ACME");
    EXPECT_EQ(request.query, "includeGreeks=true");

    // mid(2, 2) skips the loading and analyzing lines, so only the two "Starting" lines are
    // compared. The short put runs first although it is asked for second.
    const Search order = search(company(100, 100), { "LONG_STRADDLE", "SHORT_PUT" });
    EXPECT_EQ(order.progress.mid(2, 2),
        QStringList({ "Starting Short options strategy", "Starting Long Straddles options strategy" }));
    EXPECT_EQ(kindsOf(order.result.trades).first(), "SHORT_PUT");
}

TEST_F(SearchResultsServiceTest, AChainThatDoesNotLoadIsTheCompanysError)
{
    api.server.on("GET", "/options/chains/ACME", Reply::error(404, "NOT_FOUND", "Unknown ticker"));
    // The BAD chain loads over HTTP, but its strike 90 holds a list with a bare number instead of
    // an option object, so parsing fails.
    api.server.on("GET", "/options/chains/BAD", Reply::data({ { "1800000000", { { "put", { { "90", { 5 } } } } } } }));
    for (const char *ticker : { "ACME", "BAD" }) {
        Company target = company(100, 100);
        target.ticker = QString::fromLatin1(ticker);
        const Search done = search(target, { "SHORT_PUT" });
        EXPECT_TRUE(done.result.trades.empty());
        EXPECT_EQ(done.result.error, "Failed to load option chain");
        // Both failures stop after the first progress text, before any analysis starts.
        EXPECT_EQ(done.progress, QStringList({ "Loading option chain..." }));
    }
    // Only the 404 for ACME is expected to write this log line, and exactly once.
    EXPECT_TRUE(console.lines().filter("SearchResultsServiceV2: Error fetching option chain for ACME: ").size() == 1);
}

// Without filter sets each kind runs with its own defaults, whose short-option delta limit is 0.25.
TEST_F(SearchResultsServiceTest, WithoutFilterSetsTheKindsDefaultsFindTheTrade)
{
    // A single put whose delta of -0.22 lies within the default limit.
    serveChain("ACME", chainJson({ option({ "put", 90, 2.95, 3.05, -0.22 }, expirationIn(40)) }));
    const Search done = search(company(100, 100), { "SHORT_PUT" }, nullptr);
    ASSERT_EQ(done.result.trades.size(), 1u);
    EXPECT_EQ(done.result.trades[0].legs[0].strike, 90);
}

TEST_F(SearchResultsServiceTest, APricelessCompanyTakesItsPriceFromTheChain)
{
    serveChain("ACME", chainJson(puts()));
    const Search priced = search(searchResultsPlaceholder("ACME"), { "SHORT_PUT" });
    ASSERT_EQ(priced.result.trades.size(), 5u);
    ASSERT_TRUE(priced.result.trades[0].company);
    EXPECT_EQ(priced.result.trades[0].company->currentMid, 100.0);
    EXPECT_EQ(priced.result.trades[0].company->currentPrice, 100.0);

    // Zeroing every option's underlying price leaves the chain with no price to fill the
    // placeholder company from. The error is expected to name the ticker.
    std::vector<Option> unpriced = puts();
    for (Option &option : unpriced)
        option.underlyingPrice = 0;
    serveChain("NOPX", chainJson(unpriced));
    const Search none = search(searchResultsPlaceholder("NOPX"), { "SHORT_PUT" });
    EXPECT_TRUE(none.result.trades.empty());
    EXPECT_TRUE(none.result.error && none.result.error->contains("NOPX"))
        << none.result.error.value_or(QString()).toStdString();
    // The next company is searched as usual.
    EXPECT_EQ(search(searchResultsPlaceholder("ACME"), { "SHORT_PUT" }).result.trades.size(), 5u);
}

// The short calls fail on a call whose own expiration no clock can hold; the short puts are kept.
TEST_F(SearchResultsServiceTest, AFailingKindKeepsTheOtherKindsTrades)
{
    std::vector<Option> options = puts();
    options.push_back(option({ "call", 120, 2.95, 3.05, 0.22 }, expirationIn(40)));
    Json chain = chainJson(options);
    // The huge expiration is written into the raw JSON after chainJson, so only this call carries
    // it. The SHORT_CALL kind fails on it while SHORT_PUT never reads it.
    chain[std::to_string(expirationIn(40))]["call"]["120"][0]["expiration"] = 400'000'000'000'000'000;
    serveChain("ACME", chain);
    const Search done = search(company(100, 100), { "SHORT_PUT", "SHORT_CALL" });
    EXPECT_EQ(kindsOf(done.result.trades), QStringList(5, QStringLiteral("SHORT_PUT")));
    ASSERT_TRUE(done.result.error);
    // The error joins the failing kind with its own message, and the progress still ends with the
    // count of kept trades.
    EXPECT_EQ(*done.result.error, "Some strategies failed: SHORT_CALL: Expiration out of range: 400000000000000000");
    EXPECT_EQ(done.progress.last(), "Found 5 trades");
}

// SHORT_STRADDLE keeps the short kinds' 30 to 55 days although its job is handed 40 to 100; its long twin
// reads the window it is handed.
TEST_F(SearchResultsServiceTest, ShortStraddlesSearchFortyFiveDaysOutNotSixty)
{
    const int64_t nowSeconds = now().millisecondsSinceEpoch() / 1000;
    // The generated chain's expirations lie 49 and 63 days out; move "now" so that they lie 45 and 60 days
    // out, and keep only that one.
    const auto oneExpiration = [&](int generatedDays, int wantedDays) {
        // Moving the generator's "now" back by the day difference shifts every expiration nearer.
        // For example, 49 and 45 moves it back 4 days, so the 49-day expiration lies 45 days from
        // the pinned clock.
        const Json all = OptionChainGenerator::generate(
            { .underlyingPrice = 100, .nowSeconds = nowSeconds - (generatedDays - wantedDays) * 86'400 });
        Json kept = Json::object();
        for (auto it = all.begin(); it != all.end(); ++it) {
            // Only the expiration exactly wantedDays out is served, so each ticker tests one
            // window.
            if (OptionChain::daysToExpiration(std::stoll(it.key())) == wantedDays)
                kept[it.key()] = it.value();
        }
        return kept;
    };
    serveChain("D45", oneExpiration(49, 45));
    serveChain("D60", oneExpiration(63, 60));
    Company at45 = company(100, 100), at60 = company(100, 100);
    at45.ticker = QStringLiteral("D45");
    at60.ticker = QStringLiteral("D60");
    // 45 days lies inside the short straddle's 30 to 55 days and 60 does not; the long straddle,
    // handed 40 to 100, accepts 60.
    EXPECT_FALSE(search(at45, { "SHORT_STRADDLE" }, nullptr).result.trades.empty());
    EXPECT_TRUE(search(at60, { "SHORT_STRADDLE" }, nullptr).result.trades.empty());
    EXPECT_FALSE(search(at60, { "LONG_STRADDLE" }, nullptr).result.trades.empty());
}

// A caller that goes away mid-search only has to check in its own progress callback.
TEST_F(SearchResultsServiceTest, ACallerMayGoAwayDuringTheSearch)
{
    serveChain("ACME", chainJson(join(puts(), calls())));
    // The QPointer turns null once caller is deleted, which is how the callback tells the caller
    // is gone.
    auto *caller = new QObject;
    QPointer<QObject> guard(caller);
    QStringList heard;
    auto task = SearchResultsService::instance().searchTradesForCompany(
        company(100, 100),
        [guard, &heard](const QString &text) {
            if (guard)
                heard.append(text);
        },
        { "SHORT_PUT", "SHORT_CALL" },
        looseFilters());
    // Only "Loading option chain..." is heard, so it is reported before the task returns to this
    // line. Every later text is dropped by the guard, yet the search still finishes with 7 trades.
    delete caller;
    const SearchResult result = awaitTask(std::move(task));
    EXPECT_EQ(heard, QStringList({ "Loading option chain..." }));
    EXPECT_EQ(result.trades.size(), 7u);
}

TEST_F(SearchResultsServiceTest, FilterSetsAreNothingWhenThereAreNoneOrTheyFail)
{
    const QString path = QStringLiteral("/trading/strategy-filters");
    api.server.on("GET", path, Reply::data(Json::array()));
    // An empty list gives nullptr rather than an empty map.
    EXPECT_EQ(awaitTask(SearchResultsService::instance().getStrategyFilterOptions()), nullptr);
    api.environment.prefs().clear(); // the empty list is kept for a day like any other answer
    api.server.on("GET",
        path,
        Reply::data(Json::array({ Json { { "id", "f" }, { "strategyType", "SHORT_PUT" }, { "minDelta", 0.3 } } })));
    const auto sets = awaitTask(SearchResultsService::instance().getStrategyFilterOptions());
    ASSERT_TRUE(sets);
    EXPECT_EQ(sets->at("SHORT_PUT").minDelta, 0.3);
    // Clearing the preferences drops the cached list, so the error reply is actually fetched.
    api.environment.prefs().clear();
    api.server.on("GET", path, Reply::error(500, "SERVER_ERROR", "down"));
    EXPECT_EQ(awaitTask(SearchResultsService::instance().getStrategyFilterOptions()), nullptr);
}

// Covered, stock and unknown kinds are no search: the job gives nothing, whatever the chain holds.
TEST(StrategySearchWorker, SearchesOnlyTheSearchableKinds)
{
    const PinnedClock clock(now());
    const auto chain = std::make_shared<const OptionChain>(StrategyFixtures::chain(company(100, 100), puts()));
    StrategyFilterOption loose = filter(QStringLiteral("SHORT_PUT"));
    loose.minMarginToReturnPercentage = 5;
    for (const char *kind : { "SHORT_PUT", "COVERED_PUT", "STOCK_TRADE_LONG", "NOPE" }) {
        // The chain and filter go straight into the message, so this checks the worker alone,
        // without any fetch or progress reporting.
        const StrategySearchMessage message {
            QString::fromLatin1(kind), false, true, QStringLiteral("put"), chain, loose, std::nullopt, std::nullopt
        };
        // Only SHORT_PUT yields trades, the same five the service search finds; the covered, stock
        // and unknown kinds give none.
        EXPECT_EQ(StrategyService::findTrades(message).size(), kind == std::string_view("SHORT_PUT") ? 5u : 0u) << kind;
    }
}
