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

    readonly property alias selectionKeeper: keeper

    StrategySelectionManager {
        id: keeper
        initialIds: root.selectedStrategyIds
        onSelectionToggled: (strategy) => root.selectionChanged(strategy)
    }

    StrategyListHeader {
        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.strategies.length === 0
    }

    ListView {
        id: strategiesView
        objectName: "strategiesList"
        anchors.fill: parent
        visible: root.strategies.length > 0
        clip: true
        spacing: 0
        // The order follows the ids the list was given; a row's check box follows its own holder.
        model: root.strategies.length > 0 ? StrategySorter.sortStrategies(root.strategies, root.trades, root.selectedStrategyIds) : []
        header: ShowAllButton {
            readonly property SelectableStrategiesListWidget owner: ListView.view.parent as SelectableStrategiesListWidget
            // An empty list has no "Show all" row.
            visible: owner.allowShowAll && owner.strategies.length > 0
            width: ListView.view.width
            height: visible ? implicitHeight : 0
            tradeCount: owner.trades.length
            onClicked: owner.showAllTapped()
        }
        delegate: StrategyCell {
            required property var modelData
            readonly property SelectableStrategiesListWidget owner: ListView.view.parent as SelectableStrategiesListWidget
            width: ListView.view.width
            strategy: modelData
            trades: owner.selectionKeeper.getTradesForStrategy(modelData, owner.trades)
            isSelected: owner.selectionKeeper.isSelected(modelData.id)
            showCheckbox: owner.isSearchSettingsMode
            showBullishness: owner.isSearchSettingsMode
            showTradeCount: !owner.isSearchSettingsMode && !owner.isFilterOptions
            onStrategyTapped: (strategy) => owner.strategyTapped(strategy)
            onSelectionChanged: owner.selectionKeeper.toggleSelection(modelData)
        }
    }
}
