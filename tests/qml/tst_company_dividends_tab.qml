import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The Dividends tab: one spinner while the statements load, then its four sections in order; the
// explanations open and close on a tap; a payout beyond the earnings is a line, not a pie; failed
// statements show their error; the host's chip opens the tab.
Item {
    id: scene
    width: 900
    height: 2400

    TestCase {
        name: "CompanyDetailTabDividends"
        when: windowShown

        Component {
            id: tabComponent
            CompanyDetailTabDividends {
                width: scene.width
                company: CompanyValues.placeholder("ACME")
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
        function visibleNamed(item, name) {
            return childrenNamed(item, name).filter(child => child.visible)
        }
        function visibleHeaders(tab) {
            const headers = []
            for (let i = 0; i < tab.children.length; ++i) {
                const child = tab.children[i]
                if (child.visible && child.title !== undefined)
                    headers.push(child.title)
            }
            return headers
        }
        function loaded(tab) {
            return tab.cubit.status === ScreenStatus.Content
        }

        function test_oneSpinnerWhileLoadingThenTheFourSections() {
            DividendsFixtures.start(600)
            const tab = createTemporaryObject(tabComponent, scene)
            compare(visibleNamed(tab, "sectionSpinner").length, 1)
            compare(visibleHeaders(tab), [])

            tryVerify(() => loaded(tab), 5000)
            compare(visibleNamed(tab, "sectionSpinner").length, 0)
            compare(visibleHeaders(tab), ["Stability and Growth of payments", "Dividend Yield vs Market",
                                          "Earnings Payout to Shareholders", "Dividend Sustainability Metrics"])
            const sections = ["stabilitySection", "yieldSection", "payoutSection", "sustainabilitySection"]
            // In this order once the layout has placed them.
            for (let i = 1; i < sections.length; ++i)
                tryVerify(() => findChild(tab, sections[i - 1]).y < findChild(tab, sections[i]).y, 5000, sections[i])
            verify(findChild(tab, "payoutChart").visible)
            verify(!findChild(tab, "payoutLine").visible)
            tryVerify(() => findChild(tab, "yieldSummary").visible)
            verify(findChild(tab, "yieldSummary").text.indexOf("in line") > 0)
            compare(findChild(tab, "scoreLabel").text, "Good") // cash coverage 1.8, earnings 4, cash yield 3 %
        }

        // Payout and retention are per cent of earnings: the legend and the ring's labels say so. The
        // payment history's plot is 150 high.
        function test_thePayoutReadsInPerCentAndTheHistoryIsShort() {
            DividendsFixtures.start(0)
            const tab = createTemporaryObject(tabComponent, scene)
            tryVerify(() => loaded(tab))
            const payout = findChild(tab, "payoutChart")
            const share = /^Earnings (Payout|Retained) \([0-9.]+%\)$/
            for (const name of ["legendEntry_0", "legendEntry_1"]) {
                const entry = findChild(payout, name)
                verify(share.test(entry.label), entry.label)
            }
            const ring = findChild(payout, "plot")
            tryVerify(() => ring.texts("dataLabel").length === 2, 5000)
            for (const label of ring.texts("dataLabel"))
                verify(/^[0-9.]+%$/.test(label), label)

            verify(findChild(tab, "paymentHistory").visible)
            const plot = findChild(findChild(tab, "historyChart"), "grammarChart")
            tryCompare(plot, "height", 150)
        }

        function test_eachExplanationOpensAndClosesOnATap() {
            DividendsFixtures.start(0)
            const tab = createTemporaryObject(tabComponent, scene)
            tryVerify(() => loaded(tab))
            waitForRendering(tab) // the sections are laid out before a tap aims at them
            const cases = [["yieldExplanation", "Dividend Yield = Annual Dividend Per Share"],
                           ["payoutRatioExplanation", "Payout Ratio = Dividends Per Share"],
                           ["coverageExplanation", "Dividend Paid and Capex Coverage Ratio = Operating Cash Flow"]]
            for (const [name, formula] of cases) {
                const explanation = findChild(tab, name)
                verify(!explanation.open, name)
                verify(explanation.html.indexOf("(click to expand)") > 0, name)
                mouseClick(explanation)
                verify(explanation.open, name)
                verify(explanation.html.indexOf(formula) > 0, name)
                mouseClick(explanation)
                verify(!explanation.open, name)
            }
            const payout = findChild(tab, "payoutShowMore")
            compare(payout.label, "Learn more")
            mouseClick(findChild(tab, "payoutExplanation"))
            compare(payout.label, "Hide details")
        }

        function test_aPayoutBeyondTheEarningsIsALineNotAPie() {
            DividendsFixtures.startOverpaying()
            const tab = createTemporaryObject(tabComponent, scene)
            tryVerify(() => loaded(tab))
            const line = findChild(tab, "payoutLine")
            verify(line.visible)
            compare(line.text, "Earnings Payout: 125.00%")
            verify(!findChild(tab, "payoutChart").visible)
        }

        function test_failedStatementsShowTheirError() {
            DividendsFixtures.startFailing()
            const tab = createTemporaryObject(tabComponent, scene)
            tryVerify(() => tab.cubit.status === ScreenStatus.Error)
            const message = findChild(findChild(tab, "tabMessage"), "sectionMessage")
            verify(message.visible)
            compare(message.text, "Error: ApiException: [NOT_FOUND] No cash flow for ACME (HTTP 404)")
            compare(visibleHeaders(tab), [])
        }

        function test_theHostsDividendsChipOpensTheTab() {
            DividendsFixtures.start(0)
            const screen = createTemporaryObject(hostComponent, scene)
            const chips = () => childrenNamed(screen, "tabChip").filter(chip => chip.title === "Dividends")
            tryVerify(() => chips().length === 1)
            mouseClick(chips()[0])
            tryVerify(() => findChild(screen, "stabilitySection") !== null)
            tryVerify(() => findChild(screen, "tabLoader").item.cubit.status === ScreenStatus.Content, 5000)
            compare(findChild(screen, "tabLoader").item.company.ticker, "ACME")
        }
    }
}
