import QtQuick
import QtQuick.Layouts
import Orvantis

// A trade as a card of the desktop grid: picture, name and ticker line on top; points, legs and price at
// the bottom. A trade that is not a best trade carries a ribbon across the top-right corner.
ButtonBase {
    id: root

    property var row

    objectName: "tradeCellDesktopCard"
    text: row.strategyName
    implicitWidth: 310
    implicitHeight: 170
    leftInset: 20
    rightInset: 20
    topInset: 10
    bottomInset: 10
    padding: 0
    leftPadding: 36
    rightPadding: 36
    topPadding: 26
    bottomPadding: 26

    background: Rectangle {
        radius: 16
        color: root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.raisedSurface : Theme.tints.cardFill
        border.width: Theme.isDark ? 1 : 0
        border.color: Qt.alpha(Theme.colorScheme.primary, 0.7)
        clip: true

        // The ribbon: a band turned 45 degrees clockwise, cut off at the card's edge.
        Rectangle {
            objectName: "shittyRibbon"
            visible: root.row.isShitty
            width: 160
            height: 24
            x: parent.width - width / 2 - 30
            y: 22 - height / 2
            rotation: 45
            color: Theme.tints.ribbonFill
            Text {
                anchors.centerIn: parent
                rotation: -45
                text: "💩"
                font: Theme.textTheme.bodySmall.font
            }
        }

        FocusRing {
            visible: root.visualFocus
            controlRadius: 16
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            spacing: 6
            TradeCellGraph {
                row: root.row
                size: 50
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                TradeCellStrategyName {
                    Layout.fillWidth: true
                    Layout.rightMargin: 24
                    horizontalAlignment: Text.AlignRight
                    row: root.row
                }
                TradeCellTickerLine {
                    Layout.fillWidth: true
                    Layout.rightMargin: 24
                    horizontalAlignment: Text.AlignRight
                    row: root.row
                }
            }
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            TradeCellPointsColumn {
                row: root.row
            }
            Item { Layout.fillWidth: true }
            TradeCellStrikes {
                row: root.row
            }
            Item { Layout.fillWidth: true }
            TradeCellPriceColumn {
                row: root.row
            }
        }
    }
}
