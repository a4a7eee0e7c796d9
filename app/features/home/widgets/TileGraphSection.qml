import QtQuick
import Orvantis

// A market row's 60 by 25 price line of its chart points. While the points are on their way the
// placeholder line shimmers; a load that failed or brought no points leaves it still.
Item {
    id: root

    property var points: []
    property bool loading: false
    readonly property bool hasLine: !loading && points.length > 0

    implicitWidth: 60
    implicitHeight: 25

    CustomLineGraphWidget {
        objectName: "tileGraph"
        anchors.fill: parent
        visible: root.hasLine
        opacity: 0.7
        backend: 1
        chartData: root.hasLine ? root.points : []
    }

    SkeletonAnimation {
        objectName: "tileGraphShimmer"
        anchors.fill: parent
        visible: root.loading

        MiniLineGraphSkeletonPainter {
            anchors.fill: parent
        }
    }

    MiniLineGraphSkeletonPainter {
        objectName: "tileGraphStill"
        anchors.fill: parent
        visible: !root.loading && !root.hasLine
    }
}
