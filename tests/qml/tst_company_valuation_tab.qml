import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The Valuation tab: thirteen sections in order, each turning from its skeleton into its content as
// its data arrives; explanations that open one at a time; yield cards whose bars follow the window's
// width while their explanation stays open.
Item {
    id: scene
    width: 1100
    height: 2400

    TestCase {
        name: "CompanyDetailTabValuation"
        when: windowShown

        Component {
            id: tabComponent
            CompanyDetailTabValuation {
                width: scene.width
                company: CompanyValues.placeholder("ACME")
            }
        }

        function cleanup() {
            scene.Window.window.width = 1100
        }

        function childrenNamed(item, name) {
            let found = item.objectName === name ? [item] : []
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                found = found.concat(childrenNamed(children[i], name))
            return found
        }
        function loadedTab() {
            ValuationFixtures.start()
            const tab = createTemporaryObject(tabComponent, scene)
            tryVerify(() => !tab.cubit.isBusy, 5000)
            return tab
        }
        function status(tab, key) {
            return tab.sections[key].status
        }

        function test_thirteenSectionsInOrder() {
            const tab = loadedTab()
            compare(childrenNamed(tab, "sectionHeader").map(header => header.title), [
                "Price to Earnings Ratio (P/E)", "Historical P/E", "P/E vs Competitors",
                "Price to Book Ratio (P/B)", "Historical P/B", "P/B vs Competitors",
                "Price to Sales Ratio (P/S)", "Historical P/S", "P/S vs Competitors",
                "Enterprise Value Ratios", "Cash Flow Multiples", "Yield Metrics", "Fair Value vs Share Price"
            ])
            const cells = childrenNamed(findChild(tab, "peOverviewSection"), "overviewCell").map(cell => cell.text)
            compare(cells, ["25.00", "30.00", "27.50", "20.00"])
            verify(findChild(findChild(tab, "peOverviewSection"), "overviewSummary").text.indexOf("same level") > 0)
            const history = findChild(findChild(tab, "peHistorySection"), "historyChart")
            verify(history.visible)
            compare(history.chartData.length, 2)
            // Sorted by market cap: RIVB before RIVA.
            const competitorBars = tab.sections.peCompetitors.chartData.map(bar => bar.name)
            compare(competitorBars, ["ACME", "RIVB", "RIVA"])
            compare(findChild(findChild(tab, "yieldSection"), "cardPager").pages.length, 4)
            compare(findChild(findChild(tab, "enterpriseValueSection"), "cardPager").pages.length, 4)
            compare(findChild(findChild(tab, "cashFlowSection"), "cardPager").pages.length, 2)
            // A company known by its ticker alone has no price: the fair price without a verdict.
            compare(tab.sections.fairValue.chartData.map(bar => bar.name), ["Fair Price (DCF)"])
            compare(findChild(findChild(tab, "fairValueSection"), "chartVerdict").visible, false)
        }

        function test_sectionsLeaveTheirSkeletonsAsTheirDataArrives() {
            ValuationFixtures.startWithRatiosHeld()
            const tab = createTemporaryObject(tabComponent, scene)
            compare(status(tab, "peOverview"), ScreenStatus.Loading)
            compare(status(tab, "yield"), ScreenStatus.Loading)
            tryVerify(() => status(tab, "peCompetitors") === ScreenStatus.Content, 5000)
            compare(status(tab, "peOverview"), ScreenStatus.Loading, "the ratios are still on their way")
            compare(status(tab, "enterpriseValue"), ScreenStatus.Loading)
            ValuationFixtures.releaseRatios()
            tryVerify(() => status(tab, "yield") === ScreenStatus.Content, 5000)
            compare(status(tab, "peHistory"), ScreenStatus.Content)
            compare(tab.sections.peHistory.chartData.length, 2)
        }

        function test_learnMoreOpensItsOwnExplanationOnly() {
            const tab = loadedTab()
            const pe = findChild(tab, "peOverviewSection")
            const pb = findChild(tab, "pbOverviewSection")
            const peButton = findChild(pe, "showMoreButton")
            const pbButton = findChild(pb, "showMoreButton")
            compare(pbButton.text, "Learn more")

            pbButton.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(pbButton.text, "Show less")
            verify(findChild(pb, "explanationText").text.indexOf("In short") > 0)
            compare(peButton.text, "Learn more")
            verify(findChild(pe, "explanationText").text.indexOf("In short") < 0)
            compare(tab.cubit.state.isLoadingKeyMetrics, false)

            mouseClick(peButton)
            compare(peButton.text, "Show less")
            mouseClick(findChild(pe, "explanationText"))
            compare(peButton.text, "Learn more")
            compare(pbButton.text, "Show less")
        }

        function test_yieldCardsFollowTheWindowWidthWithTheirExplanationOpen() {
            const tab = loadedTab()
            const yields = findChild(tab, "yieldSection")
            const button = findChild(yields, "showMoreButton")
            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(button.text, "Show less")

            const chart = findChild(findChild(yields, "cardPager").pages[0], "cardChart")
            compare(chart.chartData.map(bar => bar.name), ["ACME", "Sector Avg", "RIVB", "RIVA"])
            scene.Window.window.width = 1023
            tryCompare(chart, "isTransposed", true)
            scene.Window.window.width = 1024
            tryCompare(chart, "isTransposed", false)
            compare(button.text, "Show less")
            verify(findChild(yields, "explanationText").text.indexOf("Book Value Yield: Inverse") > 0)
        }
    }
}
