pragma ComponentBehavior: Bound
import QtQuick
import Orvantis

// A pill of two or three segments with a marker that slides to the chosen one in 300 ms. It keeps no
// choice of its own: the caller sets `currentIndex` and answers `selected(index)`.
Item {
    id: root

    signal selected(int index)

    property var segments: []
    property int currentIndex: 0
    property real segmentWidth: 96
    readonly property real inset: 4

    implicitWidth: segments.length * segmentWidth + 2 * inset
    implicitHeight: 40

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.tints.sunkenFill
        border.width: 1
        border.color: Theme.tints.border
    }

    Rectangle {
        objectName: "marker"
        x: root.inset + Math.max(0, Math.min(root.currentIndex, root.segments.length - 1)) * root.segmentWidth
        y: root.inset
        width: root.segmentWidth
        height: root.height - 2 * root.inset
        radius: height / 2
        color: Theme.tints.selectedFill
        border.width: 1
        border.color: Theme.colorScheme.primary

        Behavior on x { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
    }

    Row {
        x: root.inset
        y: root.inset

        Repeater {
            model: root.segments

            ButtonBase {
                id: segment

                required property string modelData
                required property int index
                readonly property bool current: index === root.currentIndex

                objectName: "segment_" + modelData
                text: modelData
                width: root.segmentWidth
                height: root.height - 2 * root.inset
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: current
                onClicked: root.selected(index)

                background: Rectangle {
                    radius: height / 2
                    color: segment.down ? Theme.tints.pressedOverlay : segment.hovered && !segment.current ? Theme.tints.hoverOverlay : "transparent"

                    FocusRing {
                        visible: segment.visualFocus
                        controlRadius: parent.radius
                    }
                }

                contentItem: Text {
                    text: segment.modelData
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    font: Theme.textTheme.bodyMedium.withWeight(segment.current ? 600 : 400).font
                    color: segment.current ? Theme.colorScheme.onSurface : Theme.tints.mutedText
                }
            }
        }
    }
}
