import QtQuick
import QtQuick.Layouts
import Orvantis

// "Trades Log": the user's journal, read anew each time the screen opens: the trades, each opening its
// entry page (where it is closed or deleted; the journal reloads when that page goes), and the recorded
// buys and sells, with the add button that records one more through the stock trade dialog (after which
// the journal reloads).
Rectangle {
    id: root

    // The route's extra (unused).
    property var pageArguments
    readonly property TradingCubit cubit: TradingCubit {}
    readonly property tradingStateV2 logState: cubit.state
    readonly property journalTradesState trades: cubit.journalTrades
    // The commission typed in the stock trade dialog, kept for its next opening until a record is made.
    readonly property TextController commission: TextController {}
    // A state that the screen's own reads never publish (a record's, a close's).
    readonly property bool noTrades: !logState.isLogLoaded && !logState.isLoading && !logState.isInitial
                                     && !logState.isError
    // The entry pages opened from here, by page key, each reloading the journal when it goes.
    property var entryPages: ({})
    // A record reads the log again under the page's spinner, so that the new log shows whole; the
    // journal's trades wait under it as they were.
    property bool recordReading: false

    // The log and the journal's trades, each on its own.
    function reload() {
        cubit.loadTradeLog()
        cubit.loadJournalTrades()
    }

    function addTrade() {
        dialogs.startStockTradeDialog(commission, () => {
            commission.text = ""
            recordReading = true
            cubit.loadTradeLog()
        }, "", 0)
    }

    color: Theme.scaffoldBackground

    ScreenBackground {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CustomSliverAppBarWidget {
            Layout.fillWidth: true
            title: "Trades Log"
            showBackButton: AppRouter.canPop
            onBackRequested: AppRouter.pop()
            actions: IconButton {
                objectName: "addTradeButton"
                text: "Add Stock Trade"
                glyph: "\uf0fe"
                onClicked: root.addTrade()
            }
        }

        ScreenStateView {
            objectName: "tradeLogBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The page's spinner until either section has something to show, and while a record's log is
            // read; then each section shows its own state.
            status: (root.logState.isLoading || root.logState.isInitial)
                    && (root.recordReading || !root.trades.isLoaded && !root.trades.isError) ? ScreenStatus.Loading
                  : root.logState.isLogLoaded && root.logState.entryCount === 0 && root.trades.isLoaded
                    && root.trades.count === 0 ? ScreenStatus.Empty
                  : ScreenStatus.Content
            emptyText: "No trades recorded yet"
            emptyGlyph: "\uf02d"

            TradesLog {
                anchors.fill: parent
                visible: !root.noTrades
                cubit: root.cubit
            }

            Text {
                objectName: "noTrades"
                anchors.centerIn: parent
                visible: root.noTrades
                text: "No trades"
                font: Theme.textTheme.bodyMedium.font
                color: Theme.colorScheme.onSurface
            }
        }
    }

    JournalDialogs {
        id: dialogs
    }

    Connections {
        target: root.cubit
        function onTradeOpened(extra) { root.entryPages[AppRouter.push("/trade-entry", extra)] = true }
    }

    Connections {
        target: AppRouter
        function onPageRemoved(pageKey) {
            if (!root.entryPages[pageKey])
                return
            delete root.entryPages[pageKey]
            root.reload()
        }
    }

    onLogStateChanged: {
        if (!logState.isLoading)
            recordReading = false
    }
    Component.onCompleted: {
        cubit.trackTradeLogOpen()
        reload()
    }
    Component.onDestruction: cubit.close()
}
