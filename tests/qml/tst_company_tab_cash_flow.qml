import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The Cash Flow tab: loading, its sections, explanatory texts, "Ask AI", a section that cannot be built,
// a failed load, and its chip in the tab host.
Item {
    id: scene
    width: 1200
    height: 900

    Component {
        id: tabComponent
        CompanyDetailTabCashFlow { width: scene.width }
    }

    Component {
        id: screenComponent
        CompanyDetailsScreen { anchors.fill: parent }
    }

    TestCase {
        name: "CompanyTabCashFlow"
        when: windowShown

        function init() {
            CashFlowFixtures.start()
            AppRouter.go("/settings")
        }

        function openTab(ticker) {
            const tab = createTemporaryObject(tabComponent, scene, { company: CompanyValues.placeholder(ticker) })
            tryVerify(() => !tab.tabState.isProcessing)
            waitForRendering(tab)
            return tab
        }

        function visibleHeaders(tab) {
            const titles = []
            for (const name of ["activitiesSection", "fcfSection", "sourcesSection", "qualitySection"]) {
                const section = findChild(tab, name)
                if (section.visible && findChild(section, "sectionHeader").visible)
                    titles.push(section.title)
            }
            return titles
        }

        function test_loading_then_content() {
            const tab = createTemporaryObject(tabComponent, scene, { company: CompanyValues.placeholder("SLOW") })
            tryVerify(() => tab.status === ScreenStatus.Loading)
            verify(findChild(tab, "loadingView").visible)
            verify(!findChild(tab, "cashFlowContent").visible)
            tryVerify(() => tab.status === ScreenStatus.Content, 5000)
            verify(!findChild(tab, "loadingView").visible)
            verify(findChild(tab, "cashFlowContent").visible)
        }

        function test_all_four_sections_in_order() {
            const tab = openTab("AAPL")
            compare(visibleHeaders(tab), ["Cash Flow Activities", "Free Cash Flow Trends", "Cash Sources and Uses",
                                          "Cash Flow Quality"])
            const sources = findChild(tab, "sourcesSection")
            verify(sources.y > findChild(tab, "fcfSection").y && sources.y < findChild(tab, "qualitySection").y)
        }

        function test_nothing_to_source_or_use_hides_that_section() {
            const tab = openTab("NONE")
            compare(visibleHeaders(tab), ["Cash Flow Activities", "Free Cash Flow Trends", "Cash Flow Quality"])
            verify(!findChild(tab, "sourcesSection").visible)
        }

        function test_only_uses_fill_the_row() {
            const tab = openTab("USES")
            const sources = findChild(tab, "sourcesSection")
            const column = findChild(sources, "cashFlowPieColumn")
            compare(findChild(column, "pieTitle").text, "Cash Uses")
            compare(column.width, sources.width)
        }

        function test_opened_texts_stay_open() {
            const tab = openTab("AAPL")
            for (const name of ["fcfSection", "qualitySection"])
                mouseClick(findChild(findChild(tab, name), "showMoreButton"))
            for (const name of ["fcfSection", "qualitySection"]) {
                const section = findChild(tab, name)
                compare(findChild(section, "showMoreButton").text, "Hide details")
                const text = findChild(section, "detailsText")
                verify(text.visible)
                verify(text.text.indexOf("**") > 0, text.text)
            }
            compare(findChild(findChild(tab, "activitiesSection"), "showMoreButton").text, "Learn more")
            // A tap on the open text closes it.
            mouseClick(findChild(findChild(tab, "fcfSection"), "detailsText"))
            compare(findChild(findChild(tab, "fcfSection"), "showMoreButton").text, "Learn more")
            compare(tab.tabState.showQualityDetails, true)
        }

        function test_ask_ai_pushes_the_chat_with_the_sections_question() {
            const tab = openTab("AAPL")
            mouseClick(findChild(findChild(tab, "qualitySection"), "askAiPill"))
            tryVerify(() => AppRouter.state.matchedLocation === "/chat")
            verify(AppRouter.state.extra.firstQuestion.startsWith(
                       "Evaluate the quality of AAPL's earnings based on cash flow metrics:\n\n2025: "),
                   AppRouter.state.extra.firstQuestion)
        }

        function test_failing_body_keeps_its_header() {
            CashFlowFixtures.failActivitiesSection()
            const tab = openTab("AAPL")
            const section = findChild(tab, "activitiesSection")
            verify(findChild(section, "sectionHeader").visible)
            const failure = findChild(section, "sectionFailure")
            verify(failure.visible)
            compare(failure.text, "Could not load Cash Flow Activities: the bars are broken")
            verify(findChild(findChild(tab, "fcfSection"), "lineChart").visible)
        }

        function test_failed_load_retries() {
            const tab = openTab("ZZZZ")
            compare(tab.status, ScreenStatus.Error)
            compare(findChild(tab, "errorText").text, "Error: ApiException: [NOT_FOUND] Unknown ticker (HTTP 404)")
            mouseClick(findChild(tab, "retryButton"))
            tryVerify(() => CashFlowFixtures.requestCount("ZZZZ") === 2)
            tryVerify(() => tab.status === ScreenStatus.Error)
        }

        function test_the_hosts_chip_opens_the_tab() {
            const screen = createTemporaryObject(screenComponent, scene, { ticker: "AAPL" })
            let chip = null
            tryVerify(() => (chip = findCashFlowChip(findChild(screen, "tabChips"))) !== null)
            verify(!chip.selected)
            mouseClick(chip)
            tryVerify(() => chip.selected)
            tryVerify(() => findChild(screen, "activitiesSection") !== null
                      && findChild(screen, "activitiesSection").visible, 5000)
            compare(CashFlowFixtures.requestCount("AAPL"), 1)

            // {"tab": "Cash Flow"} opens it first.
            const opened = createTemporaryObject(screenComponent, scene,
                                                 { ticker: "AAPL", pageArguments: { tab: "Cash Flow" } })
            tryVerify(() => findChild(opened, "activitiesSection") !== null
                      && findChild(opened, "activitiesSection").visible, 5000)
        }

        function findCashFlowChip(root) {
            const children = root.children || []
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                if (child.objectName === "tabChip" && child.title === "Cash Flow")
                    return child
                const found = findCashFlowChip(child)
                if (found)
                    return found
            }
            return null
        }
    }
}
