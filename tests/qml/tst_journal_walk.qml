import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The journal walked in the app against the demo server: the trades log, a trade's entry page, closing it
// through the close dialog and deleting it, each seen in the log afterwards.
Item {
    id: scene
    width: 1400
    height: 900

    Component {
        id: appView
        RoutedApp {
            width: 1400
            height: 900
        }
    }

    TestCase {
        name: "JournalWalk"
        when: windowShown

        property var app
        property var stack

        function init() {
            verify(DemoServerFixtures.start())
            AppRouter.go("/settings")
            app = createTemporaryObject(appView, scene)
            stack = findChild(app, "rootStack")
            tryVerify(() => stack.currentItem && !stack.busy)
        }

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

        // The trades log's card of the trade with that title and ticker, or null.
        function tradeCard(log, title, ticker) {
            return named(log, "journalTradeCard").find(card => findChild(card, "tradeTitle").text === title
                                                           && findChild(card, "tradeTicker").text === ticker) || null
        }

        function shown(item, name) {
            const found = findChild(item, name)
            return found !== null && found.visible
        }

        function rowTexts(list) {
            return named(list, "detailRow").map(row => findChild(row, "rowTitle").text + findChild(row, "rowValue").text)
        }

        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            for (const key of text)
                keyClick(key)
        }

        // Wheels the page under the item until the item is in the window, as a user scrolls to it.
        function scrollTo(item) {
            let page = item.parent
            while (page && page.contentY === undefined)
                page = page.parent
            const inView = () => {
                const top = item.mapToItem(page, 0, 0).y
                return top >= 0 && top + item.height <= page.height
            }
            // Each turn waits for the page to come to rest, however slowly a loaded machine paints.
            for (let turn = 0; turn < 40 && !inView() && !page.atYEnd; ++turn) {
                mouseWheel(page, page.width / 2, page.height / 2, 0, -120)
                tryVerify(() => !page.moving && !page.flicking, 5000)
            }
            verify(inView(), item.objectName + " scrolled into view")
        }

        // The log's cards are made between frames, in the rows the list has made for the page as it is: true
        // once the list has rows of cards and every card in sight is made. The list takes in the page's
        // changes at its next frame; forceLayout takes them in now, so that no row of an older page counts.
        function cardsMade(log) {
            findChild(log, "tradesLog").forceLayout()
            const slots = named(log, "cardSlot")
            return slots.length > 0 && slots.every(slot => slot.status !== Loader.Loading)
        }

        function openLog() {
            AppRouter.push("/trade-log")
            tryVerify(() => stack.depth === 2 && !stack.busy)
            const log = stack.currentItem
            tryVerify(() => log.cubit.state.isLogLoaded && !log.cubit.isBusy && cardsMade(log), 10000)
            waitForRendering(log)
            return log
        }

        function openEntry(card) {
            mouseClick(card)
            tryVerify(() => stack.depth === 3 && !stack.busy)
            const entry = stack.currentItem
            tryVerify(() => entry.details.isLoaded && !entry.cubit.isBusy, 10000)
            return entry
        }

        function backToLog(log) {
            tryVerify(() => stack.depth === 2 && !stack.busy)
            compare(stack.currentItem, log)
            tryVerify(() => log.cubit.state.isLogLoaded && !log.cubit.isBusy && cardsMade(log), 10000)
        }

        function test_aTradeIsClosedAndThenDeletedFromTheTradesLog() {
            // The log's cards outlive no row they show: a deleted trade's card goes without a word.
            failOnWarning(/TypeError/)
            const log = openLog()
            const tradeCount = named(log, "journalTradeCard").length
            let card = tradeCard(log, "Short Naked Put", "AAPL")
            verify(card)
            compare(findChild(card, "statusBadge").text, "OPEN")

            // The entry page, filled.
            let entry = openEntry(card)
            compare(findChild(entry, "tradeTitle").text, "Short Naked Put on $AAPL")
            verify(shown(entry, "tradeDataHeading"))
            verify(rowTexts(findChild(entry, "tradeRows")).indexOf("Status: Open") >= 0)

            // The close dialog starts from the trade's own figures.
            mouseClick(findChild(entry, "closeTradeAction"))
            const dialog = findChild(entry, "closeTradeDialog")
            tryVerify(() => dialog && dialog.opened)
            const content = dialog.contentItem
            compare(findChild(content, "exitPriceField").text, "2.35")
            compare(findChild(content, "commissionField").text, "0.65")
            type(findChild(content, "exitPriceField").field, "1.10")
            mouseClick(findChild(content, "closeReason"))
            const reason = findChild(findChild(content, "closeReason").popup.contentItem, "option_2")
            tryVerify(() => reason && reason.visible)
            // The list is painted in its place before it takes a click.
            waitForRendering(reason)
            mouseClick(reason)
            compare(findChild(content, "closeReason").displayText, "Profit Target")
            mouseClick(findChild(dialog, "closeTradeButton"))
            tryVerify(() => !dialog.visible, 10000)

            // The page shows the closed trade, with its exit.
            tryVerify(() => !shown(entry, "closeTradeAction"))
            const data = rowTexts(findChild(entry, "tradeRows"))
            verify(data.indexOf("Status: Closed") >= 0, data)
            verify(data.indexOf("Exit Price: $1.10") >= 0, data)
            verify(data.indexOf("Close Reason: Profit Target") >= 0, data)
            // (2.35 - 1.10) x 100 less 0.65 and 0.04 at entry and 0.65 at exit.
            verify(data.some(text => text.startsWith("Realized P&L: +$123.66")), data)

            // Back in the log it is closed, with its realised result.
            mouseClick(findChild(entry, "backButton"))
            backToLog(log)
            tryVerify(() => tradeCard(log, "Short Naked Put", "AAPL") !== null)
            card = tradeCard(log, "Short Naked Put", "AAPL")
            compare(findChild(card, "statusBadge").text, "CLOSED")
            compare(findChild(card, "tradePnl").text, "+$123.66")

            // Deleted after the confirmation, it is gone from the log.
            entry = openEntry(card)
            scrollTo(findChild(entry, "deleteTradeButton"))
            mouseClick(findChild(entry, "deleteTradeButton"))
            const confirm = findChild(entry, "deleteDialog")
            tryVerify(() => confirm.opened)
            mouseClick(findChild(confirm, "confirmDeleteButton"))
            backToLog(log)
            tryVerify(() => named(log, "journalTradeCard").length === tradeCount - 1)
            compare(tradeCard(log, "Short Naked Put", "AAPL"), null)
        }

        // Trades of several contracts read every money figure for the whole position on the trades log's
        // card, the entry page and trade details; a trade of one contract reads what it always did.
        function test_positionFiguresCountEveryContract_data() {
            return [
                { tag: "MSFT spread of 2", title: "Credit Vertical Put", ticker: "MSFT", price: "$290.00",
                  perShare: "Credit $1.45 per share · 2 contracts", entry: "Credit: $290.00",
                  data: ["Contracts: 2", "Max Profit: $290.00", "Max Loss: $710.00"],
                  stats: ["💰 Potential Profit: $290.00", "📉 Potential Loss: $710.00"] },
                { tag: "NVDA call of 3", title: "Long Call", ticker: "NVDA", price: "$1230.00",
                  perShare: "Debit $4.10 per share · 3 contracts", entry: "Debit: $1230.00",
                  data: ["Contracts: 3", "Max Loss: $1230.00"], stats: ["📉 Potential Loss: $1230.00"] },
                { tag: "SPY condor of 1", title: "Short Iron Condor", ticker: "SPY", price: "$280.00",
                  perShare: "Credit $2.80 per share · 1 contract", entry: "Credit: $280.00",
                  data: ["Contracts: 1", "Max Profit: $280.00", "Max Loss: $720.00"],
                  stats: ["💰 Potential Profit: $280.00", "📉 Potential Loss: $720.00",
                          // carried by neither the journal nor its legs: no "0.00% - 0.00%"
                          "🤞 Move percentiles of the breakevens (Lower - Upper): -"] },
            ]
        }

        function test_positionFiguresCountEveryContract(data) {
            const log = openLog()
            const card = tradeCard(log, data.title, data.ticker)
            verify(card)
            compare(findChild(card, "tradePrice").text, data.price)
            compare(findChild(card, "priceDetail").text, data.perShare)

            const entry = openEntry(card)
            const rows = rowTexts(findChild(entry, "tradeRows"))
            for (const text of data.data)
                verify(rows.indexOf(text) >= 0, text + " in " + rows)

            // The same trade on trade details, as a feed post's trade opens it.
            AppRouter.push("/trade-details", AppRouter.state.extra)
            tryVerify(() => stack.depth === 4 && !stack.busy)
            const details = stack.currentItem
            tryVerify(() => details.detailsState.isLoaded, 10000)
            const statsList = findChild(details, "statsRows")
            tryVerify(() => named(statsList, "detailRow").length > 0)
            const stats = rowTexts(statsList)
            verify(stats.indexOf(data.entry) >= 0, data.entry + " in " + stats)
            for (const text of data.stats)
                verify(stats.indexOf(text) >= 0, text + " in " + stats)
            AppRouter.go("/settings")
        }

        // The condor's page under its readable name, with the fund's figures and the trade's own (a ticker
        // that the company service does not know is the entry page test's).
        function test_aCondorsPageShowsItsNameAndBothLists() {
            const log = openLog()
            const entry = openEntry(tradeCard(log, "Short Iron Condor", "SPY"))
            compare(findChild(entry, "tradeTitle").text, "Short Iron Condor on $SPY")
            verify(findChild(entry, "priceLine").text.startsWith("Current $SPY price: $"))
            verify(shown(entry, "companyDetailsHeading"))
            verify(shown(entry, "tradeDataHeading"))
            const data = rowTexts(findChild(entry, "tradeRows"))
            verify(data.indexOf("Status: Open") >= 0, data)
            verify(data.some(text => text.startsWith("Breakeven: $")), data)
            compare(findChild(entry, "snackBarText").text, "")
            verify(shown(entry, "closeTradeAction"))
        }
    }
}
