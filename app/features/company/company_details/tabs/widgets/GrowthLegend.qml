pragma ComponentBehavior: Bound
import QtQuick
import Orvantis

// A chart's legend: a small square in each entry's colour and its label, wrapping onto further lines.
Flow {
    id: root

    // {"label", "color"} entries.
    property var entries: []
    // When given, entry i takes colour i in place of its own (a view that colours the lines itself).
    property var colors: []

    spacing: Theme.spacing.md

    Repeater {
        model: root.entries
        delegate: Row {
            id: entry
            required property var modelData
            required property int index
            objectName: "legendEntry"
            spacing: Theme.spacing.xs

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                radius: 2
                color: entry.index < root.colors.length ? root.colors[entry.index] : entry.modelData.color
            }
            Text {
                objectName: "legendLabel"
                text: entry.modelData.label
                font: Theme.textTheme.bodySmall.font
                color: Theme.textTheme.bodySmall.color
            }
        }
    }
}
