import QtQuick
import QtQuick.Shapes
import Orvantis

// A small indeterminate progress spinner: an open ring that turns.
Item {
    id: root
    property color color: Theme.tints.spinner
    property real strokeWidth: 2
    implicitWidth: 24
    implicitHeight: 24

    // The animator turns this plain item, never the layered ring: Qt's render-thread animators read a
    // layered target's texture item without checking that it exists, which crashed the render thread
    // (a null read while syncing) when the ring itself turned.
    Item {
        anchors.fill: parent

        Shape {
            anchors.fill: parent
            layer.enabled: true
            layer.samples: 4
            ShapePath {
                strokeColor: root.color
                strokeWidth: root.strokeWidth
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: root.width / 2
                    centerY: root.height / 2
                    radiusX: root.width / 2 - root.strokeWidth
                    radiusY: root.height / 2 - root.strokeWidth
                    startAngle: 0
                    sweepAngle: 270
                }
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
