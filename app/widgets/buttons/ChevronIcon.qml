import QtQuick
import QtQuick.Shapes
import Orvantis

// A small chevron that points down, or up when `up` is set.
Item {
    id: root
    property bool up: false
    property color color: Theme.colorScheme.onSurface
    implicitWidth: 16
    implicitHeight: 16

    Shape {
        anchors.fill: parent
        rotation: root.up ? 180 : 0
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: root.color
            strokeWidth: 1.8
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: root.width * 0.25
            startY: root.height * 0.38
            PathLine { x: root.width * 0.5; y: root.height * 0.63 }
            PathLine { x: root.width * 0.75; y: root.height * 0.38 }
        }
    }
}
