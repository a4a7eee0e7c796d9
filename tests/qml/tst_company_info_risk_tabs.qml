import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The Info and Risk & Quality tabs: the Risk tab is one spinner until its loads are in and one error
// text when they fail, its history names its periods, and the Info tab's website opens only as a web
// address.
Item {
    id: scene
    width: 900
    height: 2400

    TestCase {
        name: "CompanyInfoRiskTabs"
        when: windowShown

        Component {
            id: riskComponent
            CompanyDetailTabRiskQuality {
                width: scene.width
                company: CompanyValues.placeholder("ACME")
            }
        }
        Component {
            id: infoComponent
            CompanyDetailTabInfo {
                width: scene.width
                company: CompanyValues.placeholder("ACME")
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

        function test_riskShowsOneSpinnerThenItsSections() {
            InfoRiskFixtures.startRisk(300, 6, false)
            const tab = createTemporaryObject(riskComponent, scene)
            tryVerify(() => tab.cubit.state.isLoadingMetrics)
            const spinners = visibleNamed(tab, "tabSpinner").concat(visibleNamed(tab, "sectionSpinner"))
            compare(spinners.length, 1)
            verify(!findChild(tab, "tabContent").visible)

            tryVerify(() => findChild(tab, "tabContent").visible, 5000)
            verify(!findChild(tab, "tabSpinner").visible)
            compare(childrenNamed(tab, "historyPeriod").map(label => label.text),
                    ["Latest", "Period 2", "Period 3", "Period 4"])
            compare(findChild(findChild(tab, "volatilityMessage"), "sectionMessage").text,
                    "No volatility data available")
        }

        function test_riskFailuresReplaceTheTabWithTheRatiosError() {
            InfoRiskFixtures.startRisk(0, 6, true)
            const tab = createTemporaryObject(riskComponent, scene)
            tryVerify(() => findChild(tab, "tabError").visible, 5000)
            compare(findChild(tab, "tabError").text,
                    "Error loading risk & quality data: ApiException: [NOT_FOUND] No ratios for ACME (HTTP 404)")
            verify(!findChild(tab, "tabContent").visible)
            verify(!findChild(tab, "tabSpinner").visible)
        }

        function tapWebsite(tab) {
            const rows = childrenNamed(tab, "profileRow")
            const website = rows[rows.length - 1]
            mouseClick(website)
            return website
        }

        function test_onlyAWebAddressOpens() {
            InfoRiskFixtures.startInfo()
            const tab = createTemporaryObject(infoComponent, scene)
            tab.company = InfoRiskFixtures.company("mailto:ir@acme.example")
            tryVerify(() => childrenNamed(tab, "profileRow").length === 2)
            const website = tapWebsite(tab)
            verify(!website.enabled)
            compare(InfoRiskFixtures.openedUrls(), [])

            tab.company = InfoRiskFixtures.company("https://acme.example")
            tryVerify(() => childrenNamed(tab, "profileRow").length === 2)
            tapWebsite(tab)
            compare(InfoRiskFixtures.openedUrls(), ["https://acme.example"])
        }

        function test_infoSectionsFillAsTheyArrive() {
            InfoRiskFixtures.startInfo()
            const tab = createTemporaryObject(infoComponent, scene)
            tryVerify(() => findChild(tab, "returnsTable").visible, 5000)
            // Six periods at 900 wide; the company's missing periods read as missing.
            compare(childrenNamed(tab, "returnCell").map(cell => cell.text).slice(6),
                    ["—", "—", "—", "8.50%", "—", "—"])
            tryVerify(() => findChild(tab, "healthScoresTable").visible)
            compare(childrenNamed(tab, "scoreStatus").map(status => status.text), ["Safe", "Strong"])
            verify(!findChild(tab, "compensationPart").visible)
        }
    }
}
