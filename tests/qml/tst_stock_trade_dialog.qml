import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The stock trade dialog keeps out what no real order can be: a ticker outside the watchlist's rules,
// a quantity, a price or a commission beyond any order's. Each is refused under its field and nothing is
// sent; a blank field keeps the form's own "Please fill in all required fields".
Item {
    id: scene
    width: 1000
    height: 800

    Component {
        id: dialogsComponent
        JournalDialogs { anchors.fill: parent }
    }

    TextController { id: commission }

    TestCase {
        name: "StockTradeDialog"
        when: windowShown

        readonly property string onlyAllowed: "A ticker holds only letters, digits, \".\", \"-\" and \"^\""
        readonly property string tooMany: "Quantity can be at most 1,000,000,000 shares"
        readonly property string tooDear: "Price per share can be at most $10,000,000.00"
        readonly property string tooCostly: "Commission can be at most $10,000,000.00"

        function init() {
            JournalFixtures.start()
            commission.text = "" // each dialog starts from its own "0"
        }

        function field(dialog, name) {
            return findChild(dialog.contentItem, name)
        }

        function typeInto(dialog, name, text) {
            const input = field(dialog, name).field
            input.forceActiveFocus()
            input.selectAll()
            for (const key of text)
                keyClick(key)
            compare(input.text, text)
        }

        function test_refused_data() {
            return [
                { tag: "a blank ticker", ticker: "", quantity: "10", price: "5", field: "",
                  message: "Please fill in all required fields" },
                { tag: "100,000 characters", ticker: "A".repeat(100000), quantity: "10", price: "5",
                  field: "tickerField", message: "A ticker has at most 15 characters" },
                { tag: "a path", ticker: "../../etc/passwd", quantity: "10", price: "5", field: "tickerField",
                  message: "A ticker has at most 15 characters" },
                { tag: "a shorter path", ticker: "../etc/passwd", quantity: "10", price: "5", field: "tickerField",
                  message: onlyAllowed },
                { tag: "2^63-1 shares", ticker: "AAPL", quantity: "9223372036854775807", price: "5",
                  field: "quantityField", message: tooMany },
                { tag: "1e308 dollars", ticker: "AAPL", quantity: "10", price: "1" + "0".repeat(308),
                  field: "priceField", message: tooDear },
                { tag: "a commission of 300 nines", ticker: "AAPL", quantity: "10", price: "5",
                  commission: "9".repeat(300), field: "commissionField", message: tooCostly },
                { tag: "a ten-billion commission", ticker: "AAPL", quantity: "10", price: "5",
                  commission: "10000000000", field: "commissionField", message: tooCostly },
            ]
        }

        function test_refused(data) {
            const dialogs = createTemporaryObject(dialogsComponent, scene)
            const dialog = dialogs.startStockTradeDialog(commission, () => {}, "", 0)
            tryVerify(() => dialog.opened)
            field(dialog, "tickerField").text = data.ticker
            typeInto(dialog, "quantityField", data.quantity)
            typeInto(dialog, "priceField", data.price)
            typeInto(dialog, "commissionField", data.commission ?? "0")

            mouseClick(findChild(dialog, "addTradeButton"))
            verify(dialog.visible)
            for (const name of ["tickerField", "quantityField", "priceField", "commissionField"]) {
                const error = findChild(field(dialog, name), "fieldError")
                compare(error.visible, name === data.field, name)
                if (name === data.field)
                    compare(error.text, data.message)
            }
            const snackBar = findChild(dialogs, "snackBar")
            compare(snackBar.shown, data.field === "")
            if (data.field === "")
                compare(findChild(snackBar, "snackBarText").text, data.message)
            // No summary of figures that no order can have.
            compare(field(dialog, "tradeSummary").visible, data.field === "" || data.field === "tickerField")
            verify(dialog.trading.state.isInitial) // nothing was sent
            compare(JournalFixtures.requestCount("POST", "/trading/trade-log"), 0)

            // An edit of the field takes its message away.
            if (data.field !== "") {
                field(dialog, data.field).field.forceActiveFocus()
                keyClick(Qt.Key_End)
                keyClick(Qt.Key_Backspace)
                verify(!findChild(field(dialog, data.field), "fieldError").visible)
            }
            snackBar.dismiss()
            dialog.close()
            tryVerify(() => findChild(dialogs, "stockTradeDialog") === null)
        }

        // Where each field of the form lies in the dialog.
        function fieldPlaces(dialog) {
            const places = {}
            for (const name of ["tickerField", "quantityField", "priceField", "commissionField", "executionDate"]) {
                const item = field(dialog, name)
                places[name] = item.mapToItem(dialog.contentItem, 0, 0).y
            }
            return places
        }

        // A message that shows or clears under a field moves no field: a click aimed at Quantity right after
        // the ticker's message went lands in Quantity, not in the ticker that was there before.
        function test_messagesMoveNoField() {
            const dialogs = createTemporaryObject(dialogsComponent, scene)
            const dialog = dialogs.startStockTradeDialog(commission, () => {}, "", 0)
            tryVerify(() => dialog.opened)
            waitForRendering(dialog.contentItem)
            const before = fieldPlaces(dialog)

            typeInto(dialog, "tickerField", "K/O")
            typeInto(dialog, "quantityField", "9223372036854775807")
            typeInto(dialog, "priceField", "1" + "0".repeat(12))
            mouseClick(findChild(dialog, "addTradeButton"))
            for (const name of ["tickerField", "quantityField", "priceField"])
                verify(findChild(field(dialog, name), "fieldError").visible, name)
            compare(fieldPlaces(dialog), before)

            // The user aims at Quantity while the ticker's message shows, and the message clears first.
            const quantity = field(dialog, "quantityField").field
            const aim = quantity.mapToItem(dialog.contentItem, quantity.width / 2, quantity.height / 2)
            typeInto(dialog, "tickerField", "KO")
            verify(!findChild(field(dialog, "tickerField"), "fieldError").visible)
            compare(fieldPlaces(dialog), before)
            waitForRendering(dialog.contentItem)
            mouseClick(dialog.contentItem, aim.x, aim.y)
            verify(quantity.activeFocus)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Backspace)
            compare(field(dialog, "tickerField").text, "KO")
            dialog.close()
            tryVerify(() => findChild(dialogs, "stockTradeDialog") === null)
        }
    }
}
