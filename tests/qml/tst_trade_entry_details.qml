import QtQuick
import QtQuick.Controls
import QtTest
import Orvantis
import OrvantisTest

// The trade entry details screen and the close trade dialog it opens, over the app-wide trading holder.
Item {
    id: scene
    width: 1200
    height: 900

    // Provides AppScope.holders, whose TradingCubit the close dialog uses.
    AppStateHolders {}

    Component {
        id: screenComponent
        TradeEntryDetailsScreen { anchors.fill: parent }
    }

    TestCase {
        name: "TradeEntryDetails"
        when: windowShown

        function init() {
            JournalFixtures.start()
        }

        function openScreen(pageArguments) {
            const screen = createTemporaryObject(screenComponent, scene, { pageArguments: pageArguments })
            tryVerify(() => screen.cubit.state.isLoaded || screen.cubit.state.isError)
            tryVerify(() => !screen.cubit.isBusy)
            tryVerify(() => LayoutProbe.laidOut(screen))
            return screen
        }

        function ownTrade(fields) {
            const all = { id: "t-1", userId: "u1" }
            for (const key in fields)
                all[key] = fields[key]
            return TradingFixtures.trade(all)
        }

        function shown(screen, name) {
            const item = findChild(screen, name)
            return item !== null && item.visible
        }

        function openCloseDialog(screen) {
            mouseClick(findChild(screen, "closeTradeAction"))
            const dialog = findChild(screen, "closeTradeDialog")
            tryVerify(() => dialog && dialog.opened)
            return dialog
        }

        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            for (const key of text)
                keyClick(key)
        }

        function test_no_trade() {
            const screen = openScreen({ trade: 5 })
            compare(findChild(screen, "title").text, "Opened Trade Details")
            compare(findChild(screen, "detailsMessage").text, "No trade details available")
            verify(!shown(screen, "closeTradeAction"))
        }

        function test_actions_by_owner_and_status_data() {
            return [
                { tag: "own open trade", fields: {}, close: true, remove: true },
                { tag: "own closed trade", fields: { status: "CLOSED", exitDate: "2024-03-05T12:00:00.000Z" }, close: false, remove: true },
                { tag: "another user's", fields: { userId: "u2" }, close: false, remove: false },
            ]
        }

        function test_actions_by_owner_and_status(data) {
            const screen = openScreen({ trade: ownTrade(data.fields) })
            compare(shown(screen, "closeTradeAction"), data.close)
            compare(shown(screen, "deleteTradeButton"), data.remove)
            compare(findChild(screen, "tradeTitle").text, "Unknown Strategy on $AAPL")
            compare(findChild(screen, "priceLine").text, "Current $AAPL price: $186.40")
        }

        // The headings stand over rows of their own; a company that is not known leaves the trade's own
        // data with the price "N/A", and the snack bar says once why the company's are missing.
        function test_company_and_trade_rows_data() {
            return [
                { tag: "known company", ticker: "AAPL", type: "SHORT_PUT", title: "Short Naked Put on $AAPL",
                  price: "Current $AAPL price: $186.40", company: true, notices: [] },
                { tag: "index fund", ticker: "SPY", type: "SHORT_IRON_CONDOR", title: "Short Iron Condor on $SPY",
                  price: "Current $SPY price: N/A", company: false,
                  notices: ["Error loading trade details: Exception: Company not found for ticker: SPY"] },
            ]
        }

        function test_company_and_trade_rows(data) {
            const screen = createTemporaryObject(screenComponent, scene,
                                                 { pageArguments: { trade: ownTrade({ ticker: data.ticker, strategyType: data.type, entryPrice: 2.8 }) } })
            const notices = []
            screen.cubit.notice.connect(message => notices.push(message))
            tryVerify(() => screen.cubit.state.isLoaded && !screen.cubit.isBusy)
            tryVerify(() => LayoutProbe.laidOut(screen))
            compare(findChild(screen, "tradeTitle").text, data.title)
            compare(findChild(screen, "priceLine").text, data.price)
            compare(shown(screen, "companyDetailsHeading"), data.company)
            compare(shown(screen, "companyRows"), data.company)
            verify(shown(screen, "tradeDataHeading"))
            verify(shown(screen, "tradeRows"))
            const rows = findChild(screen, "tradeRows")
            compare(rows.rows.count, screen.cubit.tradeRows.count)
            verify(rows.rows.count >= 3)
            wait(100) // a notice comes with the company's answer: proves that no second one follows
            compare(notices, data.notices)
            compare(findChild(screen, "snackBarText").text, data.notices.length > 0 ? data.notices[0] : "")
        }

        // The page of a trade whose company cannot be read keeps its actions: the trade is closed, then
        // deleted, from it.
        function test_a_trade_without_its_company_is_closed_and_deleted() {
            const screen = openScreen({ trade: ownTrade({ ticker: "SPY", strategyType: "SHORT_IRON_CONDOR", legs: [{ id: "l1", action: "SELL", quantity: 1, optionType: "PUT", strike: 490, premium: 2.45 }] }) })
            tryCompare(findChild(screen, "snackBarText"), "text",
                       "Error loading trade details: Exception: Company not found for ticker: SPY")
            compare(findChild(screen, "priceLine").text, "Current $SPY price: N/A")
            verify(shown(screen, "closeTradeAction"))
            verify(shown(screen, "deleteTradeButton"))

            const dialog = openCloseDialog(screen)
            type(findChild(dialog.contentItem, "exitPriceField").field, "1.00")
            mouseClick(findChild(dialog, "closeTradeButton"))
            tryVerify(() => !dialog.visible)
            compare(findChild(screen, "snackBarText").text, "Trade closed successfully")
            compare(JournalFixtures.requestCount("POST", "/trades/t-1/close"), 1)
            verify(!shown(screen, "closeTradeAction"))
            verify(shown(screen, "deleteTradeButton"))

            mouseClick(findChild(screen, "deleteTradeButton"))
            const confirm = findChild(screen, "deleteDialog")
            tryVerify(() => confirm.opened)
            mouseClick(findChild(confirm, "confirmDeleteButton"))
            tryVerify(() => screen.cubit.state.isDeleted)
            compare(JournalFixtures.requestCount("DELETE", "/trades/t-1"), 1)
        }

        function test_close_estimates_and_a_refused_close() {
            JournalFixtures.refuseCloseOnce()
            const screen = openScreen(ownTrade({ entryCommission: 0.5, legs: [{ id: "l1", action: "BUY", quantity: 1, optionType: "CALL", strike: 190, premium: 2.0, expiresInDays: 30 }] }))
            const dialog = openCloseDialog(screen)
            const content = dialog.contentItem
            compare(findChild(content, "exitPriceField").text, "2.00")
            compare(findChild(content, "commissionField").text, "0.50")
            type(findChild(content, "exitPriceField").field, "3.00")
            compare(findChild(content, "grossPnl").text, "+$100.00")
            compare(findChild(content, "totalCommission").text, "-$1.00")
            compare(findChild(content, "netPnl").text, "+$99.00 (+49.50%)")

            mouseClick(findChild(dialog, "closeTradeButton"))
            tryCompare(findChild(screen, "snackBarText"), "text", "Error: ApiException: [VALIDATION_ERROR] exitPrice and exitCommission must be amounts (HTTP 400)")
            verify(dialog.visible)
            compare(findChild(content, "exitPriceField").text, "3.00")

            mouseClick(findChild(dialog, "closeTradeButton"))
            tryVerify(() => !dialog.visible)
            compare(findChild(screen, "snackBarText").text, "Trade closed successfully")
            compare(JournalFixtures.requestCount("POST", "/trades/t-1/close"), 2)
            // Closed today: the server takes the time of the close, no exit date goes out.
            verify(!("exitDate" in JSON.parse(JournalFixtures.lastBody("POST", "/trades/t-1/close"))))
            // The page shows the closed trade: no second close.
            verify(!shown(screen, "closeTradeAction"))
        }

        function isoDay(date) {
            return date.getFullYear() + "-" + String(date.getMonth() + 1).padStart(2, "0") + "-"
                    + String(date.getDate()).padStart(2, "0")
        }

        // A trade entered three days ago, closed on its entry day: the picker offers the entry's day to
        // today only, and the close names the entry itself as the exit, never a time before it.
        function test_close_on_the_entry_day() {
            const entered = new Date(Date.now() - 3 * 86400000)
            const screen = openScreen(ownTrade({ entryDate: entered.toISOString(), legs: [{ id: "l1", action: "SELL", quantity: 1, optionType: "PUT", strike: 180, premium: 2.0 }] }))
            const dialog = openCloseDialog(screen)
            const field = findChild(dialog.contentItem, "exitDate")
            compare(findChild(field, "dateText").text, isoDay(new Date()))
            mouseClick(findChild(field, "dateButton"))
            const picker = findChild(field, "datePicker")
            tryVerify(() => picker.opened)
            const calendar = picker.contentItem
            waitForRendering(calendar) // the month's weeks, laid out
            if (entered.getMonth() !== new Date().getMonth()) {
                mouseClick(findChild(calendar, "previousMonth"))
                waitForRendering(calendar)
            }
            const dayBefore = findChild(calendar, "day_" + isoDay(new Date(entered.getTime() - 86400000)))
            verify(dayBefore === null || !dayBefore.enabled)
            mouseClick(findChild(calendar, "day_" + isoDay(entered)))
            mouseClick(findChild(picker, "pickerOk"))
            tryVerify(() => !picker.visible)
            compare(findChild(field, "dateText").text, isoDay(entered))

            mouseClick(findChild(dialog, "closeTradeButton"))
            tryVerify(() => !dialog.visible)
            compare(JSON.parse(JournalFixtures.lastBody("POST", "/trades/t-1/close")).exitDate, entered.toISOString())
        }

        // A day outside the trade's life (from an old picker or a clock that moved) is refused in words, and
        // the field keeps its day.
        function test_an_exit_day_outside_the_trade_is_refused() {
            const entered = new Date(Date.now() - 3 * 86400000)
            const screen = openScreen(ownTrade({ entryDate: entered.toISOString() }))
            const dialog = openCloseDialog(screen)
            for (const day of ["0001-01-01", "9999-12-31"]) {
                dialog.cubit.updateExitDate(day)
                compare(findChild(screen, "snackBarText").text, "Error: The exit date must be between the entry date and today ("
                        + isoDay(entered) + " to " + isoDay(new Date()) + ")")
                compare(findChild(dialog.contentItem, "exitDate").day, isoDay(new Date()))
            }
            mouseClick(findChild(dialog, "cancelButton"))
            tryVerify(() => !dialog.visible)
            compare(JournalFixtures.requestCount("POST", "/trades/t-1/close"), 0)
        }

        function test_empty_exit_price_sends_nothing() {
            const screen = openScreen(ownTrade({ legs: [{ id: "l1", action: "SELL", quantity: 1, optionType: "PUT", strike: 180, premium: 2.0 }] }))
            const dialog = openCloseDialog(screen)
            const field = findChild(dialog.contentItem, "exitPriceField").field
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            verify(!findChild(dialog.contentItem, "pnlSummary").visible)
            mouseClick(findChild(dialog, "closeTradeButton"))
            compare(findChild(screen, "snackBarText").text, "Error: Please enter a valid exit price")
            compare(JournalFixtures.requestCount("POST", "/trades/t-1/close"), 0)
            type(field, "0.50")
            compare(findChild(dialog.contentItem, "grossPnl").text, "+$150.00")
            mouseClick(findChild(dialog, "cancelButton"))
            tryVerify(() => !dialog.visible)
        }

        // An exit price or commission beyond any real order's is refused under its field as it is typed:
        // no estimate, and "Close Trade" sends nothing and raises no error. Put right, the estimate is back.
        function test_figures_no_order_can_have() {
            const cases = [
                { field: "exitPriceField", typed: "9".repeat(300), message: "Exit price can be at most $10,000,000.00" },
                { field: "exitPriceField", typed: "10000000000", message: "Exit price can be at most $10,000,000.00" },
                { field: "commissionField", typed: "9".repeat(300), message: "Commission can be at most $10,000,000.00" },
                { field: "commissionField", typed: "10000000000", message: "Commission can be at most $10,000,000.00" },
            ]
            const screen = openScreen(ownTrade({ legs: [{ id: "l1", action: "BUY", quantity: 1, optionType: "CALL", strike: 190, premium: 2.0 }] }))
            const dialog = openCloseDialog(screen)
            const content = dialog.contentItem
            for (const c of cases) {
                const field = findChild(content, c.field)
                const error = findChild(field, "fieldError")
                verify(!error.visible, c.typed)
                type(field.field, c.typed)
                compare(field.text, c.typed)
                verify(error.visible)
                compare(error.text, c.message)
                verify(!findChild(content, "pnlSummary").visible)
                for (const name of ["grossPnl", "totalCommission", "netPnl"])
                    verify(!/inf|nan/i.test(findChild(content, name).text), name)

                mouseClick(findChild(dialog, "closeTradeButton"))
                wait(50) // proves that nothing is sent and no error raised
                verify(dialog.visible)
                compare(findChild(screen, "snackBarText").text, "")
                compare(JournalFixtures.requestCount("POST", "/trades/t-1/close"), 0)

                type(field.field, "3.00")
                verify(!error.visible)
                verify(findChild(content, "pnlSummary").visible)
            }
            mouseClick(findChild(dialog, "cancelButton"))
            tryVerify(() => !dialog.visible)
        }

        function test_delete() {
            const screen = openScreen({ trade: ownTrade({}) })
            mouseClick(findChild(screen, "deleteTradeButton"))
            const dialog = findChild(screen, "deleteDialog")
            tryVerify(() => dialog.opened)
            verify(!findChild(dialog.contentItem, "publicTradeNote").visible)
            mouseClick(findChild(dialog, "confirmDeleteButton"))
            tryVerify(() => screen.cubit.state.isDeleted)
            compare(JournalFixtures.requestCount("DELETE", "/trades/t-1"), 1)
            tryVerify(() => !dialog.visible)
        }

        // The server's failure stays in the log: the user reads one plain sentence and may try again.
        function test_a_failed_delete() {
            JournalFixtures.failDeleteOnce()
            const screen = openScreen({ trade: ownTrade({}) })
            const dialog = findChild(screen, "deleteDialog")
            mouseClick(findChild(screen, "deleteTradeButton"))
            tryVerify(() => dialog.opened)
            mouseClick(findChild(dialog, "confirmDeleteButton"))
            tryVerify(() => !dialog.visible)
            tryCompare(findChild(screen, "snackBarText"), "text", "Error deleting trade")
            verify(screen.cubit.state.isLoaded)
            verify(findChild(screen, "deleteTradeButton").enabled)

            mouseClick(findChild(screen, "deleteTradeButton"))
            tryVerify(() => dialog.opened)
            mouseClick(findChild(dialog, "confirmDeleteButton"))
            tryVerify(() => screen.cubit.state.isDeleted)
            compare(JournalFixtures.requestCount("DELETE", "/trades/t-1"), 2)
        }
    }
}
