pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// A rounded card of figure rows ({"label", "value", "valueColor", "description"}), each a semi-bold label
// with its figure in bold on the right and a dimmed description below. With `verdictColours` a figure
// takes its row's colour (an invalid one means the theme's primary colour), else the primary colour.
Rectangle {
    id: root

    property var rows: []
    property bool verdictColours: false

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
            delegate: ColumnLayout {
                id: row
                required property var modelData

                objectName: "tableRow"
                width: column.width
                spacing: Theme.spacing.xxs

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spacing.sm
                    Layout.leftMargin: Theme.spacing.lg
                    Layout.rightMargin: Theme.spacing.lg
                    spacing: Theme.spacing.md

                    Text {
                        objectName: "rowLabel"
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: row.modelData.label
                        font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
                        color: Theme.textTheme.bodyMedium.color
                    }
                    Text {
                        objectName: "rowValue"
                        text: row.modelData.value
                        font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                        color: root.verdictColours && row.modelData.valueColor.valid ? row.modelData.valueColor
                                                                                      : Theme.colorScheme.primary
                    }
                }
                Text {
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.spacing.sm
                    Layout.leftMargin: Theme.spacing.lg
                    Layout.rightMargin: Theme.spacing.lg
                    wrapMode: Text.Wrap
                    text: row.modelData.description
                    font: Theme.textTheme.bodySmall.font
                    color: Theme.tints.mutedText
                }
            }
        }
    }
}
