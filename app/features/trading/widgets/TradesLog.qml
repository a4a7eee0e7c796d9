pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// The journal on one scrolling page: the user's trades, each opening its entry page, then the log of buys
// and sells in the server's order. Every entry is a labelled card; from 900 wide the cards sit in columns.
// Each section loads and fails on its own: a spinner while it has nothing yet, or its error with "Retry".
Flickable {
    id: root

    required property TradingCubit cubit
    readonly property tradingStateV2 log: cubit.state
    readonly property journalTradesState trades: cubit.journalTrades
    readonly property bool wide: width >= 900
    readonly property int columns: wide ? Math.max(2, Math.floor((width - 2 * Theme.spacing.lg) / 420)) : 1
    // Every card is one column wide, however few cards a section has.
    readonly property real cardWidth: (width - 2 * Theme.spacing.lg - (columns - 1) * Theme.spacing.md) / columns

    // Scrolls so that a card that took the keyboard focus is in view.
    function reveal(item) {
        const top = item.mapToItem(contentItem, 0, 0).y
        if (top < contentY)
            contentY = top - Theme.spacing.lg
        else if (top + item.height > contentY + height)
            contentY = Math.min(top + item.height + Theme.spacing.lg - height, contentHeight - height)
    }

    component SectionTitle: Text {
        Layout.topMargin: Theme.spacing.lg
        font: Theme.textTheme.titleMedium.withWeight(Font.Bold).font
        color: Theme.colorScheme.onSurface
    }

    component NoneText: Text {
        font: Theme.textTheme.bodyMedium.font
        color: Theme.tints.mutedText
    }

    component SectionSpinner: CircularSpinner {
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: Theme.spacing.lg
    }

    component SectionError: ErrorView {
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        Layout.topMargin: Theme.spacing.md
        Layout.bottomMargin: Theme.spacing.md
    }

    objectName: "tradesLog"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    contentHeight: page.implicitHeight + 2 * Theme.spacing.lg

    ColumnLayout {
        id: page
        x: Theme.spacing.lg
        y: Theme.spacing.sm
        width: root.width - 2 * Theme.spacing.lg
        spacing: Theme.spacing.md

        SectionTitle {
            objectName: "tradesTitle"
            text: "Trades"
        }
        SectionSpinner {
            objectName: "tradesSpinner"
            visible: !root.trades.isLoaded && !root.trades.isError && root.cubit.tradeRows.count === 0
        }
        SectionError {
            objectName: "tradesError"
            visible: root.trades.isError
            message: "Error: " + root.trades.message
            onRetry: root.cubit.loadJournalTrades()
        }
        NoneText {
            objectName: "noJournalTrades"
            visible: root.trades.isLoaded && root.trades.count === 0
            text: "No trades in your journal yet"
        }
        GridLayout {
            objectName: "journalTrades"
            visible: !root.trades.isError
            Layout.fillWidth: true
            columns: root.columns
            columnSpacing: Theme.spacing.md
            rowSpacing: Theme.spacing.md
            Repeater {
                model: root.cubit.tradeRows
                delegate: JournalTradeCard {
                    id: tradeCard
                    required property var model
                    required property int index
                    Layout.preferredWidth: root.cardWidth
                    Layout.fillHeight: true
                    row: model
                    onClicked: root.cubit.openTrade(index)
                    onActiveFocusChanged: if (activeFocus) root.reveal(tradeCard)
                }
            }
        }

        SectionTitle {
            objectName: "executionsTitle"
            text: "Buys & Sells"
        }
        SectionSpinner {
            objectName: "executionsSpinner"
            visible: (root.log.isLoading || root.log.isInitial) && root.cubit.logRows.count === 0
        }
        SectionError {
            objectName: "executionsError"
            visible: root.log.isError
            message: "Error: " + root.log.message
            onRetry: root.cubit.loadTradeLog()
        }
        NoneText {
            objectName: "noExecutions"
            visible: root.log.isLogLoaded && root.log.entryCount === 0
            text: "No buys or sells recorded yet"
        }
        GridLayout {
            objectName: "executions"
            visible: !root.log.isError
            Layout.fillWidth: true
            columns: root.columns
            columnSpacing: Theme.spacing.md
            rowSpacing: Theme.spacing.md
            Repeater {
                model: root.cubit.logRows
                delegate: TradeEntryCellV2 {
                    required property var model
                    Layout.preferredWidth: root.cardWidth
                    Layout.fillHeight: true
                    row: model
                }
            }
        }
    }
}
