pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// "Filter & Sort Trades" over the screen's own holder: a sort, its direction and a status, taken from the
// holder's loaded state when the dialog opens; "Apply" sorts, then filters. While the holder has no list
// the dialog is empty.
AppDialog {
    id: root

    property TradesListCubit cubit
    // Working values: TradeSortCriteria and TradeStatusFilter indexes.
    property int sort: 0
    property bool ascending: false
    property int status: 0
    readonly property bool hasList: cubit && cubit.state.isLoaded

    objectName: "tradesFilterDialog"
    title: hasList ? "Filter & Sort Trades" : ""

    onAboutToShow: {
        if (!hasList)
            return
        sort = cubit.state.sortIndex
        ascending = cubit.state.sortAscending
        status = cubit.state.statusIndex
    }

    component Choice: ChoiceChip {
        property int value
        property int current
        signal chosen(int choice)
        selected: value === current
        onClicked: chosen(value)
    }

    ColumnLayout {
        width: parent.width
        height: root.hasList ? implicitHeight : 0
        opacity: root.hasList ? 1 : 0
        spacing: Theme.spacing.sm

        Text {
            text: "Sort By:"
            font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
            color: Theme.colorScheme.onSurface
        }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.spacing.sm
            Repeater {
                // TradeSortCriteria: date, profit, ticker.
                model: [{ title: "Date Created", value: 0 }, { title: "P&L", value: 1 }, { title: "Ticker", value: 2 }]
                delegate: Choice {
                    required property var modelData
                    objectName: "sort" + modelData.value
                    title: modelData.title
                    value: modelData.value
                    current: root.sort
                    onChosen: (choice) => root.sort = choice
                }
            }
        }
        AppSwitch {
            objectName: "ascendingSwitch"
            text: "Ascending"
            checked: root.ascending
            onToggled: root.ascending = checked
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing.sm
            Layout.bottomMargin: Theme.spacing.sm
            implicitHeight: 1
            color: Theme.tints.divider
        }
        Text {
            text: "Status:"
            font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
            color: Theme.colorScheme.onSurface
        }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.spacing.sm
            Repeater {
                // TradeStatusFilter: all, active, closed.
                model: [{ title: "All", value: 0 }, { title: "Open", value: 1 }, { title: "Closed", value: 2 }]
                delegate: Choice {
                    required property var modelData
                    objectName: "status" + modelData.value
                    title: modelData.title
                    value: modelData.value
                    current: root.status
                    onChosen: (choice) => root.status = choice
                }
            }
        }
    }

    actions: [
        DialogTextButton {
            objectName: "cancelButton"
            visible: root.hasList
            title: "Cancel"
            onClicked: root.close()
        },
        DialogTextButton {
            objectName: "applyButton"
            visible: root.hasList
            title: "Apply"
            emphasised: true
            onClicked: {
                root.cubit.sortTrades(root.sort, root.ascending)
                root.cubit.filterByStatus(root.status)
                root.close()
            }
        }
    ]
}
