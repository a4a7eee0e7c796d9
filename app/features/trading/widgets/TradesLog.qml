pragma ComponentBehavior: Bound
import QtQuick
import Orvantis

// The journal as one list that makes only the rows in sight, however long: the user's trades, each opening
// its entry page, then the log of buys and sells in the server's order. Every entry is a labelled card;
// from 900 wide the cards sit in columns. Each section loads and fails on its own: a spinner while it has
// nothing yet, or its error with "Retry". Rows scrolled away are kept for reuse, not made again.
ListView {
    id: root

    required property TradingCubit cubit
    readonly property bool wide: width >= 900
    readonly property int columns: wide ? Math.max(2, Math.floor((width - 2 * Theme.spacing.lg) / 420)) : 1
    // Every card is one column wide, however few cards a section has.
    readonly property real cardWidth: (width - 2 * Theme.spacing.lg - (columns - 1) * Theme.spacing.md) / columns
    // The height of the last row of each kind of card made, for the rows whose cards are being made.
    property real tradeRowHeight: 130
    property real entryRowHeight: 150

    // Scrolls so that a card that took the keyboard focus is in view.
    function reveal(item) {
        const top = item.mapToItem(contentItem, 0, 0).y
        let y = contentY
        if (top < contentY)
            y = top - Theme.spacing.lg
        else if (top + item.height > contentY + height)
            y = top + item.height + Theme.spacing.lg - height
        contentY = Math.max(originY - topMargin, Math.min(y, originY + contentHeight + bottomMargin - height))
    }

    // Tab and Shift+Tab from the row at `index`: the first (last) card or button of the next (previous)
    // row that has one, made and scrolled to first. False when there is none: focus leaves the list.
    function moveFocus(index, forward) {
        const next = cubit.page.focusRowFrom(index, forward)
        if (next < 0)
            return false
        positionViewAtIndex(next, ListView.Contain)
        const row = itemAtIndex(next) as TradesLogPageRow
        return row !== null && row.takeFocus(forward)
    }

    objectName: "tradesLog"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    topMargin: Theme.spacing.sm
    bottomMargin: Theme.spacing.lg
    spacing: Theme.spacing.md
    model: cubit.page

    Binding {
        target: root.cubit.page
        property: "columns"
        value: root.columns
    }

    delegate: TradesLogPageRow {
        id: pageRow
        columns: root.columns
        cardWidth: root.cardWidth
        estimatedHeight: pageRow.kind === "trades" ? root.tradeRowHeight : root.entryRowHeight
        onCardsMade: (height) => {
            if (pageRow.kind === "trades")
                root.tradeRowHeight = height
            else
                root.entryRowHeight = height
        }
        onTradeOpened: (tradeIndex) => root.cubit.openTrade(tradeIndex)
        onRetried: {
            if (pageRow.section === "trades")
                root.cubit.loadJournalTrades()
            else
                root.cubit.loadTradeLog()
        }
        onCardFocused: (card) => root.reveal(card)
        // Tab and Shift+Tab go through the cards and buttons in reading order, making the rows they reach
        // (the view's own order of its rows is the order it made them in).
        Keys.onTabPressed: (event) => event.accepted = pageRow.moveFocus(true) || root.moveFocus(pageRow.index, true)
        Keys.onBacktabPressed: (event) => event.accepted = pageRow.moveFocus(false)
                                                           || root.moveFocus(pageRow.index, false)
    }
}
