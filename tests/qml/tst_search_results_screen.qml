import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The search results screen against a local server (AAPL's short puts are found, MSFT has no chain):
// the layout by width, the wide columns and their titles, the header's counts, stop and refresh, the
// small Companies tab, and leaving through the router's veto.
Item {
    id: scene
    width: 1200
    height: 800

    TestCase {
        name: "SearchResultsScreen"
        when: windowShown

        Component {
            id: screenComponent
            SearchResultsListScreen { height: 800 }
        }

        Component {
            id: appView
            RoutedApp { width: 1200; height: 800 }
        }

        // The server, signed in, and a page below the ones the screen pushes, so they can be popped.
        function serve(chainTickers, chainDelayMs, withCalls, otherChainDelayMs) {
            OptionsFixtures.start(["MSFT", "AAPL"], chainTickers, chainDelayMs, withCalls || false,
                                  otherChainDelayMs || 0)
            AppRouter.go("/settings")
        }

        function openScreen(width, chainDelayMs) {
            serve(["AAPL"], chainDelayMs || 0)
            return createTemporaryObject(screenComponent, scene, { width: width })
        }

        // The page takes the holder's state once a frame: the end shows there a frame after the holder has it.
        function finished(screen) {
            tryVerify(() => screen.results.searchProgressMessage === "Search complete", 10000)
        }

        function cell(list, ticker) {
            tryVerify(() => findChild(list, "companyCell_" + ticker) !== null)
            return findChild(list, "companyCell_" + ticker)
        }

        // Before its first frame the page shows its holder's state as it comes, without the "All Trades" rows
        // it seeds whenever it takes a state, and its controls are not yet where a click aims: laid out, the
        // page has had its frame.
        function drawn(screen) {
            tryVerify(() => LayoutProbe.laidOut(screen))
        }

        // Picks the company in the wide layout; its columns are made for the frame that shows the pick.
        function pickCompany(screen, ticker) {
            mouseClick(cell(findChild(screen, "companiesColumnList"), ticker))
            tryVerify(() => findChild(screen, "strategiesColumnList") !== null)
        }

        function test_theLayoutFollowsTheWidth_data() {
            return [
                { tag: "999", width: 999, small: true },
                { tag: "1000", width: 1000, small: false },
            ]
        }

        function test_theLayoutFollowsTheWidth(data) {
            const screen = openScreen(data.width)
            finished(screen)
            compare(findChild(screen, "tabBar").visible, data.small)
            compare(findChild(screen, "tabContent").visible, data.small)
            compare(findChild(screen, "columns").visible, !data.small)
            // Crossing the line switches the layout and keeps the results.
            screen.width = data.small ? 1000 : 999
            tryCompare(findChild(screen, "columns"), "visible", data.small)
            compare(screen.cubit.state.proposedTradesCount, 5)
        }

        function test_pickingACompanyAndAStrategyOpensTheirColumns() {
            const screen = openScreen(1200, 400)
            const companies = findChild(screen, "companiesColumnList")
            // While the run is active every company is listed, after it only those with trades.
            tryVerify(() => screen.cubit.state.isSearchActive)
            tryCompare(findChild(companies, "companiesList"), "count", 2)
            finished(screen)
            tryCompare(findChild(companies, "companiesList"), "count", 1)
            verify(!findChild(screen, "strategiesColumn").visible)
            verify(!findChild(screen, "tradesColumn").visible)

            mouseClick(cell(companies, "AAPL"))
            tryVerify(() => findChild(screen, "strategiesColumn").visible)
            compare(findChild(screen, "strategiesColumnTitle").text, "Strategies for AAPL")
            compare(findChild(screen, "tradesColumnTitle").text, "All trades for AAPL")
            // Only the kinds with trades of that company: the short put, not the long call.
            const strategies = findChild(findChild(screen, "strategiesColumnList"), "strategiesList")
            tryCompare(strategies, "count", 1)
            tryVerify(() => strategies.itemAtIndex(0) !== null)
            compare(strategies.itemAtIndex(0).strategy.id, "SHORT_PUT")
            tryCompare(findChild(findChild(screen, "tradesColumnList"), "tradesGrid"), "count", 5)

            const shortPut = strategies.itemAtIndex(0)
            tryVerify(() => shortPut.cellState.isLoaded)
            waitForRendering(shortPut)
            mouseClick(findChild(shortPut, "strategyName"))
            tryCompare(findChild(screen, "tradesColumnTitle"), "text", "Trades for AAPL - Short Naked Put")
            // A company narrows its column and widens the trades'.
            verify(findChild(screen, "tradesColumn").width > 2 * findChild(screen, "companiesColumn").width)
        }

        function test_theCountsLineFollowsTheFoundAndTheBestTrades() {
            serve(["AAPL"], 400, true) // two long calls that are not OK besides the short puts
            const screen = createTemporaryObject(screenComponent, scene, { width: 1200 })
            const counts = findChild(screen, "countsLine")
            tryVerify(() => screen.cubit.state.isSearching)
            verify(!counts.visible)
            tryVerify(() => counts.visible, 5000)
            compare(findChild(screen, "companiesWithTradesText").text, "1 companies with trades")
            compare(findChild(screen, "totalTradesText").text, "7 total trades found")
            finished(screen)

            mouseClick(findChild(findChild(screen, "viewSettings"), "bestSwitch"))
            tryCompare(findChild(screen, "totalTradesText"), "text", "5 total trades found")
            compare(findChild(screen, "companiesWithTradesText").text, "1 companies with trades")
            mouseClick(findChild(findChild(screen, "viewSettings"), "bestSwitch"))
            tryCompare(findChild(screen, "totalTradesText"), "text", "7 total trades found")
        }

        // The active-search view heads the companies while the search runs; once it ends, the first company
        // stands at the top of the list again, with no room left where the heading was.
        function test_theSearchHeadingLeavesNoRoomAfterTheSearch() {
            const screen = openScreen(1200, 400)
            const list = findChild(findChild(screen, "companiesColumnList"), "companiesList")
            tryVerify(() => findChild(list, "activeSearchHeading") !== null && list.headerItem.height > 0, 5000)
            finished(screen)
            tryCompare(list.headerItem, "height", 0)
            const first = cell(list, "AAPL")
            tryVerify(() => LayoutProbe.laidOut(list))
            fuzzyCompare(first.mapToItem(list, 0, 0).y, 0, 1)
        }

        // The counts line stands in the middle of the header as it appears and after the search ends (when
        // the progress bar no longer stretches the header).
        function test_theCountsLineIsCentred_data() {
            return [
                { tag: "wide", width: 1200 },
                { tag: "small", width: 800 },
            ]
        }

        function test_theCountsLineIsCentred(data) {
            const screen = openScreen(data.width, 400)
            const counts = findChild(screen, "counts")
            const centre = () => counts.mapToItem(screen, counts.width / 2, 0).x
            tryVerify(() => findChild(screen, "countsLine").visible, 5000)
            tryVerify(() => LayoutProbe.laidOut(counts))
            fuzzyCompare(centre(), screen.width / 2, 1)
            finished(screen)
            tryVerify(() => LayoutProbe.laidOut(counts))
            verify(counts.visible)
            fuzzyCompare(centre(), screen.width / 2, 1)
        }

        // Switching between cards and rows and between strategies rebuilds the trades column's cells; no
        // binding of a cell going away reads a row that is already gone.
        function test_switchingViewsAndStrategiesPrintsNoTypeError() {
            failOnWarning(/TypeError/)
            failOnWarning(/Component is not ready/)
            serve(["AAPL"], 0, true)
            const screen = createTemporaryObject(screenComponent, scene, { width: 1200 })
            finished(screen)
            pickCompany(screen, "AAPL")
            const strategies = findChild(findChild(screen, "strategiesColumnList"), "strategiesList")
            tryCompare(strategies, "count", 2)
            const settings = findChild(screen, "viewSettings")
            for (let round = 0; round < 2; ++round) {
                for (let i = 0; i < strategies.count; ++i) {
                    tryVerify(() => strategies.itemAtIndex(i) !== null && strategies.itemAtIndex(i).cellState.isLoaded)
                    mouseClick(findChild(strategies.itemAtIndex(i), "strategyName"))
                    waitForRendering(screen)
                    mouseClick(findChild(settings, round === 0 ? "listChoice" : "gridChoice"))
                    waitForRendering(screen)
                    mouseClick(findChild(settings, "bestSwitch"))
                    waitForRendering(screen)
                }
                screen.cubit.selectStrategy("")
                waitForRendering(screen)
            }
            // Going away with rows shown is part of it.
            screen.destroy()
            wait(50)
        }

        function test_stopReplacesRefreshWhileARunIsActive() {
            const screen = openScreen(1200, 600)
            const stop = findChild(screen, "stopButton")
            const refresh = findChild(screen, "refreshButton")
            tryVerify(() => stop.visible)
            verify(!refresh.visible)
            verify(findChild(screen, "progressBar").visible)
            drawn(screen)
            mouseClick(stop)
            // The next frame shows the stop.
            tryVerify(() => refresh.visible)
            verify(!stop.visible)
            tryCompare(screen.cubit.state, "searchProgressMessage", "Search stopped", 5000)
            // AAPL's result came after the stop and is dropped; MSFT is never searched.
            compare(screen.cubit.state.proposedTradesCount, 0)
            compare(OptionsFixtures.requestCount("GET", "/options/chains/MSFT"), 0)

            mouseClick(refresh)
            tryVerify(() => stop.visible)
            finished(screen)
            compare(screen.cubit.state.proposedTradesCount, 5)
        }

        function test_theSmallCompaniesTabOpensAStrategiesList() {
            const screen = openScreen(800)
            finished(screen)
            const list = findChild(screen, "companiesTabList")
            mouseClick(cell(list, "MSFT"))
            compare(AppRouter.state.matchedLocation, "/strategies")
            const extra = AppRouter.state.extra
            compare(extra.strategies.length, 2) // every user strategy: MSFT has no trades
            compare(extra.trades.length, 0)
            compare(extra.allowShowAll, true)
            AppRouter.pop()

            mouseClick(cell(list, "AAPL"))
            compare(AppRouter.state.extra.strategies.length, 1)
            compare(AppRouter.state.extra.strategies[0].id, "SHORT_PUT")
            compare(AppRouter.state.extra.trades.length, 5)
        }

        // The strategies' rows count the trades as the search finds them, not as they stood when a row was
        // made: in the small Strategies tab during and after a run, and in the wide strategies column.
        function test_strategyRowsCountTheTradesAsTheyArrive() {
            serve(["AAPL", "MSFT"], 0, false, 3000) // MSFT's chain comes well after AAPL's five
            const screen = createTemporaryObject(screenComponent, scene, { width: 800 })
            tryVerify(() => screen.cubit.state.isSearchActive)
            drawn(screen)
            mouseClick(findChild(screen, "strategiesTab"))
            const tab = findChild(findChild(screen, "strategiesTabList"), "strategiesList")
            const countShown = () => {
                const row = tab.itemAtIndex(0)
                return row && row.cellState.isLoaded ? findChild(row, "tradeCount").text : ""
            }
            // AAPL's five, while MSFT is still searched.
            tryCompare(screen.cubit.state, "displayedTradesCount", 5, 5000)
            verify(screen.cubit.state.isSearchActive)
            tryVerify(() => countShown() === "Trades: 5", 5000, countShown())
            finished(screen)
            tryVerify(() => countShown() === "Trades: 10", 5000, countShown())

            screen.width = 1200
            tryVerify(() => findChild(screen, "columns").visible)
            pickCompany(screen, "AAPL")
            const column = findChild(findChild(screen, "strategiesColumnList"), "strategiesList")
            tryVerify(() => column.itemAtIndex(0) !== null && column.itemAtIndex(0).cellState.isLoaded)
            tryCompare(findChild(findChild(screen, "tradesColumnList"), "tradesGrid"), "count", 5)
            compare(findChild(column.itemAtIndex(0), "tradeCount").text, "Trades: 5")
        }

        // The narrow "All Trades" tab's list.
        function allTradesRows(screen) {
            return findChild(findChild(screen, "allTradesList"), "tradesList")
        }

        // The "All Trades" tab's rows and the total count above them in every frame drawn while the tab
        // shows with the counts: `seen` the frames, `mismatches` those where the two disagreed.
        function watchTheAllTradesTab(screen) {
            const watch = { seen: 0, mismatches: [] }
            const look = () => {
                const counts = findChild(screen, "countsLine")
                if (screen.results.currentTab !== 2 || !counts.visible)
                    return
                ++watch.seen
                const rows = allTradesRows(screen).count
                const total = findChild(screen, "totalTradesText").text
                if (total !== rows + " total trades found")
                    watch.mismatches.push(rows + " rows under " + total)
            }
            createTemporaryObject(frameWatch, scene, { target: scene.Window.window, look: look })
            return watch
        }

        Component {
            id: frameWatch
            Connections {
                property var look
                function onAfterAnimating() { look() }
            }
        }

        // With "All Trades" open, the switch changes its rows and the count above them together.
        function test_theAllTradesTabFollowsTheSwitch() {
            serve(["AAPL"], 0, true) // two long calls that are not OK besides the short puts
            const screen = createTemporaryObject(screenComponent, scene, { width: 800 })
            finished(screen)
            drawn(screen)
            const watch = watchTheAllTradesTab(screen)
            mouseClick(findChild(screen, "allTradesTab"))
            tryCompare(allTradesRows(screen), "count", 7)
            compare(findChild(screen, "totalTradesText").text, "7 total trades found")

            const bestSwitch = findChild(findChild(screen, "viewSettings"), "bestSwitch")
            mouseClick(bestSwitch)
            tryCompare(allTradesRows(screen), "count", 5)
            compare(findChild(screen, "totalTradesText").text, "5 total trades found")
            mouseClick(bestSwitch)
            tryCompare(allTradesRows(screen), "count", 7)
            compare(findChild(screen, "totalTradesText").text, "7 total trades found")

            // Turned on another tab, the switch shows in "All Trades" when it is entered again.
            mouseClick(findChild(screen, "companiesTab"))
            mouseClick(bestSwitch)
            mouseClick(findChild(screen, "allTradesTab"))
            tryCompare(allTradesRows(screen), "count", 5)
            waitForRendering(screen)
            verify(watch.seen > 0)
            compare(watch.mismatches, [])
        }

        // With "All Trades" open during a search, what the search finds joins its rows as the count above
        // them grows.
        function test_theAllTradesTabFollowsTheSearch() {
            serve(["AAPL", "MSFT"], 0, false, 3000) // MSFT's chain comes well after AAPL's five
            const screen = createTemporaryObject(screenComponent, scene, { width: 800 })
            tryVerify(() => screen.cubit.state.isSearchActive)
            drawn(screen)
            const watch = watchTheAllTradesTab(screen)
            mouseClick(findChild(screen, "allTradesTab"))
            tryCompare(allTradesRows(screen), "count", 5, 5000)
            verify(screen.cubit.state.isSearchActive)
            compare(findChild(screen, "totalTradesText").text, "5 total trades found")
            finished(screen)
            tryCompare(allTradesRows(screen), "count", 10)
            compare(findChild(screen, "totalTradesText").text, "10 total trades found")
            waitForRendering(screen)
            verify(watch.seen > 0)
            compare(watch.mismatches, [])
        }

        // With a company open, the switch changes its strategies column (the rows and the "Show all" count)
        // and its trades column at once, for all its strategies and for a picked one.
        function test_theOpenCompanysColumnsFollowTheSwitch() {
            serve(["AAPL"], 0, true) // five OK short puts and two long calls that are not OK
            const screen = createTemporaryObject(screenComponent, scene, { width: 1200 })
            finished(screen)
            pickCompany(screen, "AAPL")
            const column = findChild(screen, "strategiesColumnList")
            const strategies = findChild(column, "strategiesList")
            const trades = () => findChild(findChild(screen, "tradesColumnList"), "tradesGrid")
            const showAll = () => strategies.headerItem ? findChild(strategies.headerItem, "showAllCount").text : ""
            const kinds = () => {
                const ids = []
                for (let i = 0; i < strategies.count; ++i)
                    ids.push(strategies.itemAtIndex(i) ? strategies.itemAtIndex(i).strategy.id : "")
                return ids.sort().join(" ")
            }
            const bestSwitch = findChild(findChild(screen, "viewSettings"), "bestSwitch")
            tryVerify(() => kinds() === "LONG_CALL SHORT_PUT", 5000, kinds())
            compare(showAll(), "Trades: 7")
            tryCompare(trades(), "count", 7)

            mouseClick(bestSwitch)
            tryVerify(() => kinds() === "SHORT_PUT", 5000, kinds())
            tryCompare(strategies.headerItem ? findChild(strategies.headerItem, "showAllCount") : null, "text",
                       "Trades: 5")
            tryCompare(trades(), "count", 5)
            compare(findChild(screen, "strategiesColumnTitle").text, "Strategies for AAPL")

            mouseClick(bestSwitch)
            tryVerify(() => kinds() === "LONG_CALL SHORT_PUT", 5000, kinds())
            tryVerify(() => showAll() === "Trades: 7", 5000, showAll())
            tryCompare(trades(), "count", 7)

            // A picked strategy stays picked; its trades follow the switch too.
            screen.cubit.selectStrategy("LONG_CALL")
            tryCompare(findChild(screen, "tradesColumnTitle"), "text", "Trades for AAPL - Long Call")
            tryCompare(trades(), "count", 2)
            mouseClick(bestSwitch)
            tryCompare(trades(), "count", 0)
            compare(findChild(screen, "tradesColumnTitle").text, "Trades for AAPL - Long Call")
            mouseClick(bestSwitch)
            tryCompare(trades(), "count", 2)
        }

        // The error notice stands in for the results when the profile fails or selects nothing, with "Retry".
        function test_aNoticeStandsInForResultsThatCannotBeSearched_data() {
            return [
                { tag: "failure", profile: () => OptionsFixtures.failProfile("Could not get user data"),
                  text: "Error loading data: " },
                { tag: "no strategies", profile: () => OptionsFixtures.serveProfile(["AAPL"], []),
                  text: "No companies or strategies selected. Please go back and select companies and strategies." },
                { tag: "no companies", profile: () => OptionsFixtures.serveProfile([], ["SHORT_PUT"]),
                  text: "No companies or strategies selected. Please go back and select companies and strategies." },
            ]
        }

        function test_aNoticeStandsInForResultsThatCannotBeSearched(data) {
            serve(["AAPL"], 0)
            data.profile()
            const screen = createTemporaryObject(screenComponent, scene, { width: 1200 })
            tryVerify(() => findChild(screen, "errorNotice") && findChild(screen, "errorNotice").visible, 5000)
            const text = findChild(screen, "errorNoticeText").text
            verify(text.startsWith(data.text), text)
            compare(findChild(screen, "errorNoticeButton").title, "Retry")
            verify(!findChild(screen, "resultsContent").visible)
        }

        // Escape and the mouse's back button reach the page's veto; "Cancel" keeps the run, "Yes, exit"
        // leaves and stops it.
        function test_leavingAsksFirst() {
            serve(["AAPL", "MSFT"], 3000) // long enough for the steps below while AAPL is searched
            const app = createTemporaryObject(appView, scene)
            const stack = findChild(app, "rootStack")
            tryVerify(() => stack.currentItem && !stack.busy)
            const below = stack.currentItem
            AppRouter.push("/search-results")
            tryVerify(() => stack.depth === 2 && !stack.busy)
            const screen = stack.currentItem
            tryVerify(() => screen.cubit.state.isSearchActive)

            keyClick(Qt.Key_Escape)
            const dialog = findChild(screen, "leaveDialog")
            tryVerify(() => dialog && dialog.opened)
            compare(stack.depth, 2)
            mouseClick(findChild(dialog.contentItem, "cancelLeave"))
            tryVerify(() => !dialog.visible)
            verify(screen.cubit.state.isSearchActive)

            mouseClick(app, 600, 400, Qt.BackButton)
            tryVerify(() => dialog.opened)
            mouseClick(findChild(dialog.contentItem, "confirmLeave"))
            tryVerify(() => stack.depth === 1 && !stack.busy)
            compare(stack.currentItem, below)
            wait(3000) // AAPL's answer arrives; the closed screen starts no second company
            compare(OptionsFixtures.requestCount("GET", "/options/chains/MSFT"), 0)
        }
    }
}
