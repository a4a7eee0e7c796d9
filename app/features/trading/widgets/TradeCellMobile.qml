import QtQuick
import QtQuick.Layouts
import Orvantis

// A trade as a rounded box: the picture, the name (with the bad-trade marker), the ticker line and the
// legs, then the price and points.
ButtonBase {
    id: root

    property var row

    objectName: "tradeCellMobile"
    text: row?.strategyName ?? ""
    implicitWidth: 400
    // 100, or 120 from three legs on; taller still when the name wraps, so that the last leg stays inside.
    implicitHeight: Math.max((row?.legCount ?? 0) < 3 ? 100 : 120, implicitContentHeight + 2 * Theme.spacing.sm)

    background: Rectangle {
        radius: 16
        color: root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.hoverOverlay : Theme.tints.cardFill
        FocusRing {
            visible: root.visualFocus
            controlRadius: 16
        }
    }

    contentItem: RowLayout {
        spacing: 0

        TradeCellGraph {
            row: root.row
            size: 80
        }

        ColumnLayout {
            Layout.leftMargin: 10
            Layout.fillWidth: true
            spacing: 2

            RowLayout {
                spacing: 7
                TradeCellStrategyName {
                    Layout.maximumWidth: 220
                    row: root.row
                }
                ShittyTradeWidget {
                    visible: root.row?.isShitty ?? false
                }
            }
            TradeCellTickerLine {
                row: root.row
            }
            TradeCellStrikes {
                row: root.row
            }
        }

        TradeCellPriceAndPoints {
            row: root.row
        }

        IconGlyph {
            Layout.leftMargin: 2
            Layout.rightMargin: Theme.spacing.sm
            glyph: "\uf054"
            size: 13
            color: Theme.tints.mutedText
        }
    }
}
