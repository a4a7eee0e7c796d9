import QtQuick
import Orvantis

// A pie chart placeholder, 250 by 250: segments around a centre disc and a label bar by each.
Item {
    id: root

    property int segments: 4

    implicitWidth: 250
    implicitHeight: 250

    SkeletonAnimation {
        objectName: "shimmer"
        anchors.fill: parent
        anchors.margins: 16

        PieChartSkeletonPainter {
            objectName: "painter"
            anchors.fill: parent
            // The label bars reach 50 beyond the segments.
            anchors.margins: -overflow
            overflow: 48
            segments: root.segments
        }
    }
}
