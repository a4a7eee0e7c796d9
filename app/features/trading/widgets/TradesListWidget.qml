pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// The trades of a TradesListCubit as cells: a list of mobile cells, a table of desktop rows under their
// header band, or a grid of desktop cards. A tapped cell asks the holder to open its trade.
Item {
    id: root

    property TradesListCubit cubit
    // TradeCellType: 0 mobile cell, 1 desktop row, 2 desktop card.
    property int cellType: 1

    readonly property bool isEmpty: !cubit || cubit.rows.count === 0

    component BandLabel: Text {
        Layout.fillWidth: true
        font: Theme.textTheme.labelSmall.withWeight(Font.Bold).font
        color: Theme.colorScheme.onSurface
    }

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

    ColumnLayout {
        id: rowTable
        anchors.fill: parent
        visible: !root.isEmpty && root.cellType === 1
        spacing: 0

        TradesListHeader {
            Layout.fillWidth: true
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 16
            radius: 12
            color: Theme.tints.cardFill
            border.width: 1
            border.color: Theme.tints.divider
            clip: true

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                // The label band over the rows.
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 36
                    color: Qt.alpha(Theme.colorScheme.primary, 0.1)

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: Theme.spacing.lg
                        anchors.rightMargin: 40
                        spacing: Theme.spacing.sm
                        BandLabel { Layout.preferredWidth: 3; text: "TICKER / STRATEGY" }
                        BandLabel { Layout.preferredWidth: 1; text: "STATUS" }
                        BandLabel { Layout.preferredWidth: 2; text: "ENTRY DATE" }
                        BandLabel { Layout.preferredWidth: 1; text: "DTE" }
                        BandLabel { Layout.preferredWidth: 2; text: "P&L"; horizontalAlignment: Text.AlignRight }
                    }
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
    }

    ColumnLayout {
        id: cardGrid
        anchors.fill: parent
        visible: !root.isEmpty && root.cellType === 2
        spacing: 0

        TradesListHeader {
            Layout.fillWidth: true
        }

        GridView {
            id: grid
            objectName: "tradesGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 8
            clip: true
            // Tiles at most 360 wide; the card's own height decides the row's.
            readonly property int columns: Math.max(1, Math.ceil(width / 368))
            cellWidth: Math.floor(width / columns)
            cellHeight: 198
            model: cardGrid.visible ? root.cubit.rows : null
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
}
