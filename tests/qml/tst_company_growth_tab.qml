import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The Growth tab: the price-target list shows five cells until the button asks for all, coverage
// without targets leaves the section empty, a missing firm reads "Unknown", the chart labels days
// without leading zeros, and a section that cannot be built shows its failure alone.
Item {
    id: scene
    width: 1100
    height: 3000

    TestCase {
        name: "CompanyDetailTabGrowth"
        when: windowShown

        Component {
            id: tabComponent
            CompanyDetailTabGrowth {
                width: scene.width
                company: CompanyValues.placeholder("ACME")
            }
        }
        Component {
            id: brokenTabComponent
            CompanyDetailTabGrowth {
                width: scene.width
                company: CompanyValues.placeholder("ACME")
                cubit: BrokenEpsGrowthCubit {}
            }
        }

        function childrenNamed(item, name) {
            let found = item.objectName === name ? [item] : []
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                found = found.concat(childrenNamed(children[i], name))
            return found
        }
        function visibleCells(tab) {
            return childrenNamed(tab, "priceTargetCell").filter(cell => cell.visible)
        }
        function plainText(html) {
            return html.replace(/<[^>]*>/g, "")
        }
        function loaded(tab) {
            return !tab.cubit.isBusy && !tab.cubit.state.isLoadingPrices
                    && tab.cubit.priceTargets.status === ScreenStatus.Content
        }
        function message(tab, name) {
            const text = findChild(findChild(tab, name), "sectionMessage")
            return text.visible ? text.text : ""
        }

        function test_showAllListsEveryTargetAndBack() {
            GrowthFixtures.start(12)
            const tab = createTemporaryObject(tabComponent, scene)
            tryVerify(() => loaded(tab))
            tryVerify(() => visibleCells(tab).length === 5)
            const button = findChild(tab, "priceTargetsShowMore")
            verify(button.visible)
            compare(button.text, "Show All")

            mouseClick(button)
            tryVerify(() => visibleCells(tab).length === 12)
            compare(button.text, "Show Less")
            // Latest first: the twelfth report heads the list.
            compare(plainText(visibleCells(tab)[0].analystLine), "Analyst 12 from Firm 12")

            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(() => visibleCells(tab).length === 5)
            compare(button.text, "Show All")
        }

        function test_aFewTargetsNeedNoButtonAndAMissingFirmReadsUnknown() {
            GrowthFixtures.start(3)
            const tab = createTemporaryObject(tabComponent, scene)
            tryVerify(() => loaded(tab))
            tryVerify(() => visibleCells(tab).length === 3)
            verify(!findChild(tab, "priceTargetsShowMore").visible)
            compare(plainText(visibleCells(tab)[2].analystLine), "Analyst 1 from Unknown")
            // No prices were served: each cell says so rather than showing another day's price.
            compare(plainText(visibleCells(tab)[2].priceLine), "Price on Date: \u2014")
            const plot = findChild(findChild(tab, "priceTargetsChart"), "plot")
            tryVerify(() => plot.texts("timeLabel").indexOf("2024-3-5") >= 0, 5000, String(plot.texts("timeLabel")))
            // The legend names the one line drawn, in its colour; the day's price would take another.
            const legend = childrenNamed(findChild(tab, "priceTargetsLegend"), "legendLabel")
            compare(legend.map(label => label.text), ["Analyst price target"])
            verify(!Qt.colorEqual(tab.priceTargetColors[0], tab.priceTargetColors[1]))
        }

        // A cell is a rounded row 80 high with insets of 20 at the sides and 10 above and below, the icon
        // 30 square, 16 before three lines 13 high and 6 apart in the on-primary colour.
        function test_aTargetCellKeepsItsSizes() {
            GrowthFixtures.start(3)
            const tab = createTemporaryObject(tabComponent, scene)
            tryVerify(() => loaded(tab))
            // The list of cells places new ones at its next polish: until then a cell has no width.
            tryVerify(() => visibleCells(tab).length === 3 && visibleCells(tab).every(cell => cell.width > 0))
            const cell = visibleCells(tab)[0]
            compare(cell.height, 80)
            compare(cell.radius, 16)
            const icon = findChild(cell, "priceTargetIcon")
            compare(icon.mapToItem(cell, 0, 0), Qt.point(20, 10))
            compare(icon.width, 30)
            compare(icon.height, 30)
            const lines = ["analystInfoSection", "priceTargetInfoSection", "priceOnDateSection"]
                .map(name => findChild(cell, name))
            for (let i = 0; i < lines.length; ++i) {
                const at = lines[i].mapToItem(cell, 0, 0)
                compare(at.x, 20 + 30 + 16, lines[i].objectName)
                compare(lines[i].width, cell.width - 2 * 20 - 30 - 16, lines[i].objectName)
                compare(lines[i].font.pixelSize, 13, lines[i].objectName)
                compare(lines[i].color, Theme.colorScheme.onPrimary, lines[i].objectName)
                if (i > 0)
                    compare(at.y - lines[i - 1].mapToItem(cell, 0, 0).y - lines[i - 1].height, 6)
            }
        }

        function test_coverageWithoutTargetsLeavesTheSectionEmpty() {
            GrowthFixtures.start(4, false)
            const tab = createTemporaryObject(tabComponent, scene)
            tryVerify(() => loaded(tab))
            const section = findChild(tab, "priceTargetsSection")
            compare(visibleCells(tab).length, 0)
            verify(!findChild(tab, "priceTargetsShowMore").visible)
            verify(!findChild(tab, "priceTargetsChart").visible)
            compare(message(tab, "priceTargetsSection"), "")
            compare(findChild(section, "sectionContent").implicitHeight, 0, "nothing under the header")
        }

        function test_aSectionThatCannotBeBuiltShowsItsFailure() {
            GrowthFixtures.start(3)
            const tab = createTemporaryObject(brokenTabComponent, scene)
            tryVerify(() => loaded(tab))
            tryVerify(() => !tab.cubit.state.isLoadingEstimates && !tab.cubit.state.isLoadingIncomeStatements)
            compare(message(tab, "epsSection"), "Could not load EPS Growth: Bad state: no EPS figures")
            for (const name of ["earningsRevenueSection", "yearOverYearSection", "perShareSection", "cagrSection",
                                "companyVsOthersSection", "futureRoeSection", "priceTargetsSection"])
                tryVerify(() => findChild(findChild(tab, name), "sectionContent").visible, 5000, name)
            compare(childrenNamed(findChild(tab, "cagrSection"), "fiveYearValue").map(t => t.text),
                    ["13.62%", "13.62%", "13.62%"])
        }
    }
}
