import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The similar-chart results page: the strategy choice before the start, the progress line while the
// first answer is awaited, the results with at most 20 cells, nothing found, and the error page; in a
// short window the wheel over the chart scrolls the page, which keeps its place after "Start".
Item {
    id: scene
    // Tall enough that the whole strategy choice is in view above the fold.
    width: 1200
    height: 1600

    TestCase {
        name: "CorrelationResultsScreen"
        when: windowShown

        Component {
            id: screenComponent
            CorrelationResultsScreen { anchors.fill: parent }
        }
        Component {
            id: shortScreenComponent
            CorrelationResultsScreen {
                width: 1200
                height: 700
            }
        }

        function openScreen(pageArguments) {
            const screen = createTemporaryObject(screenComponent, scene, { pageArguments: pageArguments })
            tryVerify(() => screen.page.status !== ScreenStatus.Loading, 5000)
            return screen
        }

        function visibleText(screen, name) {
            const item = findChild(screen, name)
            return item && item.visible ? item.text : null
        }

        function start(screen) {
            const button = findChild(screen, "startButton")
            verify(button.visible)
            // The header lays its chart out first; click where the button finally stands.
            waitForRendering(screen)
            mouseClick(button)
            verify(screen.cubit.state.startTapped)
        }

        function test_theStrategiesBeforeTheStart() {
            CorrelationFixtures.start([1])
            const screen = openScreen({ ticker: "AAPL" })
            compare(screen.page.status, ScreenStatus.Content)
            compare(visibleText(screen, "introTitle"), "Historical correlation AAPL with other instruments")
            compare(visibleText(screen, "graphTitle"), "Current graph: AAPL")
            compare(findChild(screen, "mainChart").candles.count, 28)

            const keys = ["close_default", "close_spearman", "close_ma_rsi_volume_spearman", "all_spearman"]
            const texts = ["Simple and Fast", "Precise and Fast", "Most important parameters (slow)", "All parameters (slow)"]
            for (let i = 0; i < keys.length; ++i) {
                const choice = findChild(screen, "strategy_" + keys[i])
                compare(choice.title, texts[i])
                compare(choice.selected, keys[i] === "close_spearman")
            }
            mouseClick(findChild(screen, "strategy_all_spearman"))
            compare(screen.cubit.state.correlationStrategy, "all_spearman")
            verify(findChild(screen, "strategy_all_spearman").selected)
            verify(!findChild(screen, "strategy_close_spearman").selected)

            start(screen)
            verify(!findChild(screen, "strategySection").visible)
            tryVerify(() => !screen.cubit.state.isSearching, 5000)
            verify(!findChild(screen, "strategySection").visible)
        }

        function test_progressThenResultsWithTwentyCellsOfThirtyFive() {
            // 4 matches from each of the first eight instruments and 3 from the ninth: 35.
            CorrelationFixtures.start([4, 4, 4, 4, 4, 4, 4, 4, 3])
            CorrelationFixtures.holdFirstAnswer(true)
            const screen = openScreen({ ticker: "AAPL" })
            start(screen)
            tryCompare(screen.page, "showProgress", true)
            compare(visibleText(screen, "progressLine"), "Looking for correlations AAPL:TLT (2/11)...")
            verify(!findChild(screen, "results").visible)

            CorrelationFixtures.holdFirstAnswer(false)
            tryVerify(() => findChild(screen, "results").visible, 5000)
            verify(!findChild(screen, "progress").visible)
            tryVerify(() => !screen.cubit.state.isSearching, 10000)
            compare(screen.page.cells.count, 20)
            compare(visibleText(screen, "moreLine"), "Showing top 20 correlations out of 35 total")
            compare(screen.page.allMoves.length, 35)
            verify(findChild(screen, "predictionChart").visible)

            // The first cell is made once the list shows it.
            const list = findChild(screen, "resultsList")
            list.positionViewAtIndex(0, ListView.Beginning)
            list.forceLayout()
            const cell = list.itemAtIndex(0)
            verify(cell)
            compare(cell.title, "Historical correlation AAPL:TLT")
            // Its instrument's candles lie years away from the match: nothing to draw, no endless spinner.
            tryVerify(() => findChild(cell, "cellNoData").visible, 5000)
            verify(!findChild(cell, "cellLoading").visible)
        }

        function test_twentyMatchesNeedNoCountLine() {
            CorrelationFixtures.start([10, 10])
            const screen = openScreen({ ticker: "AAPL" })
            start(screen)
            tryVerify(() => !screen.cubit.state.isSearching && screen.page.showResults, 10000)
            compare(screen.page.cells.count, 20)
            compare(findChild(screen, "moreLine").text, "")
        }

        function test_noMatchesAfterTheSearch() {
            CorrelationFixtures.start([])
            const screen = openScreen({ ticker: "AAPL" })
            start(screen)
            tryVerify(() => !screen.cubit.state.isSearching && screen.cubit.state.startTapped, 10000)
            compare(visibleText(screen, "noResults"), "No correlations found")
            verify(!findChild(screen, "results").visible)
            verify(!findChild(screen, "progress").visible)
            compare(screen.page.cells.count, 0)
        }

        function test_anErrorStateShowsItsMessage_data() {
            return [
                { tag: "no ticker", arguments: undefined },
                { tag: "ticker not a text", arguments: { ticker: 42 } },
            ]
        }

        function test_anErrorStateShowsItsMessage(data) {
            CorrelationFixtures.start([])
            const screen = openScreen(data.arguments)
            compare(screen.page.status, ScreenStatus.Error)
            compare(visibleText(screen, "errorText"), "Error: Ticker cannot be empty")
            verify(!findChild(screen, "pageLoading").visible)
            verify(!findChild(screen, "resultsList").visible)
        }

        function test_theWheelOverTheChartScrollsThePage() {
            CorrelationFixtures.start([4, 4], 300)
            const screen = createTemporaryObject(shortScreenComponent, scene, { pageArguments: { ticker: "AAPL" } })
            tryVerify(() => screen.page.status === ScreenStatus.Content, 5000)
            waitForRendering(screen)
            const list = findChild(screen, "resultsList")
            const chart = findChild(screen, "mainChart")
            const top = list.contentY
            const scale = chart.scaleX
            mouseWheel(chart, chart.width / 2, chart.height / 2, 0, -120)
            tryVerify(() => list.contentY > top, 5000)
            compare(chart.scaleX, scale, "the plain wheel leaves the chart's zoom")
            // With Ctrl the wheel zooms the chart.
            mouseWheel(chart, chart.width / 2, 20, 0, 120, Qt.NoButton, Qt.ControlModifier)
            verify(chart.scaleX !== scale)
        }

        function test_thePageKeepsItsPlaceAfterStart() {
            CorrelationFixtures.start([4, 4], 300)
            const screen = createTemporaryObject(shortScreenComponent, scene, { pageArguments: { ticker: "AAPL" } })
            tryVerify(() => screen.page.status === ScreenStatus.Content, 5000)
            waitForRendering(screen)
            const list = findChild(screen, "resultsList")
            const button = findChild(screen, "startButton")
            list.contentY += button.mapToItem(list, 0, 0).y - list.height / 2
            waitForRendering(screen)
            const scrolled = list.contentY
            verify(scrolled > list.originY + 200)
            mouseClick(button)
            tryVerify(() => findChild(screen, "results").visible, 5000)
            tryVerify(() => !screen.cubit.state.isSearching, 10000)
            waitForRendering(screen)
            verify(list.contentY > list.originY + 200,
                   "the page stays near where it was: " + list.contentY + " from " + scrolled)
        }
    }
}
