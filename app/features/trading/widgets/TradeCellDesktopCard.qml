import QtQuick
import Orvantis

// A trade as a card of the desktop grid: picture, name and ticker line on top; points, legs and price at
// the bottom. A trade that is not a best trade carries a ribbon across the top-right corner.
ButtonBase {
    id: root

    property var row

    objectName: "tradeCellDesktopCard"
    text: row?.strategyName ?? ""
    implicitWidth: 310
    implicitHeight: Math.max(170, content.implicitHeight + topPadding + bottomPadding)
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
            visible: root.row?.isShitty ?? false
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

    // The name and the ticker line keep clear of the ribbon's band, in every card alike so that their
    // right edges line up across the grid.
    readonly property real ribbonClearance: 40

    // A plain child rather than the content item, so that its parts can be named.
    Item {
        id: content
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.rightMargin: root.rightPadding
        anchors.topMargin: root.topPadding
        anchors.bottomMargin: root.bottomPadding
        implicitHeight: top.implicitHeight + Theme.spacing.xs + bottom.implicitHeight

        Item {
            id: top
            anchors.left: parent.left
            anchors.right: parent.right
            implicitHeight: Math.max(graph.height, texts.implicitHeight)

            TradeCellGraph {
                id: graph
                row: root.row
                size: 50
            }
            Column {
                id: texts
                anchors.left: graph.right
                anchors.leftMargin: 6
                anchors.right: parent.right
                anchors.rightMargin: root.ribbonClearance
                spacing: 4
                TradeCellStrategyName {
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    row: root.row
                }
                TradeCellTickerLine {
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    row: root.row
                }
            }
        }

        // Points, legs and price, spread apart along the bottom.
        Item {
            id: bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            implicitHeight: Math.max(points.implicitHeight, strikes.implicitHeight, price.implicitHeight)
            height: implicitHeight

            TradeCellPointsColumn {
                id: points
                anchors.bottom: parent.bottom
                row: root.row
            }
            TradeCellStrikes {
                id: strikes
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                row: root.row
            }
            TradeCellPriceColumn {
                id: price
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                row: root.row
            }
        }
    }
}
