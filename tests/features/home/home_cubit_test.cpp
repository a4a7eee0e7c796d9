/*
 * Drives HomeCubit against a scripted test server and a virtual clock. HomeHolder registers a
 * reply for each home endpoint and owns the API context, the timers the cubit sleeps on and a
 * recorder of every published state. It also offers helpers that move time and wait for a given
 * number of requests. The tests check that loading runs in timed waves followed by a
 * screen-opening event, and that closing ends the sequence. They also check how rows, choices,
 * sector rows and per-section statuses follow from the replies, and which signals each user action
 * fires.
 */
#include "app/features/home/blocs/home_cubit.h"

#include "app/utils/crash_reporter.h"
#include "app/widgets/charts/candles/candle_list.h"
#include "features/auth/blocs/state_recorder.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/market_replies.h"
#include "support/tracked_events.h"
#include "support/virtual_timers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;
using HomeCard = HomeCards::Card;
using HomeKind = HomeSectionStatus::Kind;

namespace
{
// Every item has a ticker and a price of 100, the shape the movers and indicators replies use.
Json homeStocks(std::initializer_list<const char *> tickers)
{
    Json list = Json::array();
    for (const char *ticker : tickers)
        list.push_back({ { "ticker", ticker }, { "price", 100 } });
    return list;
}

// Builds a sector entry whose companies are named name0, name1 and so on, with values starting at
// 10. sector("Tech", 10) gives ten companies valued 10 to 19.
Json sector(const char *name, int companies)
{
    Json list = Json::array();
    for (int i = 0; i < companies; ++i)
        list.push_back(
            { { "name", std::string(name) + std::to_string(i) }, { "value", 10 + i }, { "secondary_value", 1.5 } });
    return { { "name", name }, { "companies", list } };
}

struct HomeHolder {
    HomeHolder()
    {
        // The crash reporter is a process-wide instance. It is cleared here so the count checked
        // in the failure test starts from zero.
        CrashReporter::instance().clearReports();
        server().on("GET", "/market/indices", Reply::data({ { "SPY", { { "price", 512.3 } } } }));
        // Each fund gets two candles, newest first, with the newer one closing at 12. Tests use
        // this to see the cubit store them oldest first.
        for (const char *ticker : { "SPY", "QQQ", "IWM" })
            server().on("GET",
                QStringLiteral("/market/%1/candles").arg(QLatin1String(ticker)),
                Reply::data(
                    Json::array({ candleJson(ticker, "2026-03-03", 12), candleJson(ticker, "2026-03-02", 11) })));
        server().on("GET", "/users/profile", Reply::data({ { "id", "u1" }, { "email", "ann@example.com" } }));
        server().on("GET",
            "/market/movers",
            Reply::data({ { "gainers", homeStocks({ "NVDA", "AMD" }) },
                { "losers", homeStocks({ "INTC" }) },
                { "mostActive", homeStocks({ "TSLA" }) } }));
        server().on("GET",
            "/market/sectors",
            Reply::data(Json::array({ sector("Tech", 10), sector("Energy", 10), sector("Health", 10) })));
        Json indicators = Json::object();
        for (const char *key : { "overbought",
                 "oversold",
                 "newHighs",
                 "newLows",
                 "volumeSpikes",
                 "lowVolume",
                 "nearSMA50Above",
                 "nearSMA50Below",
                 "nearSMA200Above",
                 "nearSMA200Below" })
            indicators[key] = homeStocks({ "MSFT" });
        // Oversold gets seven items, more than the 5 rows a card shows at first, so show more has
        // something extra to reveal.
        indicators["oversold"] = homeStocks({ "A", "B", "C", "D", "E", "F", "G" });
        server().on("GET", "/market/indicators", Reply::data(indicators));
        server().on("GET",
            "/market/breadth",
            Reply::data({ { "advances", 310 }, { "declines", 190 }, { "unchanged", 3 }, { "ratio", 1.63 } }));
    }

    TestServer &server() { return api.server; }
    // Runs the waves and the screen-opening wait, then waits for every answer.
    void finishLoading()
    {
        // Two seconds covers the waves at 0, 50, 250 and 550 ms and the 1000 ms wait after the
        // last one before the screen-opening event.
        timers.advance(2s);
        awaitIdle(cubit);
    }
    int requestCount() const { return int(api.server.requests().size()); }
    // Lets `d` pass and waits until `requests` requests in all have arrived.
    void advanceTo(std::chrono::milliseconds d, int requests)
    {
        timers.advance(d);
        // Moving the clock only starts the next wave. This waits until that wave's requests have
        // reached the server.
        awaitCondition([&] { return requestCount() >= requests; });
    }
    // Paths are sorted so that requests sent in the same wave compare the same whatever order they
    // went out in.
    QStringList pathsFrom(int first) const
    {
        QStringList paths;
        for (qsizetype i = first; i < api.server.requests().size(); ++i)
            paths.append(api.server.requests()[i].path);
        paths.sort();
        return paths;
    }
    QStringList tickers(HomeCard card)
    {
        QStringList result;
        for (const HomeCards::Row &row : cubit.cardRows(card).rows())
            result.append(row.ticker);
        return result;
    }

    ApiTestContext api;
    VirtualTimers timers;
    // Members are built in declaration order. timers must come before cubit, which takes its
    // sleeper, and recorder after cubit, which it watches.
    HomeCubit cubit { timers.sleeper() };
    StateRecorder<HomeCubit> recorder { cubit };
};
} // namespace

TEST(HomeCubit, LoadsInFourWavesThenRecordsTheScreenOpening)
{
    HomeHolder home;
    home.api.setToken(QStringLiteral("t-1"));
    TrackedEvents tracked;

    // The first wave is the index quotes and the SPY candles, sent at once. Nothing more goes out
    // during the next 49 ms.
    home.cubit.loadInitialData();
    EXPECT_TRUE(home.cubit.state().isLoading);
    awaitCondition([&] { return home.requestCount() == 2; });
    EXPECT_EQ(home.pathsFrom(0), (QStringList { "/market/SPY/candles", "/market/indices" }));
    home.timers.advance(49ms);
    EXPECT_EQ(home.requestCount(), 2);

    // At 50 ms the other two funds and the profile go out. At 250 ms movers and sectors follow,
    // and at 550 ms indicators and breadth, after which isLoading is cleared.
    home.advanceTo(1ms, 5);
    EXPECT_EQ(home.pathsFrom(2), (QStringList { "/market/IWM/candles", "/market/QQQ/candles", "/users/profile" }));
    home.advanceTo(200ms, 7);
    EXPECT_EQ(home.pathsFrom(5), (QStringList { "/market/movers", "/market/sectors" }));
    home.advanceTo(300ms, 9);
    EXPECT_EQ(home.pathsFrom(7), (QStringList { "/market/breadth", "/market/indicators" }));
    EXPECT_FALSE(home.cubit.state().isLoading);
    EXPECT_EQ(home.api.server.requests("GET", "/market/SPY/candles")[0].query, "");
    // The screen-opening event comes exactly 1000 ms after the last wave, not a millisecond
    // earlier.
    home.timers.advance(999ms);
    EXPECT_TRUE(tracked.named(QStringLiteral("Screen Open")).isEmpty());
    home.timers.advance(1ms);
    EXPECT_EQ(tracked.named(QStringLiteral("Screen Open")),
        (QList<QVariantMap> {
            { { "screen", "Home" }, { "matomoName", "Home" }, { "matomoAction", "" }, { "platform", "win" } } }));

    awaitIdle(home.cubit);
    const HomeStateV2 &state = home.cubit.state();
    EXPECT_EQ(state.userData->id, "u1");
    EXPECT_EQ(state.marketIndices["SPY"]["price"], 512.3);
    ASSERT_EQ(state.candlesSPY.size(), 2);
    // Candles arrive newest first and are stored oldest first.
    EXPECT_LT(state.candlesSPY[0].date.millisecondsSinceEpoch(), state.candlesSPY[1].date.millisecondsSinceEpoch());
    EXPECT_EQ(state.dataGainers.size(), 2);
    EXPECT_EQ(state.dataMostActive[0]["ticker"], "TSLA");
    EXPECT_EQ(state.dataVolumeHigh[0]["ticker"], "MSFT");
    EXPECT_EQ(state.marketBreadth["advances"], 310);
    // Three sectors of ten companies flatten into 30 rows, and the light list holds 20. Row 10 is
    // Energy's first company, whose value of 10 is stored as a double.
    EXPECT_EQ(state.aggregateData.size(), 30);
    EXPECT_EQ(state.aggregateDataLight.size(), 20);
    EXPECT_EQ(state.aggregateData[10]["group"], "Energy");
    EXPECT_EQ(state.aggregateData[10]["value"], 10.0);
    for (const char *section : { "indices", "SPY", "QQQ", "IWM", "movers", "sectors", "indicators", "breadth" })
        EXPECT_EQ(state.statusOf(QLatin1String(section)).kind, HomeKind::Loaded) << section;
}

TEST(HomeCubit, ClosingMidSequenceEndsItQuietly)
{
    HomeHolder home;
    TrackedEvents tracked;
    home.cubit.loadInitialData();
    // The cubit is closed right after the second wave is sent. The later waves, the answers and
    // the screen-opening event must then all be dropped: no state is published and the request
    // count stays at 5.
    home.advanceTo(100ms, 5);
    home.cubit.close();
    const size_t published = home.recorder.states().size();

    home.timers.advance(5s);
    awaitIdle(home.cubit);
    EXPECT_EQ(home.recorder.states().size(), published);
    EXPECT_EQ(home.requestCount(), 5);
    EXPECT_TRUE(tracked.named(QStringLiteral("Screen Open")).isEmpty());
}

TEST(HomeCubit, CardsShowTheChosenListUpToTheirRowCount)
{
    HomeHolder home;
    home.cubit.loadInitialData();
    home.finishLoading();

    // The first state: oversold, gainers, new highs (its "52W" is no choice), high volume, 50-day below.
    EXPECT_EQ(home.tickers(HomeCard::PriceExtremes), (QStringList { "A", "B", "C", "D", "E" }));
    // The key suffix is the card's row count, 5 before show more.
    EXPECT_EQ(home.cubit.cardRows(HomeCard::PriceExtremes).rows()[0].key, "A_5");
    const ListModelBase &model = home.cubit.cardRows(HomeCard::PriceExtremes);
    // Role UserRole + 2 returns the row's whole source item as a map.
    EXPECT_EQ(
        model.data(model.index(0), Qt::UserRole + 2).toMap(), (QVariantMap { { "ticker", "A" }, { "price", 100 } }));
    EXPECT_EQ(home.tickers(HomeCard::GainersLosers), (QStringList { "NVDA", "AMD" }));
    EXPECT_EQ(HomeCards::selectedIndex(home.cubit.state(), HomeCard::WeekExtremes), 0);
    EXPECT_EQ(HomeCards::selectedIndex(home.cubit.state(), HomeCard::MovingAverages), 1);
    EXPECT_EQ(HomeCards::sectionKey(home.cubit.state(), HomeCard::MovingAverages), "movingAverages50");

    // Show more raises the count to 15, so all seven oversold items appear and the keys end in
    // _15.
    home.cubit.toggleShowMore(QStringLiteral("overboughtOversold"));
    EXPECT_EQ(home.tickers(HomeCard::PriceExtremes).size(), 7);
    EXPECT_EQ(home.cubit.cardRows(HomeCard::PriceExtremes).rows()[0].key, "A_15");
    // Index 1 picks the second label, Losers, which has one item.
    home.cubit.selectGainers(1);
    EXPECT_EQ(home.cubit.state().selectedGainers, "Losers");
    EXPECT_EQ(home.tickers(HomeCard::GainersLosers), QStringList { "INTC" });
    // selectMADays takes a number and stores it as text.
    home.cubit.selectMADays(200);
    EXPECT_EQ(home.cubit.state().selectedDaysMA, "200");
    EXPECT_EQ(HomeCards::sectionKey(home.cubit.state(), HomeCard::MovingAverages), "movingAverages200");
}

// The chart, the returns table and the sector map are made again only when what they show changes: a
// choice in a card hands them nothing new, so the views above the cards do not redo their work.
TEST(HomeCubit, TheViewsAboveTheCardsChangeOnlyWithWhatTheyShow)
{
    HomeHolder home;
    HomeCubit &cubit = home.cubit;
    // Before any load, each view reports loading and the returns model has no cells.
    EXPECT_EQ(cubit.chartPhase().value("phase"), "loading");
    EXPECT_EQ(cubit.returnsPhase().value("phase"), "loading");
    EXPECT_EQ(cubit.returnCells()->count(), 0);
    cubit.loadInitialData();
    home.finishLoading();

    EXPECT_EQ(cubit.chartPhase().value("phase"), "rows");
    EXPECT_EQ(cubit.returnsPhase().value("phase"), "rows");
    EXPECT_EQ(cubit.sectorsPhase().value("phase"), "rows");
    EXPECT_EQ(cubit.sectorRows().size(), 30);
    EXPECT_EQ(cubit.sectorRows()[0].toMap().value("group"), "Tech");
    const auto candles = [&] { return cubit.indexCandles().value<CandleList>().candles(); };
    ASSERT_EQ(candles().size(), 2u);
    EXPECT_EQ(candles()[0].ticker, "SPY");
    EXPECT_EQ(candles()[1].close, 12); // oldest first
    const ListModelBase &cells = *cubit.returnCells();
    // Four cells per fund: its name, then three return cells. Rows 0, 4 and 8 are the SPY, QQQ and
    // IWM names.
    ASSERT_EQ(cells.count(), 12);
    // Roles are looked up by name, so the test does not depend on role numbers.
    const auto cell = [&](int row, const char *role) {
        const QHash<int, QByteArray> roles = cells.roleNames();
        return cells.data(cells.index(row), int(roles.key(role)));
    };
    EXPECT_EQ(cell(0, "text"), "SPY");
    EXPECT_EQ(cell(0, "fund"), true);
    EXPECT_EQ(cell(4, "text"), "QQQ");
    EXPECT_EQ(cell(8, "text"), "IWM");
    EXPECT_EQ(cell(9, "fund"), false);
    EXPECT_EQ(cell(9, "text"), "—"); // the candles have no day change
    EXPECT_TRUE(cell(10, "text").toString().endsWith('%')) << cell(10, "text").toString().toStdString();

    QSignalSpy cards(&cubit, &HomeCubit::cardsChanged);
    QSignalSpy chart(&cubit, &HomeCubit::indexCandlesChanged);
    QSignalSpy sectors(&cubit, &HomeCubit::sectorRowsChanged);
    QSignalSpy phases(&cubit, &HomeCubit::phasesChanged);
    QSignalSpy cellsChanged(&cells, &QAbstractItemModel::dataChanged);
    QSignalSpy cellsReset(&cells, &QAbstractItemModel::modelReset);
    // Each card choice emits cardsChanged once. The chart, the sectors, the phases and the return
    // cells must emit nothing.
    cubit.selectGainers(1);
    cubit.toggleShowMore(QStringLiteral("volumes"));
    EXPECT_EQ(cards.count(), 2);
    EXPECT_EQ(chart.count() + sectors.count() + phases.count() + cellsChanged.count() + cellsReset.count(), 0);

    // Choosing another fund redraws only the chart, now with QQQ candles.
    cubit.selectGraph(QStringLiteral("QQQ"));
    EXPECT_EQ(chart.count(), 1);
    EXPECT_EQ(candles()[0].ticker, "QQQ");
    EXPECT_EQ(sectors.count() + cellsChanged.count() + cellsReset.count(), 0);
}

TEST(HomeCubit, EventsSetTheirChoices)
{
    HomeHolder home;
    HomeCubit &cubit = home.cubit;
    // Each toggle flips a section between 5 and 15 rows. The 200-day key keeps its own entry even
    // while the 50-day card is chosen.
    cubit.toggleShowMore(QStringLiteral("52week"));
    EXPECT_EQ(cubit.state().maxToShow(QStringLiteral("52week")), 15);
    cubit.toggleShowMore(QStringLiteral("52week"));
    EXPECT_EQ(cubit.state().maxToShow(QStringLiteral("52week")), 5);
    cubit.toggleShowMore(QStringLiteral("movingAverages200"));
    EXPECT_EQ(cubit.state().maxToShow(QStringLiteral("movingAverages200")), 15);

    // Index choices are stored as their label text, while text choices are stored as given.
    cubit.selectMAHigherLower(0);
    cubit.selectNewHighLows(1);
    cubit.selectPriceExtreme(1);
    cubit.selectVolume(1);
    cubit.selectMA(QStringLiteral("EMA"));
    cubit.selectGraph(QStringLiteral("QQQ"));
    cubit.selectSectorChange(QStringLiteral("week"));
    const HomeStateV2 &s = cubit.state();
    EXPECT_EQ(s.selectedMAHigherLower, "Higher");
    EXPECT_EQ(s.selectedNewHighLows, "New Lows");
    EXPECT_EQ(s.selectedPriceExtreme, "Overbought");
    EXPECT_EQ(s.selectedVolume, "Low");
    EXPECT_EQ(s.selectedMA, "EMA");
    EXPECT_EQ(s.selectedGraph, "QQQ");
    EXPECT_EQ(s.selectedSectorChange, "week");
}

TEST(HomeCubit, SectorRowsTakeAPositiveFiniteValue)
{
    // One company for each unusable value, then a decimal string and an integer that carries its
    // own group.
    const Json companies = Json::array({ { { "name", "zero" }, { "value", 0 } },
        { { "name", "negative" }, { "value", -3 } },
        { { "name", "text" }, { "value", "abc" } },
        { { "name", "nan" }, { "value", "nan" } },
        { { "name", "infinite" }, { "value", "inf" } },
        { { "name", "missing" } },
        { { "name", "decimal text" }, { "value", "12.5" } },
        { { "name", "integer" }, { "value", 7 }, { "group", "replaced" } } });
    // The sectors handed in have no name, so the rows' group comes out empty.
    const auto rows = HomeCubit::_processSectorData({ Json { { "companies", companies } } });

    ASSERT_EQ(rows.full.size(), 8);
    // Zero, negative, non-numeric, NaN, infinite and missing values all become 1,000,000; the row
    // itself is kept.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(rows.full[i]["value"], 1'000'000.0) << rows.full[i]["name"];
    EXPECT_EQ(rows.full[6]["value"], 12.5);
    // Integers are stored as floating point. The group comes from the sector and replaces the
    // company's own "replaced".
    EXPECT_TRUE(rows.full[7]["value"].is_number_float());
    EXPECT_EQ(rows.full[7]["value"], 7.0);
    EXPECT_EQ(rows.full[7]["group"], "");
    EXPECT_EQ(rows.light.size(), 8);

    // Nine plus six companies give 15 rows, and the light list keeps all 15.
    const auto fifteen = HomeCubit::_processSectorData({ sector("Tech", 9), sector("Energy", 6) });
    EXPECT_EQ(fifteen.full.size(), 15);
    EXPECT_EQ(fifteen.light.size(), 15);
}

TEST(HomeCubit, SectionsSayWhenTheyCameBackEmptyOrFailedAndRetry)
{
    HomeHolder home;
    ConsoleCapture console;
    // An empty candle list marks QQQ empty and logs a warning instead of failing.
    home.server().on("GET", "/market/QQQ/candles", Reply::data(Json::array()));
    // The first four SPY requests fail with a server error, so the initial load ends failed and a
    // later request receives the data.
    home.server().on("GET",
        "/market/SPY/candles",
        { Reply::error(500, "SERVER_ERROR", "Down"),
            Reply::error(500, "SERVER_ERROR", "Down"),
            Reply::error(500, "SERVER_ERROR", "Down"),
            Reply::error(500, "SERVER_ERROR", "Down"),
            Reply::data(Json::array({ candleJson("SPY", "2026-03-03") })) });
    // gainers is a string rather than a list, which makes the movers section fail.
    home.server().on("GET", "/market/movers", Reply::data({ { "gainers", "none" } }));

    home.cubit.loadInitialData();
    home.finishLoading();
    const HomeStateV2 &state = home.cubit.state();
    EXPECT_EQ(state.statusOf(QStringLiteral("QQQ")).kind, HomeKind::Empty);
    EXPECT_TRUE(state.candlesQQQ.isEmpty());
    EXPECT_TRUE(console.lines().contains(QStringLiteral("[W] HomeCubitV2: No candles received for QQQ")));
    EXPECT_EQ(state.statusOf(QStringLiteral("SPY")).kind, HomeKind::Failed);
    EXPECT_TRUE(state.statusOf(QStringLiteral("SPY")).error.startsWith(QStringLiteral("ApiException: ")));
    EXPECT_EQ(state.statusOf(QStringLiteral("movers")).kind, HomeKind::Failed);
    // Section failures live only in their statuses; no screen-wide errorMessage is set.
    EXPECT_FALSE(state.errorMessage.has_value());
    // Two crash reports are filed, matching the two failed sections. The empty QQQ answer files
    // none.
    EXPECT_EQ(CrashReporter::instance().reports().size(), 2u);

    // Retry marks the section loading at once, before its request is answered.
    home.cubit.retry(QStringLiteral("SPY"));
    EXPECT_EQ(home.cubit.state().statusOf(QStringLiteral("SPY")).kind, HomeKind::Loading);
    awaitIdle(home.cubit);
    EXPECT_EQ(home.cubit.state().statusOf(QStringLiteral("SPY")).kind, HomeKind::Loaded);
    EXPECT_EQ(home.cubit.state().candlesSPY.size(), 1);
}

TEST(HomeCubit, AFailedUserReadPublishesNothingForIt)
{
    HomeHolder home;
    // An expired-token answer on the profile leaves userData unset and, like the other section
    // failures, sets no errorMessage.
    home.server().on("GET", "/users/profile", Reply::error(401, "UNAUTHORIZED", "Token expired"));
    home.cubit.loadInitialData();
    home.finishLoading();
    EXPECT_FALSE(home.cubit.state().userData.has_value());
    EXPECT_TRUE(home.cubit.state().errorMessage == std::nullopt);
}
