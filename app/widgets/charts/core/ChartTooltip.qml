import QtQuick
import Orvantis

// The chart tooltip box: one line of text per entry, on the theme's surface, placed by the chart with
// its top-left corner at the anchor and kept inside the chart.
Rectangle {
    id: root

    property var lines: []
    // The chart the tooltip must stay inside.
    property Item bounds: parent

    objectName: "tooltip"
    visible: lines.length > 0
    width: column.implicitWidth + 16
    height: column.implicitHeight + 12
    radius: 6
    color: Theme.tints.raisedSurface
    border.color: Theme.tints.border
    border.width: 1

    function place(anchorX, anchorY) {
        x = Math.max(0, Math.min(anchorX + 8, bounds.width - width))
        y = Math.max(0, Math.min(anchorY + 8, bounds.height - height))
    }

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 2

        Repeater {
            model: root.lines
            Text {
                required property string modelData
                required property int index
                text: modelData
                font: index === 0 ? Theme.textTheme.bodySmall.withWeight(Font.DemiBold).font : Theme.textTheme.bodySmall.font
                color: Theme.colorScheme.onSurface
            }
        }
    }
}
