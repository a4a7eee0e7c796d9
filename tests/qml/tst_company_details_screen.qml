import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The company details screen: the route's arguments, the header before and after the profile, the cut
// description and its toggle, the tab chips with their events, the chips out of view reached by wheel
// and keyboard, a tab made anew on every switch, the star and the stock trade dialog.
Item {
    id: scene
    width: 1200
    height: 900

    Component {
        id: narrowScreenComponent
        CompanyDetailsScreen {
            width: 800
            height: 900
        }
    }

    Component {
        id: screenComponent
        CompanyDetailsScreen {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "CompanyDetailsScreen"
        when: windowShown

        function init() {
            CompanyDetailsFixtures.start()
        }

        function open(properties) {
            const screen = createTemporaryObject(screenComponent, scene, properties || { ticker: "ACME" })
            verify(screen)
            waitForRendering(screen)
            return screen
        }

        function shown(screen, name) {
            const item = findChild(screen, name)
            return item !== null && item.visible
        }

        function textOf(screen, name) {
            return findChild(screen, name).text
        }

        function chip(screen, title) {
            const chips = findChild(screen, "tabChips")
            for (let i = 0; i < chips.count; ++i) {
                const item = chips.itemAtIndex(i)
                if (item && item.text === title)
                    return item
            }
            return null
        }

        function settled(screen) {
            tryVerify(() => !screen.cubit.state.isLoadingCompetitors && !screen.cubit.state.isLoadingHistoricalData
                      && CompanyDetailsFixtures.requestCount("GET", "/companies/ACME/peers") >= 1, 10000)
        }

        function test_thePathsTickerIsTheCompanyUntilTheProfile() {
            const screen = open()
            compare(textOf(screen, "companyName"), "ACME")
            compare(textOf(screen, "tickerText"), "$ACME")
            verify(!shown(screen, "descriptionText"))
            verify(!shown(screen, "noCompanyText"))
            settled(screen)
            compare(textOf(screen, "companyName"), "ACME")
        }

        function test_theExtraTickerWinsAndAWrongCompanyIsIgnored() {
            const screen = open({ ticker: "ACME", pageArguments: { ticker: "MSFT", company: 5 } })
            compare(textOf(screen, "companyName"), "MSFT")
            compare(textOf(screen, "tickerText"), "$MSFT")
        }

        function test_aGivenCompanyIsShown() {
            const screen = open({ ticker: "ACME", pageArguments: { company: CompanyValues.placeholder("ACME.B") } })
            compare(textOf(screen, "tickerText"), "$ACME.B")
        }

        function test_withoutATickerThereIsNoCompany() {
            const screen = open({ ticker: "" })
            verify(shown(screen, "noCompanyText"))
            compare(textOf(screen, "noCompanyText"), "No company data available")
            verify(!shown(screen, "content"))
            // Proves that nothing is asked for.
            wait(50)
            compare(CompanyDetailsFixtures.requestCount("GET", "/users/profile"), 0)
        }

        function test_theDescriptionIsCutAt150UnitsWithoutAnEllipsis_data() {
            return [
                { tag: "150 units", length: 150, cut: 150 },
                { tag: "151 units", length: 151, cut: 150 },
                { tag: "short", length: 12, cut: 12 }
            ]
        }

        function test_theDescriptionIsCutAt150UnitsWithoutAnEllipsis(data) {
            const description = "Acme makes anvils. ".repeat(10).slice(0, data.length)
            CompanyDetailsFixtures.serveProfile(description)
            const screen = open()
            tryCompare(findChild(screen, "companyName"), "text", "Acme Corporation", 5000)
            compare(textOf(screen, "descriptionText"), description.slice(0, data.cut))
            compare(textOf(screen, "descriptionToggle"), "Show more")
            mouseClick(findChild(screen, "descriptionToggle"))
            compare(textOf(screen, "descriptionText"), description)
            compare(textOf(screen, "descriptionToggle"), "Show less")
        }

        function test_theToggleFlipsWithoutADescription() {
            const screen = open()
            const toggle = findChild(screen, "descriptionToggle")
            verify(toggle.visible)
            compare(toggle.text, "Show more")
            mouseClick(toggle)
            compare(toggle.text, "Show less")
            verify(!shown(screen, "descriptionText"))
            toggle.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(toggle.text, "Show more")
        }

        function test_aChipTapRecordsBothEventsAndSelectsTheTab() {
            const screen = open()
            const events = () => CompanyDetailsFixtures.trackedEvents().filter(e => e.event.startsWith("Company Profile Tab"))
            verify(chip(screen, "Info").selected)
            mouseClick(chip(screen, "Growth"))
            compare(events().map(e => e.event), ["Company Profile Tab Selected (mob)",
                                                 "Company Profile Tab Selected (desktop)"])
            for (const e of events())
                compare([e.properties.screen, e.properties.matomoName, e.properties.matomoAction], ["Growth", "Growth", ""])
            compare(screen.cubit.state.currentTab, 2)
            verify(chip(screen, "Growth").selected && !chip(screen, "Info").selected)

            // The selected chip again: only the tap's event.
            wait(Qt.styleHints.mouseDoubleClickInterval) // two taps, not a double click
            mouseClick(chip(screen, "Growth"))
            compare(events().length, 3)
            compare(events()[2].event, "Company Profile Tab Selected (mob)")
        }

        function test_eachSwitchMakesTheTabAnew() {
            const screen = open()
            const loader = findChild(screen, "tabLoader")
            const made = []
            loader.loaded.connect(() => made.push(CompanyDetailsTabs.view(screen.cubit.state.currentTab) + " "
                                                  + loader.item.company.ticker))
            const loadedView = () => loader.item.cubit !== undefined && loader.item.status === ScreenStatus.Content
            mouseClick(chip(screen, "Balance Sheet"))
            tryVerify(loadedView, 5000)
            const firstView = loader.item
            mouseClick(chip(screen, "Cash Flow"))
            tryVerify(() => made.length === 2)
            wait(Qt.styleHints.mouseDoubleClickInterval) // two taps, not a double click
            mouseClick(chip(screen, "Balance Sheet"))
            tryVerify(() => made.length === 3 && loadedView(), 5000)
            verify(loader.item !== firstView)
            compare(made, ["CompanyDetailTabBalanceSheet ACME", "CompanyDetailTabCashFlow ACME",
                           "CompanyDetailTabBalanceSheet ACME"])
        }

        function test_aTabGetsTheNewerCompanyWithoutBeingMadeAgain() {
            CompanyDetailsFixtures.serveProfile("Anvils.")
            // Looked at before any event is handled, so before the profile can have come.
            const screen = createTemporaryObject(screenComponent, scene,
                                                 { ticker: "ACME", pageArguments: { tab: "Balance Sheet" } })
            const loader = findChild(screen, "tabLoader")
            verify(loader.item !== null)
            compare(loader.item.company.name, "ACME")
            const view = loader.item
            tryVerify(() => view.company.name === "Acme Corporation", 5000)
            compare(loader.item, view)
        }

        function test_theStarFollowsTheAnsweredWatchlist() {
            const screen = open()
            settled(screen)
            const star = findChild(screen, "favoriteButton")
            verify(!screen.cubit.state.isFavorite)
            mouseClick(star)
            tryVerify(() => screen.cubit.state.isFavorite, 5000)
            compare(findChild(screen, "starImage").tint, Theme.tints.favorite)
            compare(CompanyDetailsFixtures.requestCount("POST", "/users/me/watchlist"), 1)
        }

        function test_plusWithoutAMidOpensTheDialogAtZero() {
            const screen = open()
            settled(screen)
            compare(screen.cubit.state.underlyingPrice, "")
            mouseClick(findChild(screen, "tradeButton"))
            let dialog = null
            tryVerify(() => (dialog = findChild(screen, "stockTradeDialog")) !== null)
            compare(dialog.ticker, "ACME")
            compare(dialog.price, 0)
            dialog.close()
        }

        function inView(chips, item) {
            const left = item.mapToItem(chips, 0, 0).x
            return left >= 0 && left + item.width <= chips.width + 0.5
        }

        // At 800 wide the last chips lie beyond the row: the wheel over the row scrolls it (not the
        // page), and a chip reached by Tab or the arrow keys comes into view.
        function test_chipsOutOfViewAreReachedByWheelAndKeyboard() {
            const screen = createTemporaryObject(narrowScreenComponent, scene, { ticker: "ACME" })
            // The chips out of view are made between frames, the last one last.
            tryVerify(() => chip(screen, "Trades") !== null)
            const chips = findChild(screen, "tabChips")
            const page = findChild(screen, "detailsPage")
            const trades = chip(screen, "Trades")
            verify(trades !== null, "every chip is made")
            verify(!inView(chips, trades))
            const pageTop = page.contentY
            for (let i = 0; i < 10 && !inView(chips, trades); ++i)
                mouseWheel(chips, chips.width / 2, chips.height / 2, 0, -120)
            verify(inView(chips, trades))
            compare(page.contentY, pageTop, "the wheel over the chips leaves the page where it is")
            for (let i = 0; i < 10; ++i)
                mouseWheel(chips, chips.width / 2, chips.height / 2, 0, 120)
            verify(inView(chips, chip(screen, "Info")))
            verify(!inView(chips, trades))

            chip(screen, "Info").forceActiveFocus(Qt.TabFocusReason)
            for (let i = 0; i < 7; ++i)
                keyClick(Qt.Key_Right)
            const dividends = chip(screen, "Dividends")
            verify(dividends.activeFocus)
            verify(inView(chips, dividends))
            keyClick(Qt.Key_Tab)
            verify(trades.activeFocus)
            verify(inView(chips, trades))
            keyClick(Qt.Key_Space)
            tryCompare(screen.cubit.state, "currentTab", 8)
        }
    }
}
