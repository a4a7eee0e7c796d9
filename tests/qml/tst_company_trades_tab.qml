import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The Trades tab: placeholders until each answer, the insider rows with "Show more" and its sheet, the
// institutional table with its ownership box, the empty texts of failed loads, and the host's chip.
Item {
    id: scene
    width: 900
    height: 1600

    TestCase {
        name: "CompanyDetailTabTrades"
        when: windowShown

        Component {
            id: tabComponent
            CompanyDetailTabTrades {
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
        function texts(item, name) {
            return childrenNamed(item, name).filter(t => t.visible).map(t => t.text)
        }
        function loadedTab() {
            const tab = createTemporaryObject(tabComponent, scene)
            tryVerify(() => !tab.cubit.isBusy)
            return tab
        }
        function message(section) {
            const text = findChild(section, "sectionMessage")
            return text.visible ? text.text : ""
        }

        function test_placeholdersUntilTheAnswers() {
            TradesFixtures.start(5, 3, true, 300)
            const tab = createTemporaryObject(tabComponent, scene)
            verify(findChild(findChild(tab, "summarySection"), "sectionSpinner").visible)
            verify(findChild(tab, "insiderSection").isLoading)
            verify(findChild(findChild(tab, "insiderSection"), "activitySkeleton").visible)
            verify(findChild(findChild(tab, "institutionsSection"), "holdersSkeleton").visible)
            tryVerify(() => !tab.cubit.isBusy, 5000)
            verify(!findChild(findChild(tab, "insiderSection"), "activitySkeleton").visible)
            compare(texts(tab, "verdictText"), ["Neutral"])
        }

        function test_fiveInsiderTradesShowNoMore() {
            TradesFixtures.start(5, 3, true)
            const tab = loadedTab()
            const insiders = findChild(tab, "insiderSection")
            compare(texts(insiders, "tradeName").length, 5)
            verify(!findChild(insiders, "activityShowMore").visible)
            compare(texts(insiders, "tradeAction")[0], "GRANT")
            verify(findChild(insiders, "activityChart").visible)
        }

        function test_sixInsiderTradesOpenTheSheetOfAll() {
            TradesFixtures.start(6, 3, true)
            const tab = loadedTab()
            const insiders = findChild(tab, "insiderSection")
            compare(texts(insiders, "tradeName").length, 5)
            const more = findChild(insiders, "activityShowMore")
            verify(more.visible)
            compare(more.text, "Show more")
            mouseClick(more)
            const sheet = tab.sheet
            tryVerify(() => sheet.opened)
            compare(sheet.title, "All Insider Trades")
            compare(findChild(sheet.contentItem, "sheetTitle").text, "All Insider Trades")
            fuzzyCompare(sheet.height, scene.Window.window.height * 0.8, 1)
            const list = findChild(sheet.contentItem, "sheetList")
            compare(list.count, 6)
            compare(more.text, "Show more", "it never turns into show less")

            mouseClick(findChild(sheet.contentItem, "sheetClose"))
            tryVerify(() => !sheet.visible)
        }

        function test_theSheetIsDraggedWithinItsBounds() {
            TradesFixtures.start(6, 3, true)
            const tab = loadedTab()
            mouseClick(findChild(findChild(tab, "insiderSection"), "activityShowMore"))
            const sheet = tab.sheet
            tryVerify(() => sheet.opened)
            const head = findChild(sheet.contentItem, "sheetHead")
            const windowHeight = scene.Window.window.height
            mouseDrag(head, 20, head.height / 2, 0, -windowHeight)
            fuzzyCompare(sheet.fraction, 0.95, 0.001)
            mouseDrag(head, 20, head.height / 2, 0, windowHeight)
            fuzzyCompare(sheet.fraction, 0.5, 0.001)
            sheet.close()
            tryVerify(() => !sheet.visible)
            sheet.open()
            compare(sheet.fraction, 0.8)
            sheet.close()
        }

        function test_institutionalTableAndOwnership() {
            TradesFixtures.start(2, 11, false)
            const tab = loadedTab()
            const institutions = findChild(tab, "institutionsSection")
            compare(childrenNamed(institutions, "holderRow").length, 10)
            compare(texts(institutions, "cellName").slice(0, 3), ["Institution", "Fund 11", "Fund 10"])
            // 1.5 + 2.5 + ... + 11.5 over all eleven holdings.
            compare(findChild(institutions, "ownershipTotal").text, "71.5%")
            verify(findChild(institutions, "ownershipBox").visible)
            verify(!findChild(institutions, "ownershipChange").visible)

            const holders = findChild(tab, "shareholdersSection")
            compare(texts(holders, "cellShares"), ["Shares", "1,000,000", "999,000", "998,000", "997,000", "996,000"])
            compare(texts(holders, "cellPercent")[1], "7.5%")
        }

        function test_aSecondQuarterAddsTheChangeLine() {
            TradesFixtures.start(2, 2, true)
            const tab = loadedTab()
            const institutions = findChild(tab, "institutionsSection")
            compare(findChild(institutions, "ownershipTotal").text, "4%")
            const change = findChild(institutions, "ownershipChange")
            verify(change.visible)
            compare(change.text, "+0.5% QoQ")
            compare(childrenNamed(institutions, "holderRow").length, 2)
        }

        function test_congressionalTradesOfTheLast90Days() {
            TradesFixtures.start(2, 2, true)
            const tab = loadedTab()
            const congress = findChild(tab, "congressionalSection")
            compare(texts(congress, "tradeDetail"), ["Senate - Republican", "House - Unknown", "Senate - Republican"])
            compare(texts(congress, "tradeAmount"), ["$15,000.00", "$1,001 - $15,000", "$15,000.00"])
            verify(!findChild(congress, "activityShowMore").visible)
            compare(findChild(congress, "activityCaption").text, "Congressional trading activity in the last 90 days")
        }

        function test_failedLoadsShowTheirEmptyTexts() {
            TradesFixtures.startFailing()
            const tab = loadedTab()
            compare(texts(tab, "verdictText"), ["No Data"])
            compare(message(findChild(tab, "insiderSection")), "No insider trading data available")
            compare(message(findChild(tab, "congressionalSection")), "No recent congressional trading activity")
            compare(message(findChild(tab, "shareholdersSection")), "No major shareholders data available")
            compare(message(findChild(tab, "institutionsSection")), "No institutional holdings data available")
        }

        function test_theHostsTradesChipOpensTheTab() {
            TradesFixtures.start(6, 3, true)
            const screen = createTemporaryObject(hostComponent, scene)
            const chips = () => childrenNamed(screen, "tabChip").filter(chip => chip.title === "Trades")
            tryVerify(() => chips().length === 1)
            // The last of nine chips may lie past the row's visible end: press it from the keyboard.
            chips()[0].forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(() => findChild(screen, "insiderSection") !== null)
            tryVerify(() => findChild(screen, "insiderSection").hasContent, 5000)
            compare(findChild(screen, "tabLoader").item.company.ticker, "ACME")
        }
    }
}
