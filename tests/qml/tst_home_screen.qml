import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The home screen against a scripted market: one load after the first frame, the cards' switches, row
// counts and placeholders, the index chart and returns while a fund is on its way, a failed section's
// retry, and a row that opens its company.
Item {
    id: scene
    width: 1000
    height: 900

    TestCase {
        name: "HomeScreen"
        when: windowShown

        Component {
            id: screenComponent
            HomeScreen { anchors.fill: parent }
        }

        function init() {
            HomeFixtures.start()
        }

        // A part of the page once made: the cards are made between frames, after the page.
        function made(screen, name) {
            tryVerify(() => findChild(screen, name) !== null, 5000)
            return findChild(screen, name)
        }

        function card(screen, index) {
            return made(screen, "card_" + index)
        }

        // The row once made: rows are made between frames.
        function row(cardItem, index) {
            const slot = () => findChild(cardItem, "rowRepeater").itemAt(index)
            tryVerify(() => slot() !== null && slot().item !== null)
            return slot().item
        }

        function rowCount(cardItem) {
            return findChild(cardItem, "rowRepeater").count
        }

        // Scrolls the page so that `item` is in view, for a click.
        function reveal(screen, item) {
            const page = findChild(screen, "homePage")
            const top = item.mapToItem(page.contentItem, 0, 0).y
            page.contentY = Math.max(0, Math.min(page.contentHeight - page.height, top - 100))
            waitForRendering(screen)
        }

        function click(screen, item) {
            reveal(screen, item)
            mouseClick(item)
        }

        function loadedScreen() {
            const screen = createTemporaryObject(screenComponent, scene)
            tryVerify(() => findChild(card(screen, 4), "rowsPanel").visible, 5000)
            tryVerify(() => findChild(card(screen, 1), "rowsPanel").visible, 5000)
            return screen
        }

        function indicatorsWith(key, list) {
            const indicators = {}
            for (const name of ["overbought", "oversold", "newHighs", "newLows", "volumeSpikes", "lowVolume",
                                "nearSMA50Above", "nearSMA50Below", "nearSMA200Above", "nearSMA200Below"])
                indicators[name] = HomeFixtures.stocks("NVDA", 3)
            indicators[key] = list
            return indicators
        }

        function test_loadsOnceAfterItsFirstFrame() {
            const screen = createTemporaryObject(screenComponent, scene)
            compare(HomeFixtures.requestCount("/market/indices"), 0)
            tryCompare(findChild(screen, "marketOverview"), "visible", true)
            // Every part of the first load has been asked for.
            tryVerify(() => HomeFixtures.requestCount("/market/breadth") === 1
                      && HomeFixtures.requestCount("/market/indices") > 0
                      && HomeFixtures.requestCount("/market/SPY/candles") > 0, 5000)
            // Proves that nothing is asked for twice.
            wait(300)
            compare(HomeFixtures.requestCount("/market/indices"), 1)
            compare(HomeFixtures.requestCount("/market/SPY/candles"), 1)
        }

        function test_aScreenGoneBeforeTheWaitLoadsNothing() {
            const screen = createTemporaryObject(screenComponent, scene)
            waitForRendering(screen)
            if (!findChild(screen, "startDelay").running)
                skip("the machine stalled beyond the 100 ms wait")
            // Out of the window at once; its deletion comes later.
            screen.parent = null
            screen.destroy()
            // Proves that the wait of a screen that is gone asks for nothing.
            wait(400)
            compare(HomeFixtures.requestCount("/market/indices"), 0)
        }

        function test_theFirstStateShowsTheFiftyDayLowerListAndNewHighs() {
            const screen = loadedScreen()
            const movingAverages = card(screen, 4)
            compare(findChild(movingAverages, "movingAveragesHeader").title, "Moving Averages 50d SMA")
            verify(!findChild(movingAverages, "cardHeader").visible)
            compare(findChild(movingAverages, "daysControl").currentIndex, 0)
            const maSwitch = findChild(movingAverages, "choiceSwitch")
            compare(maSwitch.segments[maSwitch.currentIndex], "Below")
            compare(findChild(row(movingAverages, 0), "tileValueLabel").text, "Below MA:")
            compare(findChild(row(movingAverages, 0), "tileValue").text, "-2.50%")
            verify(Qt.colorEqual(findChild(row(movingAverages, 0), "tileValue").color, HomeFixtures.lossColor()))

            const weekSwitch = findChild(card(screen, 2), "choiceSwitch")
            compare(weekSwitch.segments[weekSwitch.currentIndex], "New Highs")
            compare(findChild(card(screen, 2), "cardHeader").title, "52 Week Extremes")
        }

        function test_twoHundredDaysRetitleTheCardAndShowItsLists() {
            const screen = loadedScreen()
            const movingAverages = card(screen, 4)
            click(screen, findChild(findChild(movingAverages, "daysControl"), "segment_200"))
            compare(screen.cubit.state.selectedDaysMA, "200")
            compare(findChild(movingAverages, "movingAveragesHeader").title, "Moving Averages 200d SMA")
            compare(findChild(movingAverages, "daysControl").currentIndex, 1)
            compare(rowCount(movingAverages), 2)
            tryCompare(row(movingAverages, 0), "title", "AMZN")
        }

        function test_losersShowTheSecondList() {
            const screen = loadedScreen()
            const movers = card(screen, 1)
            compare(row(movers, 0).title, "AAPL")
            click(screen, findChild(findChild(movers, "choiceSwitch"), "segment_Losers"))
            compare(screen.cubit.state.selectedGainers, "Losers")
            compare(findChild(movers, "choiceSwitch").currentIndex, 1)
            compare(rowCount(movers), 3)
            compare(row(movers, 0).title, "INTC")
            compare(findChild(row(movers, 0), "tileValueLabel").text, "Change:")
        }

        function test_showMoreShowsUpToFifteenRows() {
            const screen = loadedScreen()
            const movers = card(screen, 1)
            const button = findChild(movers, "showMoreButton")
            compare(rowCount(movers), 5)
            compare(button.text, "Show more")
            click(screen, button)
            compare(rowCount(movers), 12)
            compare(button.text, "Show less")
            click(screen, button)
            compare(rowCount(movers), 5)
        }

        function test_anEmptyListLoadsThenSaysSo() {
            HomeFixtures.serve("/market/indicators", indicatorsWith("nearSMA50Below", []), 800)
            const screen = createTemporaryObject(screenComponent, scene)
            const movingAverages = card(screen, 4)
            const placeholder = findChild(movingAverages, "rowsPlaceholder")
            verify(placeholder.visible)
            compare(placeholder.rows, 5)
            compare(placeholder.rowHeight, 60)
            const message = findChild(movingAverages, "cardMessage")
            tryVerify(() => message.visible, 5000)
            verify(!placeholder.visible)
            compare(findChild(message, "sectionMessage").text, "No data available")
            verify(findChild(movingAverages, "showMoreButton").visible)
            verify(findChild(card(screen, 0), "rowsPanel").visible)
        }

        function test_aFundOnItsWayChartsEmptyAndHoldsTheReturns() {
            HomeFixtures.serve("/market/QQQ/candles", [], 60000)
            const screen = createTemporaryObject(screenComponent, scene)
            const overview = findChild(screen, "marketOverview")
            const chartPlaceholder = findChild(overview, "chartPlaceholder")
            verify(chartPlaceholder.visible)
            tryVerify(() => findChild(overview, "indexChart").visible, 5000)
            click(screen, findChild(findChild(overview, "fundSwitch"), "segment_QQQ"))
            compare(screen.cubit.state.selectedGraph, "QQQ")
            verify(findChild(overview, "indexChart").visible)
            verify(!chartPlaceholder.visible)

            const returnsPlaceholder = findChild(screen, "returnsPlaceholder")
            tryVerify(() => HomeFixtures.requestCount("/market/IWM/candles") === 1, 5000)
            // Proves that the returns keep waiting for the fund on its way.
            wait(300)
            verify(returnsPlaceholder.visible)
            compare(returnsPlaceholder.rows, 3)
            compare(returnsPlaceholder.columns, 4)
            verify(!findChild(screen, "returnsPanel").visible)
        }

        function test_theReturnsTableShowsEachFund() {
            const screen = loadedScreen()
            tryVerify(() => findChild(screen, "returnsPanel").visible, 5000)
            compare(findChild(screen, "returnCell_0").text, "SPY")
            compare(findChild(screen, "returnCell_4").text, "QQQ")
            compare(findChild(screen, "returnCell_8").text, "IWM")
            verify(findChild(screen, "returnCell_1").text.endsWith("%"))
            verify(findChild(screen, "sectorsTreemap").visible)
            verify(findChild(screen, "sectorsHint").visible)
        }

        // The market lists' service answers a failure as no data; the funds' candles fail as such.
        function test_aSectionWithoutDataRetries_data() {
            return [
                { tag: "failed", path: "/market/SPY/candles", part: "marketOverview", shown: "indexChart",
                  text: "Could not load market data: ApiException: [SERVER_ERROR] Down (HTTP 500)",
                  answer: [{ id: "SPY-1", ticker: "SPY", date: "2026-03-02", open: 1, high: 2, low: 1, close: 2,
                             volume: 10 }] },
                { tag: "empty", path: "/market/movers", part: "card_1", shown: "rowsPanel",
                  text: "No data available",
                  answer: { gainers: HomeFixtures.stocks("AAPL", 2), losers: [] } },
            ]
        }

        function test_aSectionWithoutDataRetries(data) {
            HomeFixtures.fail(data.path, 500, "Down")
            const screen = createTemporaryObject(screenComponent, scene)
            const part = made(screen, data.part)
            const message = findChild(part, data.part === "card_1" ? "cardMessage" : "sectionMessageView")
            tryVerify(() => message.visible, 5000)
            compare(findChild(message, "sectionMessage").text, data.text)
            verify(!findChild(part, data.shown).visible)
            const asked = HomeFixtures.requestCount(data.path)

            HomeFixtures.serve(data.path, data.answer)
            click(screen, findChild(message, "retryButton"))
            tryVerify(() => findChild(part, data.shown).visible, 5000)
            verify(!message.visible)
            compare(HomeFixtures.requestCount(data.path), asked + 1)
        }

        // The graph shimmers only while its candles are on their way; after a failed or empty load it
        // stays a still line. Each case has a ticker of its own: the candle cache outlives a test.
        function test_aRowsGraphShimmersOnlyWhileLoading_data() {
            return [
                { tag: "loading", ticker: "ROWWAIT", delay: 60000, shown: "tileGraphShimmer" },
                { tag: "loaded", ticker: "ROWLOAD", delay: 0, shown: "tileGraph" },
                { tag: "failed", ticker: "ROWFAIL", fail: true, shown: "tileGraphStill" },
                { tag: "empty", ticker: "ROWNONE", candles: [], delay: 0, shown: "tileGraphStill" },
            ]
        }

        function test_aRowsGraphShimmersOnlyWhileLoading(data) {
            HomeFixtures.serve("/market/movers", { gainers: HomeFixtures.stocks(data.ticker, 1), losers: [] })
            const path = "/market/" + data.ticker + "/candles"
            if (data.fail)
                HomeFixtures.fail(path, 500, "Down")
            else
                HomeFixtures.serve(path, data.candles ?? [
                    { id: "a", ticker: data.ticker, date: "2026-12-01", open: 1, high: 2, low: 1, close: 1, volume: 5 },
                    { id: "b", ticker: data.ticker, date: "2026-12-02", open: 1, high: 2, low: 1, close: 2, volume: 5 }
                ], data.delay)
            const screen = createTemporaryObject(screenComponent, scene)
            tryVerify(() => findChild(card(screen, 1), "rowsPanel").visible, 5000)
            const graph = findChild(row(card(screen, 1), 0), "graphSection")
            tryVerify(() => HomeFixtures.requestCount(path) > 0, 5000)
            tryVerify(() => findChild(graph, data.shown).visible, 5000)
            // Proves that the graph stays as it is.
            wait(200)
            for (const name of ["tileGraphShimmer", "tileGraph", "tileGraphStill"])
                compare(findChild(graph, name).visible, name === data.shown, name)
        }

        function test_aTappedRowOpensItsCompany() {
            AppRouter.go("/settings")
            const screen = loadedScreen()
            click(screen, row(card(screen, 1), 0))
            tryVerify(() => AppRouter.state.matchedLocation === "/company/AAPL", 3000)
        }
    }
}
