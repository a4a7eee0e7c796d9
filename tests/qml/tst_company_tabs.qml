import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The company tabs: the section header with and without its "Ask AI" pill, the tab host's chips, and
// the Balance Sheet tab's sections with its ratio cards, "Ask AI", failures and reloading.
Item {
    id: scene
    width: 1200
    height: 900

    Component {
        id: headerComponent
        CompanyDetailTabHeader {
            width: 600
        }
    }

    Component {
        id: tabComponent
        CompanyDetailTabBalanceSheet {
            width: 1100
        }
    }

    Component {
        id: screenComponent
        CompanyDetailsScreen {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "CompanyTabs"
        when: windowShown

        function init() {
            CompanyTabsFixtures.start()
            AppRouter.go("/settings")
        }

        function visibleItems(root, name) {
            const found = []
            const walk = (item) => {
                if (!item.visible)
                    return
                if (item.objectName === name)
                    found.push(item)
                const children = item.children || []
                for (let i = 0; i < children.length; ++i)
                    walk(children[i])
            }
            walk(root)
            // Reading order: top to bottom, then left to right.
            found.sort((a, b) => {
                const pa = a.mapToItem(root, 0, 0)
                const pb = b.mapToItem(root, 0, 0)
                return pa.y - pb.y || pa.x - pb.x
            })
            return found
        }

        function texts(root, name) {
            return visibleItems(root, name).map(item => item.text)
        }

        function loadedTab(ticker) {
            const tab = createTemporaryObject(tabComponent, scene, { company: CompanyValues.placeholder(ticker || "AAPL") })
            tryVerify(() => !tab.cubit.isBusy && !tab.tabState.isProcessing, 10000)
            waitForRendering(tab)
            return tab
        }

        function askAiEvents() {
            return CompanyTabsFixtures.trackedEvents().filter(e => e.event === "Ask AI Tapped")
        }

        function test_aHeaderWithoutACallbackHasNoPill() {
            const header = createTemporaryObject(headerComponent, scene, { title: "Liquidity Ratios" })
            compare(texts(header, "headerTitle"), ["Liquidity Ratios"])
            compare(visibleItems(header, "askAiPill").length, 0)
        }

        function test_thePillCallsBackOnceWithTheTitle() {
            const calls = []
            const header = createTemporaryObject(headerComponent, scene, {
                title: " Debt to Equity history ", askAI: title => calls.push(title) })
            const pill = visibleItems(header, "askAiPill")[0]
            verify(pill)
            mouseClick(pill)
            compare(calls, [" Debt to Equity history "])
            pill.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(calls.length, 2)
        }

        function test_theLoadedTabShowsItsHeadersInOrder() {
            const tab = loadedTab()
            compare(texts(tab, "headerTitle"), ["Short and Long Term Financial Position", "Debt to Equity History",
                "Balance Sheet Assets", "Balance Sheet Liabilities and Equity", "Liquidity Ratios",
                "Leverage & Solvency Metrics"])
            compare(visibleItems(tab, "askAiPill").length, 4)
            compare(texts(tab, "compositionCaption")[0], "Balance Sheet Assets on 2024-09-30 (Last report date)")
            compare(visibleItems(tab, "positionSummary").length, 2)
        }

        function test_askAiWithAQuestionPushesTheChat() {
            const tab = loadedTab()
            const pills = visibleItems(tab, "askAiPill")
            mouseClick(pills[2])
            tryVerify(() => AppRouter.state.matchedLocation === "/chat")
            verify(AppRouter.state.extra.firstQuestion.startsWith("What do the balance sheet assets of the company (AAPL)"))
            const events = askAiEvents()
            compare(events.length, 1)
            compare(events[0].properties.headerTitle, "Balance Sheet Assets")
            compare(events[0].properties.matomoName, "Balance Sheet Assets")
        }

        function test_askAiWithoutAQuestionOnlyRecordsTheEvent() {
            const tab = loadedTab()
            tab.askAI("Liquidity Ratios")
            // Proves that no page is pushed.
            wait(50)
            compare(AppRouter.state.matchedLocation, "/settings")
            compare(askAiEvents().length, 1)
        }

        function test_aFailingPieShowsItsFailureUnderItsHeader() {
            CompanyTabsFixtures.failAssetsSection()
            const tab = loadedTab()
            const section = findChild(tab, "assetsSection")
            compare(texts(section, "headerTitle"), ["Balance Sheet Assets"])
            compare(texts(section, "sectionFailure"), ["Could not load Balance Sheet Assets: the pie is broken"])
            compare(visibleItems(section, "compositionChart").length, 0)
            compare(visibleItems(findChild(tab, "liabilitiesSection"), "compositionChart").length, 1)
            compare(CompanyTabsFixtures.crashReportCount(), 1)
        }

        function test_explanatoryTextsOpenWhenTapped() {
            const tab = loadedTab()
            const details = findChild(tab, "debtToEquityDetails")
            verify(!details.open)
            mouseClick(details)
            tryVerify(() => details.open)
            verify(details.html.startsWith("The debt-to-equity (D/E) ratio is a financial metric"))
        }

        function test_anUnknownTickerShowsTheErrorAndRetries() {
            const tab = loadedTab("ZZZZ")
            const error = visibleItems(tab, "errorText")
            compare(error.length, 1)
            verify(error[0].text.startsWith("Error: ApiException: [NOT_FOUND] Unknown ticker"), error[0].text)
            mouseClick(visibleItems(tab, "retryButton")[0])
            tryVerify(() => CompanyTabsFixtures.requestCount("/financial/ZZZZ/balance-sheet") === 2, 10000)
        }

        function test_theHostShowsTheTabTableAndReloadsOnReturn() {
            const screen = createTemporaryObject(screenComponent, scene, { ticker: "AAPL" })
            const chip = title => visibleItems(screen, "tabChip").find(chip => chip.title === title)
            tryVerify(() => chip("Trades") !== undefined)
            compare(visibleItems(screen, "tabChip").map(chip => chip.title), ["Info", "Valuation", "Growth",
                "Earnings", "Balance Sheet", "Cash Flow", "Risk & Quality", "Dividends", "Trades"])
            verify(chip("Info").selected)
            compare(findChild(screen, "tabLoader").item.company.ticker, "AAPL")

            // The screen's holder reads the sheets once in its history step; each tab view once more.
            const sheets = () => CompanyTabsFixtures.requestCount("/financial/AAPL/balance-sheet")
            tryVerify(() => CompanyTabsFixtures.requestCount("/companies/AAPL/peers") >= 1
                      && !screen.cubit.state.isLoadingHistoricalData, 10000)
            const before = sheets()
            mouseClick(chip("Balance Sheet"))
            tryVerify(() => visibleItems(screen, "positionSection").length === 1, 10000)
            compare(sheets(), before + 1)

            // Another tab and back makes the tab and its load anew.
            mouseClick(chip("Cash Flow"))
            tryVerify(() => visibleItems(screen, "positionSection").length === 0)
            wait(Qt.styleHints.mouseDoubleClickInterval) // two taps, not a double click
            mouseClick(chip("Balance Sheet"))
            tryVerify(() => sheets() === before + 2, 10000)
            tryVerify(() => visibleItems(screen, "positionSection").length === 1, 10000)
        }

        function dotsOf(pager) {
            return visibleItems(pager, "dot")
        }

        function test_bothRatioSectionsPageFourCards() {
            const tab = loadedTab()
            for (const name of ["liquiditySection", "leverageSection"]) {
                const section = findChild(tab, name)
                const pager = findChild(section, "ratioPager")
                verify(pager.visible, name)
                compare(pager.pages.length, 4, name)
                compare(dotsOf(pager).length, 4, name)
                compare(texts(section, "noRatios").length, 0, name)
            }
            const liquidity = findChild(tab, "liquiditySection")
            compare(findChild(liquidity, "ratioPager").pages[0].card.title, "Current Ratio")
            compare(findChild(liquidity, "ratioPager").pages[0].card.bars.map(bar => bar.name), ["AAPL", "MSFT", "GOOGL"])
        }

        // Every card with verdicts ends in its verdict line, also without an industry average to compare
        // with; the cards the rules give no verdict have none.
        function test_ratioCardsEndInTheirVerdictLine() {
            const tab = loadedTab()
            const pages = name => findChild(findChild(tab, name), "ratioPager").pages
            const verdict = page => findChild(page, "verdict")
            const current = verdict(pages("liquiditySection")[0])
            verify(current.visible)
            verify(current.text.startsWith("<b>Summary: </b>Current ratio below 1.0"), current.text)
            const debt = verdict(pages("leverageSection")[0])
            verify(debt.visible)
            compare(debt.text, "<b>Summary: </b>No industry average is available to compare this ratio with.")
            verify(debt.height > 0)
            verify(!verdict(pages("leverageSection")[3]).visible, "the equity ratio has no verdict")
        }

        function test_withoutARatioRecordBothSectionsSayNoData() {
            CompanyTabsFixtures.withoutRatios()
            const tab = loadedTab()
            for (const name of ["liquiditySection", "leverageSection"]) {
                const section = findChild(tab, name)
                compare(texts(section, "headerTitle").length, 1, name)
                compare(texts(section, "noRatios"), ["No ratio data available"], name)
                verify(!findChild(section, "ratioPager").visible, name)
            }
        }

        function test_aFailingRatioSectionShowsItsFailure() {
            CompanyTabsFixtures.failLiquiditySection()
            const tab = loadedTab()
            const section = findChild(tab, "liquiditySection")
            compare(texts(section, "headerTitle"), ["Liquidity Ratios"])
            compare(texts(section, "sectionFailure"), ["Could not load Liquidity Ratios: the cards are broken"])
            verify(findChild(findChild(tab, "leverageSection"), "ratioPager").visible)
        }
    }
}
