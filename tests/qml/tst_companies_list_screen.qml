import QtQuick
import QtQuick.Controls
import QtTest
import Orvantis
import OrvantisTest

// The companies screen: titles, the search field, the watchlist's checkboxes, the empty state with
// "Add company!", the answers to an add, and where a tap goes.
Item {
    id: scene
    width: 900
    height: 700

    TestCase {
        name: "CompaniesListScreen"
        when: windowShown

        Component {
            id: screenComponent
            CompaniesListScreen { anchors.fill: parent }
        }

        function init() {
            CompaniesFixtures.start()
        }

        function openScreen(properties) {
            const screen = createTemporaryObject(screenComponent, scene, properties || {})
            tryVerify(() => screen.cubit.state.isLoaded)
            return screen
        }

        // A company's row once made (rows are made between frames in the list's slots).
        function cell(screen, ticker) {
            const list = findChild(screen, "companiesList")
            const find = () => {
                for (let i = 0; i < list.count; ++i) {
                    const slot = list.itemAtIndex(i)
                    if (slot && slot.ticker === ticker)
                        return slot.item
                }
                return null
            }
            tryVerify(() => find() !== null)
            return find()
        }

        function tickerAt(list, index) {
            tryVerify(() => list.itemAtIndex(index) !== null)
            return list.itemAtIndex(index).ticker
        }

        function type(screen, text) {
            const field = findChild(screen, "companySearchField")
            field.forceActiveFocus()
            field.selectAll()
            for (const key of text)
                keyClick(key)
            // Each key runs the event loop: on a busy machine the search may rest on the first keys too, and
            // their list can already be what the test waits for. The search for the whole text is the one.
            tryVerify(() => screen.cubit.state.searchQuery === text)
        }

        function test_titles_data() {
            return [
                { tag: "plain", properties: {}, title: "Companies List" },
                { tag: "correlation", properties: { isCorrelationMode: true }, title: "Select your company" },
                { tag: "companies tab", properties: { isSearchSettingsMode: true, title: "Company Fundamentals" },
                  title: "Company Fundamentals" },
            ]
        }

        function test_titles(data) {
            const screen = openScreen(data.properties)
            compare(findChild(screen, "appBar").title, data.title)
            compare(findChild(screen, "companySearchField").placeholderText, "Search companies")
        }

        function test_theWatchlistIsTickedFirstAndTicksSave() {
            const screen = openScreen({ isSearchSettingsMode: true })
            const list = findChild(screen, "companiesList")
            tryCompare(list, "count", 4)
            compare(tickerAt(list, 0), "MSFT")
            compare(tickerAt(list, 1), "AAPL")
            const msft = cell(screen, "MSFT")
            verify(findChild(msft, "companyCheckBox").checked)
            verify(!findChild(cell(screen, "AAPL"), "companyCheckBox").checked)

            mouseClick(findChild(cell(screen, "AAPL"), "companyCheckBox"))
            tryVerify(() => CompaniesFixtures.requestCount("POST", "/users/me/watchlist") === 1)
            compare(CompaniesFixtures.lastBody("POST", "/users/me/watchlist"), '{"ticker":"AAPL"}')
            tryVerify(() => !screen.cubit.state.isSavingWatchlist)
            // A tick keeps the order.
            compare(tickerAt(list, 0), "MSFT")
            compare(tickerAt(list, 1), "AAPL")
            verify(findChild(cell(screen, "AAPL"), "companyCheckBox").checked)
        }

        function test_searchAndTheEmptyState() {
            const screen = openScreen({ isSearchSettingsMode: true })
            type(screen, "nv")
            const list = findChild(screen, "companiesList")
            tryCompare(list, "count", 1)
            tryVerify(() => list.itemAtIndex(0) !== null && list.itemAtIndex(0).ticker === "NVDA")
            type(screen, "zzz")
            tryCompare(list, "count", 0)
            const empty = findChild(screen, "companiesEmptyState")
            tryVerify(() => empty.visible)
            compare(findChild(empty, "emptyCompaniesText").text, "No companies with given ticker in database")
            mouseClick(findChild(empty, "addCompanyButton"))
            const dialog = findChild(screen, "thankYouDialog")
            tryVerify(() => dialog.opened)
            compare(dialog.title, "Thank you!")
            compare(CompaniesFixtures.lastBody("POST", "/companies"), '{"ticker":"ZZZ"}')
            const ok = findChild(dialog, "thankYouOk")
            verify(ok)
            mouseClick(ok)
            tryVerify(() => !dialog.visible)
            tryCompare(list, "count", 4)
        }

        function test_aRefusedAddSaysSo() {
            CompaniesFixtures.refuseAdding()
            const screen = openScreen({})
            type(screen, "qqq")
            const empty = findChild(screen, "companiesEmptyState")
            tryVerify(() => empty.visible)
            mouseClick(findChild(empty, "addCompanyButton"))
            const snackBar = findChild(screen, "snackBar")
            tryVerify(() => snackBar.shown)
            compare(snackBar.text, "Failed to add QQQ")
        }

        function test_aFailedLoadShowsTheError() {
            CompaniesFixtures.failProfile()
            const screen = createTemporaryObject(screenComponent, scene, {})
            const error = findChild(screen, "errorView")
            tryVerify(() => error.visible)
            compare(findChild(error, "errorText").text, "Error: Failed to load companies. Please try again.")
            verify(!findChild(screen, "companiesListWidget").visible)
        }

        function test_aTapOpensTheCompany_data() {
            return [
                { tag: "details", properties: {}, location: "/company/AAPL" },
                { tag: "correlation", properties: { isCorrelationMode: true }, location: "/correlation-results" },
            ]
        }

        function test_aTapOpensTheCompany(data) {
            AppRouter.go("/settings")
            const screen = openScreen(data.properties)
            mouseClick(cell(screen, "AAPL"))
            tryVerify(() => AppRouter.state.matchedLocation === data.location)
            if (data.properties.isCorrelationMode)
                compare(AppRouter.state.extra.ticker, "AAPL")
        }
    }
}
