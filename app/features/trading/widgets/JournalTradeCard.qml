import QtQuick
import QtQuick.Layouts
import Orvantis

// One of the user's journal trades in the trades log: its strategy and ticker with the status badge, then
// the entry day, what the position took or brought, the expiration (or the day it closed) and the profit
// or loss, each under its label, and below them the price per share and the contracts. The whole card opens the trade's entry page (mouse, Enter or Space), and shows it can: the
// pointer, a hover tint and a chevron.
ButtonBase {
    id: root

    // The trade's row of the trading holder's page (its roles as a map).
    property var row

    readonly property color pnlColor: row.pnlTone === "gain" ? Theme.tints.gain
                                    : row.pnlTone === "loss" ? Theme.tints.loss : Theme.colorScheme.onSurface

    objectName: "journalTradeCard"
    text: row.title + " " + row.ticker + ", " + row.status
    implicitWidth: 400
    padding: Theme.spacing.lg

    background: Rectangle {
        radius: Theme.radii.md
        color: root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.hoverOverlay : Theme.tints.cardFill
        border.width: 1
        border.color: Theme.tints.divider
        FocusRing {
            visible: root.visualFocus
            controlRadius: Theme.radii.md
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: RowLayout {
        spacing: Theme.spacing.md

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.md

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing.sm
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing.xxs
                    Text {
                        objectName: "tradeTitle"
                        Layout.fillWidth: true
                        text: root.row.title
                        elide: Text.ElideRight
                        font: Theme.textTheme.titleSmall.withWeight(Font.Bold).font
                        color: Theme.colorScheme.onSurface
                    }
                    Text {
                        objectName: "tradeTicker"
                        text: root.row.ticker
                        font: Theme.textTheme.bodySmall.withWeight(Font.Bold).font
                        color: Theme.tints.mutedText
                    }
                }
                JournalBadge {
                    objectName: "statusBadge"
                    Layout.alignment: Qt.AlignTop
                    text: root.row.status
                    tone: root.row.isOpen ? Theme.tints.info : Theme.tints.mutedText
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing.md
                JournalFigure {
                    Layout.fillWidth: true
                    label: "Entry"
                    value: root.row.entryDay
                    valueName: "tradeEntryDay"
                }
                JournalFigure {
                    Layout.fillWidth: true
                    label: root.row.priceTitle
                    value: root.row.price
                    valueName: "tradePrice"
                }
                JournalFigure {
                    Layout.fillWidth: true
                    label: root.row.endTitle
                    value: root.row.endDay
                    valueName: "tradeEndDay"
                }
                JournalFigure {
                    Layout.fillWidth: true
                    label: root.row.pnlTitle
                    value: root.row.pnl
                    valueColor: root.pnlColor
                    valueName: "tradePnl"
                }
            }

            Text {
                objectName: "priceDetail"
                Layout.fillWidth: true
                text: root.row.priceDetail
                elide: Text.ElideRight
                font: Theme.textTheme.bodySmall.font
                color: Theme.tints.mutedText
            }
        }

        IconGlyph {
            objectName: "chevron"
            glyph: "\uf054"
            size: 14
            color: Theme.tints.mutedText
        }
    }
}
