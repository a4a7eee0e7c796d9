pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// The trades of a TradesListCubit as cells: a list of mobile cells, a table of desktop rows under the
// band that names their columns, or a grid of desktop cards (which carry their own labels). A tapped
// cell asks the holder to open its trade.
Item {
    id: root

    property TradesListCubit cubit
    // TradeCellType: 0 mobile cell, 1 desktop row, 2 desktop card.
    property int cellType: 1

    readonly property bool isEmpty: !cubit || cubit.rows.count === 0

    EmptyTradesMessage {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.isEmpty
    }

    // Only the form that cellType asks for has rows.
    ListView {
        id: mobileList
        objectName: "tradesList"
        anchors.fill: parent
        visible: !root.isEmpty && root.cellType === 0
        clip: true
        spacing: Theme.spacing.sm
        model: visible ? root.cubit.rows : null
        delegate: TradeCellMobile {
            required property var model
            required property int index
            width: mobileList.width
            row: model
            onClicked: root.cubit.openTrade(index)
        }
    }

    // The rows on a card, under the band that names their columns.
    Rectangle {
        id: rowTable
        anchors.fill: parent
        anchors.margins: 16
        visible: !root.isEmpty && root.cellType === 1
        radius: 12
        color: Theme.tints.cardFill
        border.width: 1
        border.color: Theme.tints.divider
        clip: true

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: rowTable.border.width
            spacing: 0

            TradesListHeader {
                Layout.fillWidth: true
            }

            ListView {
                id: rowList
                objectName: "tradesList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: rowTable.visible ? root.cubit.rows : null
                delegate: TradeCellDesktopRow {
                    required property var model
                    required property int index
                    width: rowList.width
                    row: model
                    onClicked: root.cubit.openTrade(index)
                }
            }
        }
    }

    GridView {
        id: grid
        objectName: "tradesGrid"
        anchors.fill: parent
        anchors.margins: 8
        visible: !root.isEmpty && root.cellType === 2
        clip: true
        // Tiles at most 360 wide, and never so narrow that a card's ticker line or legs are cut.
        readonly property real narrowestTile: 300
        readonly property int columns: Math.max(1, Math.floor((width + 8) / (narrowestTile + 8)))
        cellWidth: Math.floor(width / columns)
        cellHeight: 198
        model: visible ? root.cubit.rows : null
        delegate: TradeCellDesktopCard {
            required property var model
            required property int index
            width: Math.min(360, grid.cellWidth - 8)
            height: grid.cellHeight - 8
            row: model
            onClicked: root.cubit.openTrade(index)
        }
    }
}
