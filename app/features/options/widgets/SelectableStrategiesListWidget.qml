import QtQuick
import Orvantis

// The strategies list screen's list: every strategy with its trades, selected ones and ones with trades
// first. It keeps its own copy of the selection, which the rows' check boxes change; the order follows the
// ids the list was given.
Item {
    id: root

    // StrategyItem values.
    property var strategies: []
    // The ids selected when the list is built.
    property var selectedStrategyIds: []
    // Trade values.
    property var trades: []
    // Rows with a check box and the market outlook, no trade count.
    property bool isSearchSettingsMode: false
    // Rows without check box and trade count.
    property bool isFilterOptions: false
    property bool allowShowAll: false

    signal strategyTapped(var strategy)
    signal showAllTapped()
    // After a row's check box changed the selection.
    signal selectionChanged(var strategy)

    readonly property alias selection: keeper

    StrategySelectionManager {
        id: keeper
        onSelectionToggled: (strategy) => root.selectionChanged(strategy)
    }

    StrategyListHeader {
        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.strategies.length === 0
    }

    ListView {
        id: list
        objectName: "strategiesList"
        anchors.fill: parent
        visible: root.strategies.length > 0
        clip: true
        spacing: 0
        // A change of the keeper's selection builds the rows afresh.
        model: {
            keeper.selectedIds
            return root.strategies.length > 0 ? StrategySorter.sortStrategies(root.strategies, root.trades, root.selectedStrategyIds) : []
        }
        header: root.allowShowAll && root.strategies.length > 0 ? showAll : null
        delegate: StrategyCell {
            required property var modelData
            width: ListView.view.width
            strategy: modelData
            trades: keeper.getTradesForStrategy(modelData, root.trades)
            isSelected: keeper.isSelected(modelData.id)
            showCheckbox: root.isSearchSettingsMode
            showBullishness: root.isSearchSettingsMode
            showTradeCount: !root.isSearchSettingsMode && !root.isFilterOptions
            onStrategyTapped: (strategy) => root.strategyTapped(strategy)
            onSelectionChanged: keeper.toggleSelection(modelData)
        }
    }

    Component {
        id: showAll
        ShowAllButton {
            width: ListView.view ? ListView.view.width : implicitWidth
            tradeCount: root.trades.length
            onClicked: root.showAllTapped()
        }
    }

    Component.onCompleted: keeper.initialize(selectedStrategyIds)
}
