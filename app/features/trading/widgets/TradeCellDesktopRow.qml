import QtQuick
import QtQuick.Layouts
import Orvantis

// A trade as one row of the desktop table, its columns lined up with TradesListHeader. No bad-trade
// marker here.
ButtonBase {
    id: root

    // The cell's row of the trades list model.
    property var row

    objectName: "tradeCellDesktopRow"
    text: row.strategyName
    implicitWidth: 1000
    implicitHeight: 55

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

    contentItem: RowLayout {
        spacing: 8

        TradeCellGraph {
            Layout.leftMargin: 15
            row: root.row
            size: 40
        }
        TradeCellPointsText {
            Layout.leftMargin: 20
            Layout.preferredWidth: 70
            row: root.row
        }
        TradeCellPriceText {
            Layout.preferredWidth: 70
            row: root.row
            fontSize: 14
        }
        TradeCellStrategyName {
            Layout.preferredWidth: 140
            row: root.row
            fontSize: 14
        }
        TradeCellTickerLine {
            Layout.preferredWidth: 120
            row: root.row
            fontSize: 12
        }
        TradeCellStrikes {
            Layout.preferredWidth: 300
            row: root.row
            inRow: true
            clip: true
        }
        TradeCellExpiration {
            Layout.preferredWidth: 80
            Layout.rightMargin: 20
            row: root.row
        }
        Item { Layout.fillWidth: true }
        IconGlyph {
            Layout.rightMargin: Theme.spacing.md
            glyph: "\uf054"
            size: 14
            color: Theme.tints.mutedText
        }
    }
}
