pragma ComponentBehavior: Bound

import QtQuick

// The selected candle's figures over the chart: a third of the chart wide, 25 below its top, at the
// left edge when the candle stands in the right half and at the right edge otherwise. Its content and
// colours come from the chart's `infoWindow`.
Rectangle {
    id: root

    property var info: ({})
    readonly property real inset: 4
    readonly property real rowHeight: 14

    visible: info.visible === true
    x: info.isLeft ? inset : (parent ? parent.width : 0) - width - inset
    y: 25
    height: rows.implicitHeight + 2 * inset
    color: info.fillColor ?? "transparent"
    border.width: 0.5
    border.color: info.borderColor ?? "transparent"

    Column {
        id: rows
        x: root.inset
        y: root.inset
        width: root.width - 2 * root.inset

        Repeater {
            model: root.info.values ?? []
            delegate: Item {
                id: row
                required property string modelData
                required property int index
                objectName: "infoRow" + index
                width: rows.width
                height: root.rowHeight

                Text {
                    objectName: "title"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.info.titles[row.index]
                    color: root.info.titleColor
                    font.pixelSize: 10
                }
                Text {
                    objectName: "value"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData
                    color: root.info.valueColors[row.index]
                    font.pixelSize: 10
                }
            }
        }
    }
}
