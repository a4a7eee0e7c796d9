import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The trade log screen with the journal's trades and the log's entries as labelled cards, each section's
// failed read on its own, a trade opening its entry page, and the stock trade dialog that records into the
// log.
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
            // A server round trip, then the cards made between frames: slow on a busy machine.
            tryVerify(() => !screen.cubit.isBusy && cardsMade(screen), 10000)
            waitForRendering(screen)
            return screen
        }

        // The items of that name below the root, in the order of the tree.
        function named(root, name) {
            const found = []
            const walk = (item) => {
                if (item.objectName === name)
                    found.push(item)
                for (let c = 0; c < item.children.length; ++c)
                    walk(item.children[c])
            }
            walk(root)
            return found
        }

        // The texts of the visible items of that name in each card, in order.
        function cardTexts(screen, cardName, name) {
            return named(screen, cardName).map(card => named(card, name).filter(item => item.visible)
                                                                       .map(item => item.text).join(" "))
        }

        // Cards are made between frames, in the rows the list has made for the page as it is: true once the
        // list has rows of cards and every card in sight is made. The list takes in the page's changes at
        // its next frame; forceLayout takes them in now, so that no row of an older page counts.
        function cardsMade(screen) {
            findChild(screen, "tradesLog").forceLayout()
            const slots = named(screen, "cardSlot")
            return slots.length > 0 && slots.every(slot => slot.status !== Loader.Loading)
        }

        function sceneY(item) {
            return item.mapToItem(null, 0, 0).y
        }

        // The cards on show (the list keeps some of the rows it scrolled past for reuse, hidden).
        function shownCards(screen, name) {
            return named(screen, name).filter(card => card.visible)
        }

        function snackBarText(screen) {
            return findChild(screen, "snackBarText").text
        }

        // Every entry is a card whose figures keep their labels, in columns when wide.
        function test_labelled_cards_data() {
            return [
                { tag: "narrow", width: 800, sideBySide: false },
                { tag: "two columns", width: 900, sideBySide: true },
                { tag: "three columns", width: 1400, sideBySide: true },
            ]
        }

        function test_labelled_cards(data) {
            const screen = openScreen(data.width)
            const entries = named(screen, "tradeEntryCell")
            compare(entries.length, 2)
            compare(cardTexts(screen, "tradeEntryCell", "entryTicker"), ["AAPL", "MSFT"])
            compare(cardTexts(screen, "tradeEntryCell", "actionBadge"), ["Buy", "Sell to Close"])
            compare(cardTexts(screen, "tradeEntryCell", "figureLabel"), ["Quantity Price Total", "Quantity Price Total"])
            compare(cardTexts(screen, "tradeEntryCell", "todayBadge"), ["TODAY", ""])
            compare(cardTexts(screen, "tradeEntryCell", "commissionLine"), ["Commission: $1.50", ""])
            // A buy costs its total and the commission.
            compare(cardTexts(screen, "tradeEntryCell", "netLine"), ["Net: $1826.50", ""])
            compare(cardTexts(screen, "tradeEntryCell", "entryNotes"), ["Added on the dip", ""])
            compare(cardTexts(screen, "tradeEntryCell", "entryTotal"), ["$1825.00", "$1825.00"])
            compare(findChild(entries[0], "actionBadge").tone, Theme.tints.gain)
            compare(findChild(entries[1], "actionBadge").tone, Theme.tints.loss)
            compare(sceneY(entries[1]) === sceneY(entries[0]), data.sideBySide)

            const trades = named(screen, "journalTradeCard")
            compare(trades.length, 2)
            compare(cardTexts(screen, "journalTradeCard", "tradeTitle"), ["Short Naked Put", "Short Iron Condor"])
            compare(cardTexts(screen, "journalTradeCard", "statusBadge"), ["OPEN", "CLOSED"])
            compare(cardTexts(screen, "journalTradeCard", "figureLabel"),
                    ["Entry Credit Expires Unrealized P&L", "Entry Credit Closed Realized P&L"])
            compare(cardTexts(screen, "journalTradeCard", "tradePnl"), ["+$84.00", "-$35.50"])
            // What the position took, with the price per share below the figures.
            compare(cardTexts(screen, "journalTradeCard", "tradePrice"), ["$235.00", "$280.00"])
            compare(cardTexts(screen, "journalTradeCard", "priceDetail"),
                    ["Credit $2.35 per share · 1 contract", "Credit $2.80 per share · 1 contract"])
            compare(findChild(trades[1], "tradePnl").color, Theme.tints.loss)
            verify(findChild(trades[0], "chevron").visible)
            compare(sceneY(trades[1]) === sceneY(trades[0]), data.sideBySide)
            // Every label and figure is on screen whole, not cut short.
            const figures = ["figureLabel", "tradeEntryDay", "tradePrice", "tradeEndDay", "tradePnl", "priceDetail"]
            for (const name of figures)
                for (const text of named(screen, name))
                    verify(text.width > 0 && text.contentWidth > 0 && !text.truncated, name + ": " + text.text)
        }

        // A trade opens its entry page by mouse or keyboard; the journal reloads when that page goes.
        function test_a_trade_opens_its_entry_page() {
            AppRouter.go("/settings")
            const screen = openScreen(1400)
            const card = named(screen, "journalTradeCard")[1]
            mouseClick(card)
            tryCompare(AppRouter.state, "matchedLocation", "/trade-entry")
            compare(TradingFixtures.tradeId(AppRouter.state.extra.trade), "t-0")
            AppRouter.pop()
            tryVerify(() => JournalFixtures.requestCount("GET", "/trades") === 2)
            // Both sections read again, not only the log.
            tryVerify(() => !screen.cubit.isBusy && screen.cubit.state.isLogLoaded && cardsMade(screen), 10000)

            const first = named(screen, "journalTradeCard")[0]
            first.forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryCompare(AppRouter.state, "matchedLocation", "/trade-entry")
            compare(TradingFixtures.tradeId(AppRouter.state.extra.trade), "t-1")
            AppRouter.go("/settings")
        }

        // A section that cannot be read shows its error with "Retry" in place of its cards; the other
        // section shows its own, and a retry reads only the failed one again.
        function test_a_section_fails_on_its_own_data() {
            return [
                { tag: "trades", fail: "failTrades", serve: "serveTrades", error: "tradesError",
                  message: "Error: ApiException: [INTERNAL] Trades unavailable (HTTP 500)",
                  failed: "journalTradeCard", shown: "tradeEntryCell", other: "/trading/trade-log" },
                { tag: "buys and sells", fail: "failLog", serve: "serveLog", error: "executionsError",
                  message: "Error: ApiException: [INTERNAL] Journal unavailable (HTTP 500)",
                  failed: "tradeEntryCell", shown: "journalTradeCard", other: "/trades" },
            ]
        }

        function test_a_section_fails_on_its_own(data) {
            JournalFixtures[data.fail]()
            const screen = openScreen(1400)
            const error = findChild(screen, data.error)
            verify(error.visible)
            compare(error.message, data.message)
            compare(named(screen, data.shown).filter(card => card.visible).length, 2)
            compare(named(screen, data.failed).filter(card => card.visible).length, 0)
            verify(!findChild(screen, "noTrades").visible)

            JournalFixtures[data.serve]()
            mouseClick(findChild(error, "retryButton"))
            tryVerify(() => !error.visible)
            tryVerify(() => named(screen, data.failed).filter(card => card.visible).length === 2, 10000)
            compare(named(screen, data.shown).filter(card => card.visible).length, 2)
            compare(JournalFixtures.requestCount("GET", data.other), 1)
        }

        // A record reads the log again under the page's spinner, which gives way to the new log whole; the
        // journal's trades are not read again and show as they were.
        function test_a_record_reloads_the_log() {
            const screen = openScreen(1400)
            const body = findChild(screen, "tradeLogBody")
            // Each change of the page's body, with the number of buys and sells it then had.
            const seen = []
            const look = () => seen.push({ status: body.status,
                                           entries: screen.cubit.state.isLogLoaded ? screen.cubit.state.entryCount : -1 })
            body.statusChanged.connect(look)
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

            JournalFixtures.serveLogWithRecord()
            mouseClick(findChild(dialog, "addTradeButton"))
            tryVerify(() => !dialog.visible)
            const sent = JSON.parse(JournalFixtures.lastBody("POST", "/trading/trade-log"))
            compare(sent.ticker, "NVDA")
            compare(sent.action, "sell")
            compare(sent.commission, 1.5)
            tryVerify(() => JournalFixtures.requestCount("GET", "/trading/trade-log") === 2)
            tryVerify(() => screen.cubit.state.isLogLoaded && cardsMade(screen), 10000)
            compare(snackBarText(screen), "Trade log entry created successfully")
            body.statusChanged.disconnect(look)

            // The spinner, then the new log of three.
            compare(seen, [{ status: ScreenStatus.Loading, entries: -1 }, { status: ScreenStatus.Content, entries: 3 }])
            compare(cardTexts(screen, "tradeEntryCell", "entryTicker"), ["NVDA", "AAPL", "MSFT"])
            compare(shownCards(screen, "journalTradeCard").length, 2)
            compare(JournalFixtures.requestCount("GET", "/trades"), 1)
        }

        // After a record whose log cannot be read, the page shows the log's error with "Retry" beside the
        // journal's trades.
        function test_a_record_whose_log_cannot_be_read() {
            const screen = openScreen(1400)
            mouseClick(findChild(screen, "addTradeButton"))
            const dialog = findChild(screen, "stockTradeDialog")
            tryVerify(() => dialog.opened)
            const fields = { tickerField: "nvda", quantityField: "10", priceField: "5.25" }
            for (const name in fields) {
                const field = findChild(dialog.contentItem, name).field
                field.forceActiveFocus()
                for (const key of fields[name])
                    keyClick(key)
            }
            JournalFixtures.failLog()
            mouseClick(findChild(dialog, "addTradeButton"))
            tryVerify(() => !dialog.visible)
            tryVerify(() => findChild(screen, "executionsError") !== null && findChild(screen, "executionsError").visible)
            compare(findChild(screen, "tradeLogBody").status, ScreenStatus.Content)
            compare(findChild(screen, "executionsError").message,
                    "Error: ApiException: [INTERNAL] Journal unavailable (HTTP 500)")
            compare(shownCards(screen, "journalTradeCard").length, 2)
            compare(JournalFixtures.requestCount("GET", "/trades"), 1)
        }

        // However long the journal, the list makes only the cards in sight and reuses them: scrolled to
        // its end a page at a time, the last cards show, and the trade at the bottom opens its entry page.
        function test_a_long_journal_data() {
            return [
                { tag: "1,000 trades", trades: 1000, entries: 2, last: "journalTradeCard", lastId: "t-999" },
                { tag: "1,000 of each", trades: 1000, entries: 1000, last: "tradeEntryCell", lastId: "e-999" },
            ]
        }

        function test_a_long_journal(data) {
            failOnWarning(/TypeError|Unable to assign|undefined/)
            JournalFixtures.serveLongJournal(data.trades, data.entries)
            AppRouter.go("/settings")
            const screen = openScreen(1400)
            const list = findChild(screen, "tradesLog")
            const made = () => named(screen, "journalTradeCard").length + named(screen, "tradeEntryCell").length
            verify(made() > 0 && made() < 60, made())

            for (let page = 0; page < 1000 && !list.atYEnd; ++page) {
                list.contentY += list.height
                list.forceLayout()
            }
            verify(list.atYEnd)
            tryVerify(() => cardsMade(screen), 10000)
            waitForRendering(list)
            verify(made() < 100, made())
            const bottom = shownCards(screen, data.last).find(card => (card.row.tradeId || card.row.entryId) === data.lastId)
            verify(bottom, data.lastId + " at the end")
            const box = bottom.mapToItem(list, 0, 0)
            verify(box.y >= 0 && box.y + bottom.height <= list.height, "in view at " + box.y)
            if (data.last === "journalTradeCard") {
                mouseClick(bottom)
                tryCompare(AppRouter.state, "matchedLocation", "/trade-entry")
                compare(TradingFixtures.tradeId(AppRouter.state.extra.trade), "t-999")
                AppRouter.go("/settings")
            }
        }

        // Tab and Shift+Tab go from card to card in reading order across the rows, each scrolled into view
        // as it takes the focus; Enter opens the focused one.
        function test_the_keyboard_walks_the_cards() {
            JournalFixtures.serveLongJournal(40, 2)
            AppRouter.go("/settings")
            const screen = openScreen(1400)
            const list = findChild(screen, "tradesLog")
            const first = shownCards(screen, "journalTradeCard").find(card => card.row.tradeId === "t-0")
            first.forceActiveFocus()
            const focused = () => {
                const card = scene.Window.activeFocusItem
                return card && card.row ? card.row.tradeId : ""
            }
            for (let i = 1; i <= 20; ++i) {
                keyClick(Qt.Key_Tab)
                tryVerify(() => focused() === "t-" + i, 5000, "t-" + i + " focused")
                const box = scene.Window.activeFocusItem.mapToItem(list, 0, 0)
                verify(box.y >= 0 && box.y + scene.Window.activeFocusItem.height <= list.height, "t-" + i + " in view")
            }
            keyClick(Qt.Key_Backtab)
            tryVerify(() => focused() === "t-19")
            keyClick(Qt.Key_Return)
            tryCompare(AppRouter.state, "matchedLocation", "/trade-entry")
            compare(TradingFixtures.tradeId(AppRouter.state.extra.trade), "t-19")
            AppRouter.go("/settings")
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
            // Proves that nothing is sent: a request would have reached the server by now.
            wait(300)
            compare(JournalFixtures.requestCount("POST", "/trading/trade-log"), 0)
            mouseClick(findChild(dialog, "cancelButton"))
            // Each opening makes a new dialog with new holders; a closed one goes.
            tryVerify(() => findChild(screen, "stockTradeDialog") === null)
        }
    }
}
