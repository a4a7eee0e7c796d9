import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The options tab against a local server: the counts, Start gated on the market, the closed-market
// links, the error view, and which returns read the user anew.
Item {
    id: scene
    width: 1000
    height: 900

    TestCase {
        name: "OptionsScreen"
        when: windowShown

        Component {
            id: screenComponent
            OptionsScreen { anchors.fill: parent }
        }

        function init() {
            OptionsFixtures.start(["AAPL", "MSFT"], [])
            AppRouter.go("/settings") // a page below the ones the tab pushes, so they can be popped
        }

        function openScreen() {
            const screen = createTemporaryObject(screenComponent, scene)
            tryVerify(() => !screen.cubit.state.isLoading && !screen.cubit.state.isInitial)
            return screen
        }

        function count(screen, name) {
            return findChild(screen, name + "Count").text
        }

        function test_anOpenMarketStartsTheSearch() {
            const screen = openScreen()
            compare(count(screen, "companiesToCheck"), "2")
            compare(count(screen, "strategiesToCheck"), "2")
            const start = findChild(screen, "startButton")
            compare(start.opacity, 1)
            verify(!findChild(screen, "marketClosed").visible)
            mouseClick(start)
            compare(AppRouter.state.matchedLocation, "/search-results")
        }

        function test_aClosedOrUnknownMarketLeavesStartInert_data() {
            return [
                { tag: "closed", status: { isOpen: false } },
                { tag: "no flag", status: {} },
            ]
        }

        function test_aClosedOrUnknownMarketLeavesStartInert(data) {
            OptionsFixtures.serveMarketStatus(data.status)
            const screen = openScreen()
            verify(screen.cubit.state.isLoaded)
            const start = findChild(screen, "startButton")
            compare(start.opacity, 0.5)
            mouseClick(start)
            compare(AppRouter.state.matchedLocation, "/settings")
            verify(findChild(screen, "marketClosed").visible)
            compare(findChild(screen, "marketClosedText").text,
                    "Market is closed. Nothing to search for.\nBrowse the strategies and companies in the meanwhile.")
            fuzzyCompare(findChild(screen, "browseCompanies").width, screen.width * 0.43, 0.5)
            fuzzyCompare(findChild(screen, "browseStrategies").width, screen.width * 0.43, 0.5)
        }

        function test_anExemptUserIsOpenWithoutAskingTheMarket() {
            OptionsFixtures.serveMarketStatus({ isOpen: false })
            OptionsFixtures.setExemptUserIds("someone,u1")
            const screen = openScreen()
            compare(findChild(screen, "startButton").opacity, 1)
            compare(OptionsFixtures.requestCount("GET", "/market/status"), 0)
        }

        function test_aProfileThatCannotBeReadShowsTheError() {
            OptionsFixtures.failProfile("Could not get user data")
            const screen = openScreen()
            const error = findChild(findChild(screen, "optionsBody"), "errorText")
            verify(error.visible)
            compare(error.text, "Error: Exception: Could not get user data")
            verify(!findChild(screen, "optionsPage").visible)
        }

        function test_anEmptyWatchlistAndNoKindsCountZero() {
            OptionsFixtures.serveProfile([], [])
            const screen = openScreen()
            compare(count(screen, "companiesToCheck"), "0")
            compare(count(screen, "strategiesToCheck"), "0")
            compare(findChild(screen, "startButton").opacity, 1)
        }

        // The counts' links read the user again when their screen closes, the market status is kept;
        // the closed market's "Companies" reads nothing on return.
        function test_returnsFromTheCountLinksRefreshTheUser() {
            const screen = openScreen()
            mouseClick(findChild(screen, "companiesToCheck"))
            compare(AppRouter.state.matchedLocation, "/companies")
            compare(AppRouter.state.extra.isSearchSettingsMode, true)
            compare(AppRouter.state.extra.isCorrelationMode, false)
            OptionsFixtures.serveProfile(["AAPL", "MSFT", "NVDA"], ["SHORT_PUT"])
            OptionsFixtures.serveMarketStatus({ isOpen: false })
            AppRouter.pop()
            tryCompare(findChild(screen, "companiesToCheckCount"), "text", "3")
            compare(count(screen, "strategiesToCheck"), "1")
            compare(findChild(screen, "startButton").opacity, 1)
            compare(OptionsFixtures.requestCount("GET", "/market/status"), 1)

            mouseClick(findChild(screen, "strategiesToCheck"))
            compare(AppRouter.state.matchedLocation, "/strategies")
            compare(AppRouter.state.extra.isSearchSettingsMode, true)
            compare(AppRouter.state.extra.isFilterOptions, false)
            OptionsFixtures.serveProfile([], [])
            AppRouter.pop()
            tryCompare(findChild(screen, "strategiesToCheckCount"), "text", "0")
            compare(count(screen, "companiesToCheck"), "0")
        }

        function test_theClosedMarketsCompaniesReadsNothingOnReturn() {
            OptionsFixtures.serveMarketStatus({ isOpen: false })
            const screen = openScreen()
            const profileReads = OptionsFixtures.requestCount("GET", "/users/profile")
            mouseClick(findChild(screen, "browseCompanies"))
            compare(AppRouter.state.matchedLocation, "/companies")
            compare(AppRouter.state.extra.isSearchSettingsMode, true)
            OptionsFixtures.serveProfile(["AAPL"], [])
            AppRouter.pop()
            wait(100) // proves that no read follows the return
            compare(OptionsFixtures.requestCount("GET", "/users/profile"), profileReads)
            compare(count(screen, "companiesToCheck"), "2")
        }
    }
}
