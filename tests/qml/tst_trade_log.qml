import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The trade log screen with its rows, its failed read and the stock trade dialog that records into it.
Item {
    id: scene
    width: 1400
    height: 900

    Component {
        id: screenComponent
        TradeLogScreen { anchors.fill: parent }
    }

    TestCase {
        name: "TradeLog"
        when: windowShown

        function init() {
            JournalFixtures.start()
        }

        function openScreen(width) {
            scene.width = width
            const screen = createTemporaryObject(screenComponent, scene)
            tryVerify(() => screen.cubit.state.isLogLoaded || screen.cubit.state.isError)
            waitForRendering(screen)
            return screen
        }

        // The texts of the visible items of that name in each cell, top to bottom.
        function cellTexts(screen, name) {
            const log = findChild(screen, "tradesLog")
            const texts = []
            for (let i = 0; i < log.count; ++i) {
                const cell = log.itemAtIndex(i)
                const found = []
                const walk = (item) => {
                    if (!item.visible)
                        return
                    if (item.objectName === name)
                        found.push(item)
                    for (let c = 0; c < item.children.length; ++c)
                        walk(item.children[c])
                }
                walk(cell)
                texts.push(found.map(item => item.text).join(" "))
            }
            return texts
        }

        function snackBarText(screen) {
            return findChild(screen, "snackBarText").text
        }

        function test_desktop_rows() {
            const screen = openScreen(1400)
            compare(findChild(screen, "tradesLog").count, 2)
            compare(cellTexts(screen, "entryTicker"), ["AAPL", "MSFT"])
            compare(cellTexts(screen, "actionBadge"), ["Buy", "Sell to Close"])
            compare(cellTexts(screen, "entryCommission"), ["$1.50", "-"])
            compare(cellTexts(screen, "entryNotes"), ["Added on the dip", "-"])
            compare(cellTexts(screen, "todayBadge"), ["", ""]) // the cards' badge, not the rows'
            const log = findChild(screen, "tradesLog")
            compare(findChild(log.itemAtIndex(0), "actionBadge").tone, Theme.tints.gain)
            compare(findChild(log.itemAtIndex(1), "actionBadge").tone, Theme.tints.loss)
        }

        function test_narrow_cards() {
            const screen = openScreen(600)
            compare(cellTexts(screen, "todayBadge"), ["TODAY", ""])
            compare(cellTexts(screen, "commissionLine"), ["Commission: $1.50", ""])
            compare(cellTexts(screen, "netLine"), ["Net: $1823.50", ""])
            compare(cellTexts(screen, "entryNotes"), ["Added on the dip", ""])
            compare(cellTexts(screen, "entryTotal"), ["$1825.00", "$1825.00"])
        }

        function test_failed_read_offers_retry() {
            JournalFixtures.failLog()
            const screen = openScreen(1400)
            const error = findChild(screen, "errorView")
            verify(error.visible)
            compare(error.message, "Error: ApiException: [INTERNAL] Journal unavailable (HTTP 500)")
            JournalFixtures.serveLog()
            error.retry()
            tryVerify(() => screen.cubit.state.isLogLoaded)
            compare(findChild(screen, "tradesLog").count, 2)
        }

        function test_a_record_reloads_the_log() {
            const screen = openScreen(1400)
            mouseClick(findChild(screen, "addTradeButton"))
            const dialog = findChild(screen, "stockTradeDialog")
            tryVerify(() => dialog.opened)
            compare(findChild(dialog.contentItem, "commissionField").text, "0")

            const ticker = findChild(dialog.contentItem, "tickerField").field
            ticker.forceActiveFocus()
            keyClick(Qt.Key_Space)
            for (const key of "nvda")
                keyClick(key)
            const quantity = findChild(dialog.contentItem, "quantityField").field
            quantity.forceActiveFocus()
            for (const key of "10a")
                keyClick(key)
            compare(quantity.text, "10")
            const price = findChild(dialog.contentItem, "priceField").field
            price.forceActiveFocus()
            for (const key of "5.255")
                keyClick(key)
            compare(price.text, "5.25")
            const commission = findChild(dialog.contentItem, "commissionField").field
            commission.forceActiveFocus()
            commission.selectAll()
            for (const key of "1.5")
                keyClick(key)
            compare(findChild(dialog.contentItem, "summaryTotal").text, "$52.50")
            compare(findChild(dialog.contentItem, "summaryCommission").text, "-$1.50")
            compare(findChild(dialog.contentItem, "summaryNet").text, "$54.00")
            mouseClick(findChild(dialog.contentItem, "sellChoice"))
            compare(findChild(dialog.contentItem, "summaryNet").text, "$51.00")

            mouseClick(findChild(dialog, "addTradeButton"))
            tryVerify(() => !dialog.visible)
            const body = JSON.parse(JournalFixtures.lastBody("POST", "/trading/trade-log"))
            compare(body.ticker, "NVDA")
            compare(body.action, "sell")
            compare(body.commission, 1.5)
            tryVerify(() => JournalFixtures.requestCount("GET", "/trading/trade-log") === 2)
            tryVerify(() => screen.cubit.state.isLogLoaded)
            compare(snackBarText(screen), "Trade log entry created successfully")
        }

        function test_missing_fields_send_nothing() {
            const screen = openScreen(1400)
            mouseClick(findChild(screen, "addTradeButton"))
            const dialog = findChild(screen, "stockTradeDialog")
            tryVerify(() => dialog.opened)
            verify(!findChild(dialog.contentItem, "tradeSummary").visible)
            mouseClick(findChild(dialog, "addTradeButton"))
            compare(snackBarText(screen), "Please fill in all required fields")
            verify(dialog.visible)
            compare(JournalFixtures.requestCount("POST", "/trading/trade-log"), 0)
            mouseClick(findChild(dialog, "cancelButton"))
            // Each opening makes a new dialog with new holders; a closed one goes.
            tryVerify(() => findChild(screen, "stockTradeDialog") === null)
        }
    }
}
