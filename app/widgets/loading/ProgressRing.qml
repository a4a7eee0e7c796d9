import QtQuick
import QtQuick.Shapes
import Orvantis

// A determinate progress ring: a faint full track and an arc from the top, clockwise, over `value`
// (0 to 1) of the circle. Changes of the value are animated over `duration` milliseconds.
Item {
    id: root
    property real value: 0
    property real strokeWidth: 4
    property color color: Theme.colorScheme.primary
    property color trackColor: Qt.alpha(color, 0.2)
    property int duration: 0
    property real shownValue: Math.max(0, Math.min(1, value))

    implicitWidth: 24
    implicitHeight: 24

    Behavior on shownValue {
        enabled: root.duration > 0
        NumberAnimation { duration: root.duration; easing.type: Easing.InOutCubic }
    }

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: root.trackColor
            strokeWidth: root.strokeWidth
            fillColor: "transparent"
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: (root.width - root.strokeWidth) / 2
                radiusY: (root.height - root.strokeWidth) / 2
                startAngle: 0
                sweepAngle: 360
            }
        }

        ShapePath {
            strokeColor: root.color
            strokeWidth: root.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: (root.width - root.strokeWidth) / 2
                radiusY: (root.height - root.strokeWidth) / 2
                startAngle: -90
                sweepAngle: 360 * root.shownValue
            }
        }
    }
}
