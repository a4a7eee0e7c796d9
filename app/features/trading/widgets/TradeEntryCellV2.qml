import QtQuick
import QtQuick.Layouts
import Orvantis

// One trade log entry: a card (ticker and action badge, the day with "TODAY", quantity, price and total,
// the commission and net value when there is a commission, the notes when there are some) or one line of
// the desktop table. Rows open nothing: the log has no page of an entry's own.
Item {
    id: root

    // The entry's row of the trade log model.
    property var row
    // TradeEntryCellType: 0 mobile card, anything else the desktop row.
    property int cellType: 0

    readonly property color actionColor: row.isBuy ? Theme.tints.gain : Theme.tints.loss

    objectName: "tradeEntryCell"
    implicitWidth: 600
    implicitHeight: cellType === 0 ? card.implicitHeight + 2 * Theme.spacing.sm : 48

    component Badge: Rectangle {
        property alias text: badgeText.text
        property color tone
        property real fill: 0.2
        implicitWidth: badgeText.implicitWidth + 2 * Theme.spacing.sm
        implicitHeight: badgeText.implicitHeight + Theme.spacing.xs
        radius: Theme.radii.sm / 2
        color: Qt.alpha(tone, fill)
        Text {
            id: badgeText
            anchors.centerIn: parent
            font: Theme.textTheme.labelSmall.withWeight(Font.Bold).withSize(12).font
            color: parent.tone
        }
    }

    component Info: ColumnLayout {
        id: info
        property alias label: labelText.text
        property alias value: valueText.text
        property alias valueColor: valueText.color
        property string valueName
        spacing: Theme.spacing.xxs
        Text {
            id: labelText
            Layout.fillWidth: true
            font: Theme.textTheme.bodySmall.font
            color: Theme.tints.mutedText
        }
        Text {
            id: valueText
            objectName: info.valueName
            font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
            color: Theme.colorScheme.onSurface
        }
    }

    component Cell: Text {
        font: Theme.textTheme.bodyMedium.font
        color: Theme.colorScheme.onSurface
        elide: Text.ElideRight
    }

    Rectangle {
        id: card
        visible: root.cellType === 0
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing.lg
        anchors.rightMargin: Theme.spacing.lg
        anchors.topMargin: Theme.spacing.sm
        anchors.bottomMargin: Theme.spacing.sm
        implicitHeight: cardColumn.implicitHeight + 2 * Theme.spacing.lg
        radius: Theme.radii.md
        color: Theme.tints.cardFill
        border.width: 1
        border.color: Theme.tints.divider

        ColumnLayout {
            id: cardColumn
            anchors.fill: parent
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
                    Badge {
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
                    Badge {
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
                Info {
                    Layout.fillWidth: true
                    label: "Quantity"
                    value: root.row.quantity
                    valueName: "entryQuantity"
                }
                Info {
                    Layout.fillWidth: true
                    label: "Price"
                    value: root.row.price
                    valueName: "entryPrice"
                }
                Info {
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

    RowLayout {
        id: desktopRow
        visible: root.cellType !== 0
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing.lg
        anchors.rightMargin: Theme.spacing.lg
        spacing: Theme.spacing.lg

        // The day and the ticker stand together.
        RowLayout {
            spacing: 0
            Cell {
                objectName: "entryDate"
                Layout.preferredWidth: 100
                text: root.row.executedOn
                color: Theme.tints.mutedText
            }
            Cell {
                objectName: "entryTicker"
                Layout.preferredWidth: 80
                text: root.row.ticker
                font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
            }
        }
        Item {
            Layout.preferredWidth: 100
            implicitHeight: rowBadge.implicitHeight
            Badge {
                id: rowBadge
                objectName: "actionBadge"
                text: root.row.action
                tone: root.actionColor
                fill: 0.1
            }
        }
        Cell {
            objectName: "entryQuantity"
            Layout.preferredWidth: 80
            text: root.row.quantity
        }
        Cell {
            objectName: "entryPrice"
            Layout.preferredWidth: 100
            text: root.row.price
        }
        Cell {
            objectName: "entryTotal"
            Layout.preferredWidth: 120
            text: root.row.total
            font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
            color: root.actionColor
        }
        Cell {
            objectName: "entryCommission"
            Layout.preferredWidth: 100
            text: root.row.commissionCell
            color: root.row.commission !== "" ? Theme.tints.caution : Theme.tints.mutedText
        }
        Cell {
            objectName: "entryNet"
            Layout.preferredWidth: 120
            text: root.row.net
            font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
        }
        Cell {
            objectName: "entryNotes"
            Layout.fillWidth: true
            text: root.row.notesCell
            maximumLineCount: 1
            color: Theme.tints.mutedText
        }
    }

    Rectangle {
        visible: root.cellType !== 0
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.tints.divider
    }
}
