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
    implicitHeight: hasRows ? (isSliver ? 0 : column.implicitHeight) : header.implicitHeight

    StrategyListHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        isSliver: root.isSliver
        visible: !root.hasRows
    }

    Component {
        id: showAll
        ShowAllButton {
            width: parent ? parent.width : implicitWidth
            tradeCount: root.trades.length
            highlighted: !root.hasSelection
            onClicked: root.showAllTapped()
        }
    }

    Component {
        id: cell
        StrategyCell {
            required property var modelData
            width: root.width
            strategy: modelData
            trades: root.cubit.getTradesForStrategy(modelData, root.trades)
            isSelected: root.cubit.isSelected(modelData.id)
            isHighlighted: root.hasSelection && root.selectedStrategy.id === modelData.id
            showTradeCount: true
            isCompact: root.isCompact
            onStrategyTapped: (strategy) => root.strategyTapped(strategy)
            onSelectionChanged: root.cubit.toggleSelection(modelData)
        }
    }

    ListView {
        objectName: "strategiesList"
        anchors.fill: parent
        visible: root.hasRows && root.isSliver
        clip: true
        model: visible ? root.cubit.state.sortedStrategies : []
        header: root.allowShowAll && root.hasRows ? showAll : null
        delegate: cell
    }

    Column {
        id: column
        width: parent.width
        visible: root.hasRows && !root.isSliver

        Loader {
            width: parent.width
            active: root.allowShowAll && column.visible
            sourceComponent: showAll
        }

        Repeater {
            model: column.visible ? root.cubit.state.sortedStrategies : []
            delegate: cell
        }
    }

    Component.onCompleted: cubit.sortStrategies(strategies, trades, [])
    Component.onDestruction: cubit.close()
}
