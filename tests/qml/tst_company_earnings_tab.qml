import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The Earnings tab: its sections turn from spinners into content one by one as their answers arrive,
// an empty efficiency answer shows its text, a section that cannot be built shows its failure alone,
// and the explanations open and close.
Item {
    id: scene
    width: 900
    height: 2400

    TestCase {
        name: "CompanyDetailTabEarnings"
        when: windowShown

        Component {
            id: tabComponent
            CompanyDetailTabEarnings {
                width: scene.width
                company: CompanyValues.placeholder("ACME")
            }
        }
        Component {
            id: brokenTabComponent
            CompanyDetailTabEarnings {
                width: scene.width
                company: CompanyValues.placeholder("ACME")
                cubit: BrokenEquityEarningsCubit {}
            }
        }

        Component {
            id: hostComponent
            CompanyDetailsScreen {
                width: scene.width
                height: 900
                ticker: "ACME"
            }
        }

        function childrenNamed(item, name) {
            let found = item.objectName === name ? [item] : []
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                found = found.concat(childrenNamed(children[i], name))
            return found
        }
        function section(tab, name) {
            return findChild(tab, name + "Section")
        }
        function isLoading(tab, name) {
            const item = section(tab, name)
            return item.section.status === ScreenStatus.Loading && findChild(item, "sectionSpinner").visible
        }
        function hasContent(tab, name) {
            return section(tab, name).section.status === ScreenStatus.Content
        }
        function message(tab, name) {
            const text = findChild(section(tab, name), "sectionMessage")
            return text.visible ? text.text : ""
        }

        function test_sectionsTurnIntoContentOneByOne() {
            EarningsFixtures.startHeld() // ratios first, then the averages, then the key metrics
            const tab = createTemporaryObject(tabComponent, scene)
            for (const name of ["returnOnEquity", "returnOnAssets", "returnOnCapital", "profitMargins",
                                "operationalEfficiency"])
                verify(isLoading(tab, name), name)

            tryVerify(() => hasContent(tab, "profitMargins"))
            verify(isLoading(tab, "returnOnEquity"))
            verify(isLoading(tab, "operationalEfficiency"))
            compare(findChild(section(tab, "profitMargins"), "rowValue").text, "43.10%")

            EarningsFixtures.release("averages")
            tryVerify(() => !tab.cubit.state.isLoadingAverages)
            verify(isLoading(tab, "returnOnEquity"), "waits for the key metrics too")

            // The efficiency section reads its own key-metrics request, which may answer a little later.
            EarningsFixtures.release("metrics")
            tryVerify(() => hasContent(tab, "returnOnEquity"), 5000)
            tryVerify(() => hasContent(tab, "operationalEfficiency"))
            verify(hasContent(tab, "returnOnCapital"))
            const figures = childrenNamed(section(tab, "returnOnEquity"), "comparisonFigure").map(f => f.text)
            compare(figures, ["12.00", "13.00", "11.50", "10.00"])
            verify(findChild(section(tab, "returnOnEquity"), "comparisonSummary").text.indexOf("in line") > 0)
            compare(EarningsFixtures.requestCount(), 4)
        }

        function test_anEmptyEfficiencyAnswerShowsItsText() {
            EarningsFixtures.startWithoutKeyMetrics()
            const tab = createTemporaryObject(tabComponent, scene)
            tryVerify(() => !tab.cubit.isBusy)
            compare(message(tab, "operationalEfficiency"), "No operational efficiency data available")
            verify(!findChild(section(tab, "operationalEfficiency"), "sectionSpinner").visible)
            compare(message(tab, "returnOnEquity"), "No ROE data available")
            verify(hasContent(tab, "profitMargins"), "the margins wait for their own answer only")
        }

        function test_aSectionThatCannotBeBuiltShowsItsFailure() {
            EarningsFixtures.start()
            const tab = createTemporaryObject(brokenTabComponent, scene)
            tryVerify(() => !tab.cubit.isBusy)
            compare(message(tab, "returnOnEquity"), "Could not load Return on Equity: Bad state: no equity figures")
            verify(hasContent(tab, "returnOnAssets"))
            verify(hasContent(tab, "returnOnCapital"))
            verify(hasContent(tab, "profitMargins"))
            verify(hasContent(tab, "operationalEfficiency"))
        }

        function test_learnMoreOpensAndClosesItsOwnExplanation() {
            EarningsFixtures.start()
            const tab = createTemporaryObject(tabComponent, scene)
            tryVerify(() => hasContent(tab, "returnOnAssets"))
            const assets = section(tab, "returnOnAssets")
            const button = findChild(assets, "comparisonShowMore")
            const explanation = findChild(assets, "comparisonExplanation")
            compare(button.text, "Learn more")
            verify(explanation.text.indexOf("Where:") < 0)

            mouseClick(button)
            compare(button.text, "Show less")
            verify(explanation.text.indexOf("Where:") > 0)
            compare(findChild(section(tab, "returnOnEquity"), "comparisonShowMore").text, "Learn more")

            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(button.text, "Learn more")

            mouseClick(explanation)
            compare(tab.cubit.state.hasLoadedData, true)
            compare(button.text, "Show less")
        }

        function test_theHostsEarningsChipOpensTheTab() {
            EarningsFixtures.start()
            const screen = createTemporaryObject(hostComponent, scene)
            const earningsChips = () => childrenNamed(screen, "tabChip").filter(chip => chip.title === "Earnings")
            tryVerify(() => earningsChips().length === 1)
            const chips = earningsChips()
            mouseClick(chips[0])
            tryVerify(() => findChild(screen, "returnOnEquitySection") !== null)
            tryVerify(() => hasContent(screen, "returnOnEquity"), 5000)
            compare(findChild(screen, "tabLoader").item.company.ticker, "ACME")
        }
    }
}
