pragma ComponentBehavior: Bound
import QtQuick
import Orvantis

// A chart's legend: a small square in each entry's colour and its label, wrapping onto further lines.
Flow {
    id: root

    // {"label", "color"} entries.
    property var entries: []

    spacing: Theme.spacing.md

    Repeater {
        model: root.entries
        delegate: Row {
            id: entry
            required property var modelData
            objectName: "legendEntry"
            spacing: Theme.spacing.xs

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                radius: 2
                color: entry.modelData.color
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
