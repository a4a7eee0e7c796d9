import QtQuick
import Orvantis

// A line chart placeholder (400 high unless given a height): axes, grid, zigzag lines and label bars.
Item {
    id: root

    property int lines: 1

    implicitWidth: 400
    implicitHeight: 400

    SkeletonAnimation {
        objectName: "shimmer"
        anchors.fill: parent
        anchors.margins: 16

        LineGraphSkeletonPainter {
            objectName: "painter"
            anchors.fill: parent
            anchors.margins: -overflow
            overflow: 48
            lines: root.lines
        }
    }
}
