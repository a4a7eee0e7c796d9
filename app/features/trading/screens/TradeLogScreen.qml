import QtQuick
import QtQuick.Layouts
import Orvantis

// "Trades Log": the user's recorded stock buys and sells, read anew each time the screen opens, and the
// add button that records one more through the stock trade dialog (after which the log reloads).
Rectangle {
    id: root

    readonly property TradingCubit cubit: TradingCubit {}
    readonly property var logState: cubit.state
    // The commission typed in the stock trade dialog, kept for its next opening until a record is made.
    readonly property TextController commission: TextController {}

    function addTrade() {
        dialogs.startStockTradeDialog(commission, () => {
            commission.text = ""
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
            status: root.logState.isLoading || root.logState.isInitial ? ScreenStatus.Loading
                  : root.logState.isError ? ScreenStatus.Error
                  : root.logState.isLogLoaded && root.logState.entryCount === 0 ? ScreenStatus.Empty
                  : ScreenStatus.Content
            errorText: "Error: " + root.logState.message
            emptyText: "No trades recorded yet"
            emptyGlyph: "\uf02d"
            onRetry: root.cubit.loadTradeLog()

            TradesLog {
                anchors.fill: parent
                visible: root.logState.isLogLoaded
                cubit: root.cubit
            }

            Text {
                objectName: "noTrades"
                anchors.centerIn: parent
                visible: !root.logState.isLogLoaded
                text: "No trades"
                font: Theme.textTheme.bodyMedium.font
                color: Theme.colorScheme.onSurface
            }
        }
    }

    JournalDialogs {
        id: dialogs
    }

    Component.onCompleted: {
        cubit.trackTradeLogOpen()
        cubit.loadTradeLog()
    }
    Component.onDestruction: cubit.close()
}
