import QtQuick
import Orvantis

// A trade as one row of the desktop table, its columns placed by TradeRowColumns as the header's are:
// points, premium, strategy, underlying, the legs and the expiration. A narrow row stacks columns and
// wraps the legs, and grows to hold them. No bad-trade marker here.
ButtonBase {
    id: root

    // The cell's row of the trades list model.
    property var row

    readonly property TradeRowColumns columns: TradeRowColumns {
        width: root.width
    }

    objectName: "tradeCellDesktopRow"
    text: row?.strategyName ?? ""
    implicitWidth: 1000
    implicitHeight: Math.max(55, content.tallest + 2 * Theme.spacing.sm)
    padding: 0

    background: Rectangle {
        color: root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.hoverOverlay : "transparent"
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.tints.divider
        }
        FocusRing {
            visible: root.visualFocus
            controlRadius: 0
        }
    }

    // A plain child rather than the content item, so that its parts can be named.
    Item {
        id: content
        anchors.fill: parent

        readonly property real tallest: Math.max(figures.implicitHeight, names.implicitHeight, strikes.implicitHeight,
                                                 expiration.implicitHeight)

        TradeCellGraph {
            x: root.columns.pictureStart
            anchors.verticalCenter: parent.verticalCenter
            visible: root.columns.showsPicture
            row: root.row
            size: root.columns.pictureSize
        }
        Grid {
            id: figures
            x: root.columns.figuresX
            anchors.verticalCenter: parent.verticalCenter
            columns: root.columns.stacksFigures ? 1 : 2
            columnSpacing: root.columns.gap
            rowSpacing: 2
            TradeCellPointsText {
                width: root.columns.pointsWidth
                row: root.row
            }
            TradeCellPriceText {
                width: root.columns.priceWidth
                row: root.row
                fontSize: 14
            }
        }
        Grid {
            id: names
            x: root.columns.namesX
            anchors.verticalCenter: parent.verticalCenter
            columns: root.columns.stacksNames ? 1 : 2
            columnSpacing: root.columns.gap
            rowSpacing: 2
            verticalItemAlignment: Grid.AlignVCenter
            TradeCellStrategyName {
                width: root.columns.nameWidth
                row: root.row
                fontSize: 14
            }
            TradeCellTickerLine {
                width: root.columns.tickerColumnWidth
                row: root.row
                fontSize: 12
            }
        }
        TradeCellStrikes {
            id: strikes
            x: root.columns.strikesX
            width: root.columns.strikesWidth
            anchors.verticalCenter: parent.verticalCenter
            row: root.row
            inRow: true
        }
        TradeCellExpiration {
            id: expiration
            x: root.columns.expirationX
            width: root.columns.expirationWidth
            anchors.verticalCenter: parent.verticalCenter
            row: root.row
            elide: Text.ElideRight
        }
        IconGlyph {
            anchors.right: parent.right
            anchors.rightMargin: root.columns.chevronMargin
            anchors.verticalCenter: parent.verticalCenter
            glyph: "\uf054"
            size: root.columns.chevronSize
            color: Theme.tints.mutedText
        }
    }
}
