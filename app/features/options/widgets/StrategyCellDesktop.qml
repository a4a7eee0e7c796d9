import QtQuick
import QtQuick.Layouts
import Orvantis

// A strategy row on its card. Its holder is made once, from the values the row is first given; later
// values do not change it, but for the trades it counts. With a check box only the box reacts; without one
// the whole row is a button.
Item {
    id: root

    // A StrategyItem.
    property var strategy
    // The Trade values counted for the strategy.
    property var trades: []
    property bool isSelected: false
    property bool showTradeCount: false
    property bool showBullishness: false
    property bool showCheckbox: false
    property bool isHighlighted: false
    property bool isCompact: false

    signal strategyTapped(var strategy)
    signal selectionChanged(bool selected)

    readonly property StrategyCellCubit cubit: StrategyCellCubit {}
    readonly property var cellState: cubit.state

    StrategyCellState { id: look }

    implicitWidth: 320
    implicitHeight: cellState.isLoaded ? card.implicitHeight + 8 : 0

    Rectangle {
        id: card
        objectName: "strategyCard"
        visible: root.cellState.isLoaded
        width: parent.width
        implicitHeight: row.implicitHeight + 32
        radius: look.radius
        color: look.getDecoration(root.cellState.isHighlighted)
        border.width: 1
        border.color: look.borderColor

        ButtonBase {
            id: tapSurface
            objectName: "strategyTapSurface"
            anchors.fill: parent
            visible: !root.cellState.showCheckbox
            text: root.cellState.strategy.readableName
            onClicked: root.strategyTapped(root.cellState.strategy)

            background: Rectangle {
                radius: look.radius
                color: tapSurface.down ? Theme.tints.pressedOverlay : tapSurface.hovered ? Theme.tints.hoverOverlay : "transparent"
                FocusRing {
                    visible: tapSurface.visualFocus
                    controlRadius: look.radius
                }
            }
        }

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: 16
            spacing: root.isCompact ? 8 : 16

            AppCheckBox {
                id: checkBox
                objectName: "strategyCheckBox"
                visible: root.cellState.showCheckbox
                checked: root.cellState.isSelected
                Accessible.name: root.cellState.strategy.readableName
                onToggled: {
                    root.cubit.setSelection(checked)
                    root.selectionChanged(checked)
                }
            }

            StrategyCellContent {
                Layout.fillWidth: true
                cellState: root.cellState
                compact: root.isCompact
            }
        }
    }

    onTradesChanged: cubit.setTrades(trades)
    Component.onCompleted: cubit.initialize(strategy, trades, isSelected, showTradeCount, showBullishness, showCheckbox, isHighlighted)
    Component.onDestruction: cubit.close()
}
