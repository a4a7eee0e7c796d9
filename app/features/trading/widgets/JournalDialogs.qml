import QtQuick
import QtQuick.Templates as T
import Orvantis

// Opens the trade journal's dialogs for the screen it sits in, each new with holders of its own and
// destroyed when it closes, and shows their notices above every page and dialog of the window.
Item {
    id: root

    readonly property Component stockTradeDialog: Component { StartStockTradeDialogV2 {} }
    readonly property Component closeTradeDialog: Component { CloseOptionsTradeDialog {} }

    // A notice in the window's snack bar; tone "error", "success" or none.
    function notify(text, tone) {
        snackBar.barColor = tone === "error" ? Theme.colorScheme.error
                          : tone === "success" ? Theme.tints.success : snackBar.snackTheme.backgroundColor
        snackBar.show(text)
    }

    // The stock trade dialog with the caller's commission TextController, a callback run after a record,
    // and the ticker and price to start from (none and 0 for empty fields).
    function startStockTradeDialog(commissionController, onCreated, ticker, price) {
        const dialog = show(stockTradeDialog, {
            commissionController: commissionController,
            ticker: ticker || "",
            price: price || 0
        })
        dialog.created.connect(onCreated)
        return dialog
    }

    // The close trade dialog for a Trade value; `onClosed` gets the trade as the server closed it.
    function startCloseOptionsTradeDialog(trade, onClosed) {
        const dialog = show(closeTradeDialog, { trade: trade })
        dialog.tradeClosed.connect(onClosed)
        return dialog
    }

    function show(component, properties) {
        const dialog = component.createObject(root, properties)
        dialog.notice.connect(notify)
        dialog.closed.connect(dialog.destroy)
        dialog.open()
        return dialog
    }

    SnackBarHost {
        id: snackBar
        parent: T.Overlay.overlay
        z: 1000
    }
}
