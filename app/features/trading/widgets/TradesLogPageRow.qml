pragma ComponentBehavior: Bound
import QtQuick
import Orvantis

// One row of the trades log (TradesLog, over the holder's JournalPageModel): a section's title, with a
// spinner while the section is read again; what the section shows in place of cards (a spinner, its error
// with "Retry", or that it has none); or a row of its cards, side by side, each as high as the highest.
// Cards are made between frames (a screenful at once held the UI thread for longer than a frame), the row
// as high as its list's last row of that kind until they are. A list reuses the row for others as it
// scrolls: its cards then show their new rows.
Item {
    id: root

    signal tradeOpened(int tradeIndex)
    signal retried
    signal cardFocused(Item card)
    // The row's cards were made this high.
    signal cardsMade(real height)

    required property int index
    required property string kind
    required property string section
    required property string text
    required property bool busy
    required property int first
    required property var cards
    property int columns: 1
    property real cardWidth: 0
    // The height until the row's cards are made.
    property real estimatedHeight: 0
    // Focus asked for while the cards were being made: 1 the first, -1 the last.
    property int focusWhenMade: 0
    // A row the list keeps for reuse is hidden: its spinner would turn on unseen, and it shows no card.
    property bool pooled: false

    readonly property bool isCards: kind === "trades" || kind === "executions"
    // The row's height is its highest card's.
    readonly property real cardsHeight: {
        let highest = 0
        for (let i = 0; i < slots.count; ++i) {
            const slot = slots.itemAt(i) as Loader
            if (slot && slot.item)
                highest = Math.max(highest, slot.item.implicitHeight)
        }
        return highest
    }

    // The row's cards and buttons that take the keyboard focus, in reading order.
    function focusables() {
        if (kind === "error")
            return [error.retryButton]
        const found = []
        for (let i = 0; i < slots.count; ++i) {
            const slot = slots.itemAt(i) as Loader
            if (slot && slot.item && slot.item.activeFocusOnTab)
                found.push(slot.item)
        }
        return found
    }

    function cardsLoading() {
        for (let i = 0; i < slots.count; ++i) {
            const slot = slots.itemAt(i) as Loader
            if (slot && slot.status === Loader.Loading)
                return true
        }
        return false
    }

    function cardMade() {
        if (cardsLoading())
            return
        if (cardsHeight > 0)
            cardsMade(cardsHeight)
        if (focusWhenMade !== 0) {
            const forward = focusWhenMade > 0
            focusWhenMade = 0
            takeFocus(forward)
        }
    }

    // Focus on the row's first (last) card or button, once its cards are made; false when it has none.
    function takeFocus(forward) {
        if (cardsLoading()) {
            focusWhenMade = forward ? 1 : -1
            return true
        }
        const items = focusables()
        if (items.length === 0)
            return false
        items[forward ? 0 : items.length - 1].forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        return true
    }

    // Focus on the row's next (previous) card or button after the one that has it; false past the last.
    function moveFocus(forward) {
        const items = focusables()
        const at = items.findIndex(item => item.activeFocus)
        const next = at + (forward ? 1 : -1)
        if (at < 0 || next < 0 || next >= items.length)
            return false
        items[next].forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        return true
    }

    visible: !pooled
    ListView.onPooled: pooled = true
    ListView.onReused: pooled = false
    width: ListView.view ? ListView.view.width : 0
    height: kind === "title" ? title.y + title.height
          : kind === "loading" ? spinner.height + 2 * Theme.spacing.lg
          : kind === "error" ? error.implicitHeight + 2 * Theme.spacing.md
          : kind === "none" ? none.height
          : cardsHeight > 0 ? cardsHeight : estimatedHeight

    Text {
        id: title
        objectName: visible ? root.section + "Title" : ""
        x: Theme.spacing.lg
        y: Theme.spacing.lg
        visible: root.kind === "title"
        text: root.kind === "title" ? root.text : ""
        font: Theme.textTheme.titleMedium.withWeight(Font.Bold).font
        color: Theme.colorScheme.onSurface
    }

    // The section is read again: its cards stay until the answer.
    CircularSpinner {
        objectName: visible ? root.section + "Reloading" : ""
        anchors.left: title.right
        anchors.leftMargin: Theme.spacing.md
        anchors.verticalCenter: title.verticalCenter
        width: 16
        height: 16
        visible: root.kind === "title" && root.busy
    }

    CircularSpinner {
        id: spinner
        objectName: visible ? root.section + "Spinner" : ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spacing.lg
        visible: root.kind === "loading"
    }

    ErrorView {
        id: error
        objectName: visible ? root.section + "Error" : ""
        x: Theme.spacing.lg
        y: Theme.spacing.md
        width: root.width - 2 * Theme.spacing.lg
        height: implicitHeight
        visible: root.kind === "error"
        message: root.kind === "error" ? root.text : ""
        onRetry: root.retried()
    }

    Text {
        id: none
        objectName: visible ? root.section + "None" : ""
        x: Theme.spacing.lg
        visible: root.kind === "none"
        text: root.kind === "none" ? root.text : ""
        font: Theme.textTheme.bodyMedium.font
        color: Theme.tints.mutedText
    }

    Repeater {
        id: slots
        model: root.isCards ? root.columns : 0

        // A card of the row, made with its row's data and given each new one; a place past the row's
        // last card makes none, so no card ever reads a row that is not there.
        delegate: Loader {
            id: slot

            required property int index
            // The card's map (its row's roles and "card", "trade" or "entry"), or undefined.
            readonly property var card: root.cards ? root.cards[index] : undefined
            property string made
            // A newer row came while the card was being made.
            property bool stale: false

            function show() {
                if (card === undefined) {
                    made = ""
                    source = ""
                } else if (made === card.card) {
                    if (item)
                        item.row = card
                    else
                        stale = true
                } else {
                    made = card.card
                    stale = false
                    setSource(made === "trade" ? "JournalTradeCard.qml" : "TradeEntryCellV2.qml", { row: card })
                }
            }

            objectName: "cardSlot"
            x: Theme.spacing.lg + index * (root.cardWidth + Theme.spacing.md)
            width: root.cardWidth
            height: root.height
            asynchronous: true
            onCardChanged: show()
            onLoaded: {
                if (stale) {
                    stale = false
                    item.row = card
                }
                root.cardMade()
            }
            Component.onCompleted: show()

            Connections {
                target: slot.item
                ignoreUnknownSignals: true
                function onClicked() { root.tradeOpened(root.first + slot.index) }
                function onActiveFocusChanged(focused) {
                    if (focused)
                        root.cardFocused(slot.item as Item)
                }
            }
        }
    }
}
