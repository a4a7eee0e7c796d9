import QtQuick
import Orvantis

// A bar chart placeholder, 230 high: axes, grid, bars of 0.3, 0.5 and 0.7 of the height and label bars.
Item {
    id: root

    property int bars: 4
    property real barWidth: 40

    implicitWidth: 400
    implicitHeight: 230

    SkeletonAnimation {
        objectName: "shimmer"
        anchors.fill: parent
        anchors.margins: 16

        BarGraphSkeletonPainter {
            objectName: "painter"
            anchors.fill: parent
            // Room for the label bars left of and below the area.
            anchors.margins: -overflow
            overflow: 48
            bars: root.bars
            barWidth: root.barWidth
        }
    }
}
