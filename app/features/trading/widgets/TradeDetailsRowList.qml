pragma ComponentBehavior: Bound
import QtQuick
import Orvantis

// One of the trade details lists in a framed box: "title:" on the left, the value in bold on the right,
// both in the row's tone, an optional line below, and a thin rule between rows.
Rectangle {
    id: root

    // A list model of details rows (title, value, subtitle, hasSubtitle, tone).
    property ListModelBase rows

    function toneColor(tone) {
        switch (tone) {
        case "gain": return Theme.tints.gain
        case "loss": return Theme.tints.loss
        case "caution": return Theme.tints.caution
        }
        return Theme.colorScheme.onPrimary
    }

    visible: rows !== null && rows.count > 0
    implicitHeight: column.implicitHeight + 2 * Theme.spacing.xs
    radius: Theme.radii.md
    color: Theme.tints.cardFill
    border.width: 1
    border.color: Theme.tints.border

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: Theme.spacing.xs

        Repeater {
            model: root.rows
            // Plain positions, no layouts: a details page makes some thirty rows at once when its trade
            // arrives, and two layouts per row cost more than the texts themselves.
            delegate: Item {
                id: rowItem
                required property int index
                required property string title
                required property string value
                required property string subtitle
                required property bool hasSubtitle
                required property string tone
                readonly property color toneColor: root.toneColor(tone)
                readonly property real lineHeight: Math.max(rowTitle.height, rowValue.height)
                readonly property real textWidth: width - 2 * Theme.spacing.lg

                objectName: "detailRow"
                width: column.width
                implicitHeight: lineHeight + (rowSubtitle.visible ? Theme.spacing.xxs + rowSubtitle.height : 0)
                                + 2 * Theme.spacing.sm

                // "title:" takes what the value leaves; both centred on the line.
                Text {
                    id: rowTitle
                    objectName: "rowTitle"
                    x: Theme.spacing.lg
                    y: Theme.spacing.sm + (rowItem.lineHeight - height) / 2
                    width: Math.max(0, rowItem.textWidth - rowValue.width - Theme.spacing.md)
                    text: rowItem.title + ": "
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font: Theme.textTheme.bodyMedium.font
                    color: rowItem.toneColor
                }

                Text {
                    id: rowValue
                    objectName: "rowValue"
                    x: rowItem.width - Theme.spacing.lg - width
                    y: Theme.spacing.sm + (rowItem.lineHeight - height) / 2
                    width: Math.min(implicitWidth, rowItem.textWidth * 0.6)
                    horizontalAlignment: Text.AlignRight
                    text: rowItem.value
                    wrapMode: Text.Wrap
                    font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                    color: rowItem.toneColor
                }

                Text {
                    id: rowSubtitle
                    objectName: "rowSubtitle"
                    x: Theme.spacing.lg
                    y: Theme.spacing.sm + rowItem.lineHeight + Theme.spacing.xxs
                    width: rowItem.textWidth
                    visible: rowItem.hasSubtitle && rowItem.subtitle !== ""
                    text: rowItem.subtitle
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font: Theme.textTheme.bodySmall.font
                    color: Theme.tints.mutedText
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: Theme.spacing.lg
                    anchors.rightMargin: Theme.spacing.lg
                    height: 1
                    visible: rowItem.index < root.rows.count - 1
                    color: Theme.tints.divider
                }
            }
        }
    }
}
