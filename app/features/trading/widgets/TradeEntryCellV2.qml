import QtQuick
import QtQuick.Layouts
import Orvantis

// One trade log entry as a card at every width: the ticker and action badge, the day with "TODAY", the
// quantity, price and total under their labels, the commission and net value when there is a commission,
// and the notes when there are some. Entries open nothing: the log has no page of an entry's own.
Item {
    id: root

    // The entry's row of the trade log model.
    property var row

    readonly property color actionColor: row.isBuy ? Theme.tints.gain : Theme.tints.loss

    objectName: "tradeEntryCell"
    implicitWidth: 400
    implicitHeight: card.implicitHeight

    Rectangle {
        id: card
        anchors.fill: parent
        implicitHeight: cardColumn.implicitHeight + 2 * Theme.spacing.lg
        radius: Theme.radii.md
        color: Theme.tints.cardFill
        border.width: 1
        border.color: Theme.tints.divider

        ColumnLayout {
            id: cardColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spacing.lg
            spacing: Theme.spacing.md

            RowLayout {
                Layout.fillWidth: true
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing.xs
                    Text {
                        objectName: "entryTicker"
                        Layout.fillWidth: true
                        text: root.row.ticker
                        font: Theme.textTheme.titleSmall.withWeight(Font.Bold).font
                        color: Theme.colorScheme.onSurface
                    }
                    JournalBadge {
                        objectName: "actionBadge"
                        text: root.row.action
                        tone: root.actionColor
                    }
                }
                ColumnLayout {
                    Layout.alignment: Qt.AlignRight | Qt.AlignTop
                    spacing: Theme.spacing.xs
                    Text {
                        objectName: "entryDate"
                        Layout.alignment: Qt.AlignRight
                        text: root.row.executedOn
                        font: Theme.textTheme.bodySmall.font
                        color: Theme.tints.mutedText
                    }
                    JournalBadge {
                        objectName: "todayBadge"
                        Layout.alignment: Qt.AlignRight
                        visible: root.row.isToday
                        text: "TODAY"
                        tone: Theme.tints.info
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                JournalFigure {
                    Layout.fillWidth: true
                    label: "Quantity"
                    value: root.row.quantity
                    valueName: "entryQuantity"
                }
                JournalFigure {
                    Layout.fillWidth: true
                    label: "Price"
                    value: root.row.price
                    valueName: "entryPrice"
                }
                JournalFigure {
                    label: "Total"
                    value: root.row.total
                    valueColor: root.actionColor
                    valueName: "entryTotal"
                }
            }

            RowLayout {
                Layout.fillWidth: true
                visible: root.row.commission !== ""
                Text {
                    objectName: "commissionLine"
                    Layout.fillWidth: true
                    text: "Commission: " + root.row.commission
                    font: Theme.textTheme.bodySmall.font
                    color: Theme.tints.caution
                }
                Text {
                    objectName: "netLine"
                    text: "Net: " + root.row.net
                    font: Theme.textTheme.bodySmall.withWeight(Font.Bold).font
                    color: Theme.colorScheme.onSurface
                }
            }

            Rectangle {
                Layout.fillWidth: true
                visible: root.row.notes !== ""
                implicitHeight: notesRow.implicitHeight + 2 * Theme.spacing.sm
                radius: Theme.radii.sm
                color: Theme.tints.sunkenFill
                RowLayout {
                    id: notesRow
                    anchors.fill: parent
                    anchors.margins: Theme.spacing.sm
                    spacing: Theme.spacing.sm
                    IconGlyph {
                        Layout.alignment: Qt.AlignTop
                        glyph: "\uf249"
                        solid: false
                        size: 13
                        color: Theme.tints.mutedText
                    }
                    Text {
                        objectName: "entryNotes"
                        Layout.fillWidth: true
                        text: root.row.notes
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        font: Theme.textTheme.bodySmall.font
                        color: Theme.colorScheme.onSurface
                    }
                }
            }
        }
    }
}
