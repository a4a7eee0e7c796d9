/*
 * Drives the correlation results holder against fake REST and correlation servers and checks every
 * state it publishes. SearchServer registers the company, candle and per-instrument correlation
 * replies. Each test then initialises the holder, usually through preparedCubit, which waits for
 * the loaded state. It starts a search, and StateLog records the published states so they can be
 * compared with the instruments the server saw. ManualWaits supplies the holder's sleeper, so the
 * three-second pause after a failure ends only when a test releases it. FailingService makes one
 * chosen processing call throw, and the last test closes the holder while an answer is still on
 * the way.
 */
#include "app/features/correlation/blocs/correlation_results_cubit.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/manual_waits.h"
#include "support/market_replies.h"
#include "support/scoped_environment_variable.h"
#include "support/tracked_events.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTimer>
#include <stdexcept>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;
using CorrelationResultsKind = CorrelationResultsState::Kind;

namespace
{
// The ten instruments the holder searches for a ticker, in the order it asks them; tests slice
// this list to build the requests they expect.
const QStringList defaults { "TLT", "SPY", "QQQ", "IWM", "DIA", "USO", "GLD", "VIX", "EEM", "EFA" };

// One match of `second` for AAPL's chart; the k-th instrument's windows lie in its own year.
Json matchJson(const QString &searched, const QString &second, int k)
{
    // Years run from 2015 for k = 0 up to 2024 for k = 9, so none of the ten instruments share a
    // window.
    const std::string year = std::to_string(2015 + k % 10);
    // Growth cycles 2.5, -1.5, 0.5 by k mod 3. Over k = 0..9 that gives four bullish matches (k =
    // 0, 3, 6, 9) and three bearish ones (k = 1, 4, 7), the counts the search test expects.
    const double growth = k % 3 == 0 ? 2.5 : k % 3 == 1 ? -1.5 : 0.5;
    // The beta's sign alternates and its size grows with k, so k = 9 gives -0.86, the largest
    // absolute beta, and that instrument comes first once results are sorted.
    return { { "symbol", searched.toStdString() },
        { "second_ticker", second.toStdString() },
        { "start_date", year + "-02-01" },
        { "end_date", year + "-05-01" },
        { "target_date", year + "-06-01" },
        { "beta", (k % 2 ? -1 : 1) * (0.5 + 0.04 * k) },
        { "prediction_growth_percent", growth },
        { "prediction_bullish", growth > 1 },
        { "prediction_bearish", growth < -1 } };
}

// The REST server with candles for every instrument and the correlation service, which answers the
// instruments asked for in turn.
struct SearchServer {
    ApiTestContext api;
    TestServer correlation { QStringLiteral("/correlation") };
    // Declared after `correlation` because it reads that server's base URL, and members are built
    // in declaration order.
    ScopedEnvironmentVariable url { "ORVANTIS_CORRELATION_BASE_URL", correlation.baseUrl().toUtf8() };

    explicit SearchServer(const QString &searched)
    {
        // The search returns one company, whose name becomes the loaded state's company.
        api.server.on("GET",
            "/companies/search",
            Reply::data(Json::array({ { { "ticker", "AAPL" }, { "name", "Apple Inc." } } })));
        // Every instrument and the searched ticker get the same two candles, which is why the
        // loaded chart holds two entries.
        for (const QString &ticker : defaults + QStringList { searched }) {
            const std::string t = ticker.toStdString();
            api.server.on("GET",
                "/market/" + ticker + "/candles",
                Reply::data(Json::array({ candleJson(t, "2019-01-02"), candleJson(t, "2019-01-03") })));
        }
    }

    // Each asked instrument answers with one match, or with none when `matches` is false.
    void answer(const QString &searched, const QStringList &asked, bool matches = true)
    {
        // One reply per asked instrument, queued so the k-th correlation request gets the k-th
        // reply. Here k is the position in `asked`, not in `defaults`, so years and betas follow
        // the asking order.
        QList<Reply> replies;
        for (int k = 0; k < asked.size(); ++k) {
            Json betas = Json::array();
            if (matches)
                betas.push_back(matchJson(searched, asked[k], k));
            replies.append(Reply::json({ { "betas", betas } }));
        }
        correlation.on("POST", "/get_correlation", replies);
    }

    QStringList askedInstruments() const
    {
        QStringList asked;
        // Takes second_ticker from each recorded correlation request in arrival order, giving the
        // instruments the holder actually asked for.
        for (const auto &request : correlation.requests("POST", "/get_correlation"))
            asked.append(QString::fromStdString(request.json()["second_ticker"].get<std::string>()));
        return asked;
    }
};

// Every state the holder publishes, in order.
struct StateLog {
    explicit StateLog(CorrelationResultsCubit &cubit)
    {
        // The connection is tied to `context`, so Qt drops it when the log is destroyed and the
        // lambda never runs against a dead log.
        QObject::connect(
            &cubit, &StateHolder::stateChanged, &context, [this, &cubit] { states.append(cubit.state()); });
    }
    // Filters the recorded states by kind, keeping the order they were published in.
    QList<CorrelationResultsState> ofKind(CorrelationResultsKind kind) const
    {
        QList<CorrelationResultsState> found;
        for (const auto &state : states)
            if (state.kind == kind)
                found.append(state);
        return found;
    }

    QObject context;
    QList<CorrelationResultsState> states;
};

// Builds a holder on the manual sleeper, initialises it and blocks until it is loaded, so callers
// start every search from the ready state; the real service is used unless one is passed.
std::unique_ptr<CorrelationResultsCubit> preparedCubit(const QString &ticker,
    ManualWaits &waits,
    std::unique_ptr<CorrelationResultsService> service = std::make_unique<CorrelationResultsService>())
{
    auto cubit = std::make_unique<CorrelationResultsCubit>(waits.sleeper(), std::move(service));
    cubit->initialize(ticker);
    awaitCondition([&] { return cubit->state().isLoaded(); });
    return cubit;
}

// Fails its nth processing.
class FailingService : public CorrelationResultsService
{
public:
    explicit FailingService(int failing)
        : m_failing(failing)
    {
    }
    // Counts every call. Only the call whose number equals `m_failing` throws; all others delegate
    // to the real processing.
    QCoro::Task<ProcessedCorrelations> processCorrelationsData(QList<Correlation> correlations) override
    {
        if (++m_calls == m_failing)
            throw std::runtime_error("candles unreadable");
        return CorrelationResultsService::processCorrelationsData(std::move(correlations));
    }

private:
    int m_failing;
    int m_calls = 0;
};
} // namespace

TEST(CorrelationResultsCubit, AnEmptyTickerIsAnErrorWithItsCode)
{
    ManualWaits waits;
    CorrelationResultsCubit cubit(waits.sleeper(), std::make_unique<CorrelationResultsService>());
    // An empty ticker is rejected at once, with nothing awaited. The later start leaves the error
    // in place.
    cubit.initialize(QString());
    EXPECT_TRUE(cubit.state().isError());
    EXPECT_EQ(cubit.state().message, "Ticker cannot be empty");
    EXPECT_EQ(cubit.state().code, "EMPTY_TICKER");
    cubit.startCorrelationAnalysis();
    EXPECT_TRUE(cubit.state().isError());
}

TEST(CorrelationResultsCubit, SearchesEveryInstrumentInOrderWithAResultAfterEach)
{
    SearchServer server(QStringLiteral("AAPL"));
    server.answer(QStringLiteral("AAPL"), defaults);
    TrackedEvents tracked;
    ManualWaits waits;
    auto cubit
        = std::make_unique<CorrelationResultsCubit>(waits.sleeper(), std::make_unique<CorrelationResultsService>());
    StateLog log(*cubit);

    cubit->initialize(QStringLiteral("AAPL"));
    // Loading is published synchronously by initialize, before any reply arrives.
    EXPECT_EQ(cubit->state().kind, CorrelationResultsKind::Loading);
    EXPECT_EQ(cubit->state().message, "Loading data for AAPL...");
    awaitCondition([&] { return cubit->state().isLoaded(); });
    const CorrelationResultsState ready = cubit->state();
    // The searched ticker comes first, then the ten instruments: eleven tickers in all.
    EXPECT_EQ(ready.correlationTickers, QStringList { "AAPL" } + defaults);
    EXPECT_EQ(ready.company->name, "Apple Inc.");
    EXPECT_EQ(ready.mainGraphData.size(), 2u);
    EXPECT_EQ(ready.correlationStrategy, "close_spearman");
    EXPECT_EQ(tracked.named("Screen Open").value(0).value("screen"), "Correlation Results");
    EXPECT_EQ(tracked.named("Correlation Analysis Initialized V2").value(0).value("companyName"), "Apple Inc.");

    // Clearing here keeps only the states caused by the start.
    log.states.clear();
    cubit->startCorrelationAnalysis();
    cubit->startCorrelationAnalysis(); // a second start while one runs does nothing
    // The very first state after start already marks it tapped and loading, before any request has
    // been answered.
    EXPECT_TRUE(log.states[0].startTapped);
    EXPECT_TRUE(log.states[0].isLoading);
    awaitIdle(*cubit);

    EXPECT_EQ(server.askedInstruments(), defaults);
    // The body carries the searched ticker, the instrument, a timeframe of 70 and the current
    // strategy.
    EXPECT_EQ(server.correlation.requests("POST", "/get_correlation")[0].body,
        R"({"ticker":"AAPL","second_ticker":"TLT","timeframe":70,"correlation_strategy":"close_spearman"})");
    // Each instrument: the state naming it, then its partial result.
    ASSERT_EQ(log.states.size(), 1 + 2 * 10 + 1);
    for (int k = 0; k < 10; ++k) {
        const CorrelationResultsState &asking = log.states[1 + 2 * k];
        const CorrelationResultsState &partial = log.states[2 + 2 * k];
        EXPECT_EQ(asking.kind, CorrelationResultsKind::Loaded) << k;
        EXPECT_EQ(asking.currentLoadingTicker, defaults[k]) << k;
        // The index is the instrument's position in correlationTickers, where the searched ticker
        // sits at 0, so instrument k sits at k + 1.
        EXPECT_EQ(asking.currentLoadingIndex, k + 1) << k;
        EXPECT_EQ(partial.kind, CorrelationResultsKind::PartialUpdate) << k;
        // The searched ticker counts as processed before any request, so after instrument k the
        // count is k + 2: TLT gives 2 of 11, EFA 11 of 11.
        EXPECT_EQ(partial.message, QStringLiteral("Processed %1 of 11 tickers").arg(k + 2)) << k;
        EXPECT_EQ(partial.correlations.size(), k + 1) << k;
        EXPECT_EQ(partial.currentLoadingTicker, defaults[k]) << k;
        // Only the last partial, k = 9, already reports loading as over.
        EXPECT_EQ(partial.isLoading, k < 9) << k;
    }
    const CorrelationResultsState &done = cubit->state();
    EXPECT_EQ(done.kind, CorrelationResultsKind::Loaded);
    EXPECT_FALSE(done.isLoading);
    EXPECT_FALSE(done.currentLoadingTicker);
    EXPECT_FALSE(done.currentLoadingIndex);
    EXPECT_TRUE(done.startTapped);
    ASSERT_EQ(done.correlations.size(), 10);
    for (qsizetype i = 1; i < done.correlations.size(); ++i)
        EXPECT_GE(std::abs(done.correlations[i - 1].beta), std::abs(done.correlations[i].beta));
    EXPECT_EQ(done.correlations[0].secondTicker, "EFA"); // the largest absolute beta
    EXPECT_EQ(done.finishedCorrelationTickers, QStringList { "AAPL" } + defaults);
    EXPECT_EQ(done.correlationCandles.size(), 10);
    EXPECT_EQ(done.futureCandles.size(), 10u);
    EXPECT_EQ(done.allCorrelationsCount, 10);
    EXPECT_EQ(done.bullishCorrelations, 4);
    EXPECT_EQ(done.bearishCorrelations, 3);
    EXPECT_DOUBLE_EQ(done.bullishMove, 2.5);
    EXPECT_DOUBLE_EQ(done.bearishMove, -1.5);
    EXPECT_EQ(done.colors.size(), 10);
    EXPECT_FALSE(done.histogramData.isEmpty());
    // Each instrument's candles are fetched once over the whole search, not again for each later
    // partial result.
    for (const QString &ticker : defaults)
        EXPECT_EQ(server.api.server.requests("GET", "/market/" + ticker + "/candles").size(), 1)
            << ticker.toStdString();
    const auto analysis = tracked.named("Correlation Analysis V2");
    ASSERT_EQ(analysis.size(), 1);
    // The platform is copied from the event itself, so the comparison ignores that field.
    EXPECT_EQ(analysis[0],
        (QVariantMap { { "ticker", "AAPL" },
            { "strategy", "close_spearman" },
            { "tickerCount", 11 },
            { "correlationsFound", 10 },
            { "platform", analysis[0].value("platform") } }));
}

TEST(CorrelationResultsCubit, TheSearchedTickerIsSkippedWhereItStands)
{
    // Each case gives the searched ticker, the ticker list expected after loading, the instruments
    // asked, and the last partial result's message and loading flag.
    struct Case {
        QString ticker;
        QStringList instruments;
        QStringList asked;
        QString lastMessage;
        bool lastStillLoading;
    } cases[] = {
        { "SPY", defaults, QStringList(defaults).mid(0, 1) + defaults.mid(2), "Processed 10 of 10 tickers", false },
        { "spy", QStringList { "spy" } + defaults, defaults, "Processed 11 of 11 tickers", false },
        { "EFA", defaults, defaults.mid(0, 9), "Processed 9 of 10 tickers", true },
    };
    // SPY is already second in the list, so it stays there, is not asked, and counts run to 10.
    // Lower-case spy does not match SPY, so it is prepended and all ten are asked. EFA is last, so
    // the last partial comes from EEM, the ninth ticker, reads 9 of 10 and still says loading;
    // only the final state clears it.
    for (const Case &c : cases) {
        SearchServer server(c.ticker);
        // Replies are queued by asked position, exactly as many as the requests expected.
        server.answer(c.ticker, c.asked);
        ManualWaits waits;
        auto cubit = preparedCubit(c.ticker, waits);
        EXPECT_EQ(cubit->state().correlationTickers, c.instruments) << c.ticker.toStdString();
        StateLog log(*cubit);
        cubit->startCorrelationAnalysis();
        awaitIdle(*cubit);

        EXPECT_EQ(server.askedInstruments(), c.asked) << c.ticker.toStdString();
        const auto partials = log.ofKind(CorrelationResultsKind::PartialUpdate);
        ASSERT_FALSE(partials.isEmpty());
        EXPECT_EQ(partials.last().message, c.lastMessage) << c.ticker.toStdString();
        EXPECT_EQ(partials.last().isLoading, c.lastStillLoading) << c.ticker.toStdString();
        EXPECT_FALSE(cubit->state().isLoading) << c.ticker.toStdString();
        EXPECT_EQ(cubit->state().kind, CorrelationResultsKind::Loaded);
    }
}

TEST(CorrelationResultsCubit, NoMatchesAnywhereEndsStartedAndEmpty)
{
    SearchServer server(QStringLiteral("AAPL"));
    // Passing false makes every reply carry an empty betas list.
    server.answer(QStringLiteral("AAPL"), defaults, false);
    ManualWaits waits;
    auto cubit = preparedCubit(QStringLiteral("AAPL"), waits);
    StateLog log(*cubit);
    cubit->startCorrelationAnalysis();
    awaitIdle(*cubit);

    // Each instrument still publishes its partial result even with nothing found.
    EXPECT_EQ(log.ofKind(CorrelationResultsKind::PartialUpdate).size(), 10);
    const CorrelationResultsState &done = cubit->state();
    EXPECT_TRUE(done.startTapped);
    EXPECT_FALSE(done.isLoading);
    EXPECT_TRUE(done.correlations.isEmpty());
    EXPECT_TRUE(done.histogramData.isEmpty());
    EXPECT_EQ(done.allCorrelationsCount, 0);
    // With no matches, no instrument's candles are fetched.
    EXPECT_TRUE(server.api.server.requests("GET", "/market/TLT/candles").isEmpty());
}

TEST(CorrelationResultsCubit, AFailedSearchReturnsToTheStateBeforeStartAfterThreeSeconds)
{
    SearchServer server(QStringLiteral("AAPL"));
    server.answer(QStringLiteral("AAPL"), defaults);
    ManualWaits waits;
    // Processing runs after each instrument's answer, so the third call, after QQQ, throws and no
    // further instrument is asked.
    auto cubit = preparedCubit(QStringLiteral("AAPL"), waits, std::make_unique<FailingService>(3));
    // Changing the strategy first shows that the restored state keeps choices made before the
    // start.
    cubit->updateCorrelationStrategy(QStringLiteral("all_spearman"));
    const CorrelationResultsState before = cubit->state();
    cubit->startCorrelationAnalysis();

    awaitCondition([&] { return cubit->state().isError(); });
    EXPECT_EQ(cubit->state().message, "Analysis failed: candles unreadable");
    EXPECT_FALSE(cubit->state().code);
    EXPECT_TRUE(cubit->state().error);
    EXPECT_EQ(server.askedInstruments(), defaults.mid(0, 3));
    // The holder asks its sleeper for exactly one three-second pause.
    EXPECT_EQ(waits.requested(), std::vector<std::chrono::milliseconds> { 3s });
    processEvents(20ms); // the error stays while its wait is open
    EXPECT_TRUE(cubit->state().isError());

    // Releasing the pause lets the holder restore the snapshot taken before the start.
    waits.release();
    awaitIdle(*cubit);
    EXPECT_EQ(cubit->state(), before);
    EXPECT_EQ(cubit->state().correlationStrategy, "all_spearman");
    EXPECT_EQ(
        server.correlation.requests("POST", "/get_correlation")[0].json()["correlation_strategy"], "all_spearman");
}

TEST(CorrelationResultsCubit, AStrategyBeforeASearchChangesOnlyItAfterOneClearsTheResults)
{
    SearchServer server(QStringLiteral("AAPL"));
    server.answer(QStringLiteral("AAPL"), defaults);
    ManualWaits waits;
    auto cubit = preparedCubit(QStringLiteral("AAPL"), waits);
    StateLog log(*cubit);

    // Before any search, the change publishes a single StrategyChanged state and clears nothing.
    cubit->updateCorrelationStrategy(QStringLiteral("close_default"));
    ASSERT_EQ(log.states.size(), 1);
    EXPECT_EQ(cubit->state().kind, CorrelationResultsKind::StrategyChanged);
    EXPECT_EQ(cubit->state().correlationStrategy, "close_default");

    cubit->startCorrelationAnalysis();
    awaitIdle(*cubit);
    ASSERT_EQ(cubit->state().correlations.size(), 10);
    log.states.clear();
    cubit->updateCorrelationStrategy(QStringLiteral("all_spearman"));
    // After a search two states follow: StrategyChanged still carrying the ten results, then
    // Loaded with results, counts and colours cleared.
    ASSERT_EQ(log.states.size(), 2);
    EXPECT_EQ(log.states[0].kind, CorrelationResultsKind::StrategyChanged);
    EXPECT_EQ(log.states[0].correlations.size(), 10);
    const CorrelationResultsState &cleared = log.states[1];
    EXPECT_EQ(cleared.kind, CorrelationResultsKind::Loaded);
    EXPECT_EQ(cleared.correlationStrategy, "all_spearman");
    EXPECT_FALSE(cleared.startTapped);
    EXPECT_TRUE(cleared.correlations.isEmpty());
    EXPECT_TRUE(cleared.correlationCandles.isEmpty());
    EXPECT_TRUE(cleared.colors.isEmpty());
    EXPECT_TRUE(cleared.finishedCorrelationTickers.isEmpty());
    EXPECT_EQ(cleared.allCorrelationsCount, 0);
    EXPECT_EQ(cleared.bullishMove, 0);
    // The chart data and the ticker list survive the clearing.
    EXPECT_EQ(cleared.mainGraphData, cubit->state().mainGraphData);
    EXPECT_EQ(cleared.correlationTickers.size(), 11);
}

TEST(CorrelationResultsCubit, ClosedDuringASearchItPublishesNothingMore)
{
    SearchServer server(QStringLiteral("AAPL"));
    // Every correlation request answers with no matches after 100 ms, so the search is still
    // waiting when the holder is closed.
    server.correlation.on("POST", "/get_correlation", Reply::json({ { "betas", Json::array() } }).after(100ms));
    ManualWaits waits;
    auto cubit = preparedCubit(QStringLiteral("AAPL"), waits);
    StateLog log(*cubit);
    cubit->startCorrelationAnalysis();
    // Counts the states published up to the start; none may follow the close.
    const auto published = log.states.size();
    cubit->close();
    awaitIdle(*cubit);
    awaitRequestsEnded(); // the answer under way arrives
    EXPECT_EQ(log.states.size(), published);
    cubit.reset(); // destroyed with the answer gone
    processEvents(20ms); // whatever it left posted runs, and finds nothing
}
