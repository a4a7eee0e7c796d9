import QtQuick
import Orvantis

// The search results' strategies list: the strategies found for a company, with their trades counted by
// type, sorted again whenever the strategies or trades change; the picked strategy's row is highlighted.
Item {
    id: root

    // StrategyItem values.
    property var strategies: []
    // Trade values.
    property var trades: []
    // The picked StrategyItem, or undefined.
    property var selectedStrategy
    // A scrolling list of its own (true) or one plain column that sizes to its rows (false).
    property bool isSliver: true
    property bool isCompact: false
    property bool allowShowAll: false

    signal strategyTapped(var strategy)
    signal showAllTapped()
    signal selectionChanged(var strategy)

    readonly property StrategiesListWidgetCubit cubit: StrategiesListWidgetCubit {
        onSelectionChanged: (strategy) => root.selectionChanged(strategy)
    }
    readonly property bool hasRows: strategies.length > 0 && cubit.state.isLoaded
    readonly property bool hasSelection: selectedStrategy !== undefined && selectedStrategy !== null

    function sortAgain() {
        if (cubit.state.isLoaded && strategies.length > 0)
            cubit.sortStrategies(strategies, trades, [])
    }

    onStrategiesChanged: sortAgain()
    onTradesChanged: sortAgain()

    implicitWidth: 320
    implicitHeight: hasRows ? (isSliver ? 0 : strategiesView.contentHeight) : header.implicitHeight

    StrategyListHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        isSliver: root.isSliver
        visible: !root.hasRows
    }

    // A scrolling list of its own, or (not isSliver) all rows at once, sized to them.
    ListView {
        id: strategiesView
        objectName: "strategiesList"
        anchors.fill: parent
        visible: root.hasRows
        interactive: root.isSliver
        clip: true
        cacheBuffer: root.isSliver ? 0 : 100000
        model: visible ? root.cubit.state.sortedStrategies : []
        header: ShowAllButton {
            readonly property SearchResultsStrategiesListWidget owner: ListView.view.parent as SearchResultsStrategiesListWidget
            visible: owner.allowShowAll && owner.hasRows
            width: ListView.view.width
            height: visible ? implicitHeight : 0
            tradeCount: owner.trades.length
            highlighted: !owner.hasSelection
            onClicked: owner.showAllTapped()
        }
        delegate: StrategyCell {
            required property var modelData
            readonly property SearchResultsStrategiesListWidget owner: ListView.view.parent as SearchResultsStrategiesListWidget
            width: ListView.view.width
            strategy: modelData
            trades: owner.cubit.getTradesForStrategy(modelData, owner.trades)
            isSelected: owner.cubit.isSelected(modelData.id)
            isHighlighted: owner.hasSelection && owner.selectedStrategy.id === modelData.id
            showTradeCount: true
            isCompact: owner.isCompact
            onStrategyTapped: (strategy) => owner.strategyTapped(strategy)
            onSelectionChanged: owner.cubit.toggleSelection(modelData)
        }
    }

    Component.onCompleted: cubit.sortStrategies(strategies, trades, [])
    Component.onDestruction: cubit.close()
}
