pragma ComponentBehavior: Bound
import QtQuick
import Orvantis

// Outlined segments side by side; the chosen one is filled and checked. It keeps no choice of its own:
// the caller sets `currentIndex` and answers `selected(index)`.
Row {
    id: root

    signal selected(int index)

    property var segments: []
    property int currentIndex: 0
    property real segmentWidth: 72

    Repeater {
        model: root.segments

        ButtonBase {
            id: segment

            required property string modelData
            required property int index
            readonly property bool current: index === root.currentIndex
            readonly property bool first: index === 0
            readonly property bool last: index === root.segments.length - 1

            objectName: "segment_" + modelData
            text: modelData
            width: root.segmentWidth
            implicitHeight: 36
            Accessible.role: Accessible.RadioButton
            Accessible.checkable: true
            Accessible.checked: current
            onClicked: root.selected(index)

            background: Item {
                clip: true

                // Only the outer ends are round: each segment draws a rounded box wider than itself.
                Rectangle {
                    x: segment.first ? 0 : -height
                    width: parent.width + (segment.first ? 0 : height) + (segment.last ? 0 : height)
                    height: parent.height
                    radius: height / 2
                    color: segment.current ? Theme.tints.selectedFill
                                           : segment.down ? Theme.tints.pressedOverlay : segment.hovered ? Theme.tints.hoverOverlay : "transparent"
                    border.width: 1
                    border.color: Theme.tints.strongBorder
                }
                Rectangle {
                    visible: !segment.first
                    width: 1
                    height: parent.height
                    color: Theme.tints.strongBorder
                }

                FocusRing {
                    visible: segment.visualFocus
                    controlRadius: Theme.radii.sm
                }
            }

            contentItem: Row {
                spacing: Theme.spacing.xs

                IconGlyph {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: segment.current
                    glyph: "\uf00c"
                    size: 11
                    color: Theme.colorScheme.onSurface
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: segment.modelData
                    font: Theme.textTheme.bodyMedium.withWeight(500).font
                    color: Theme.colorScheme.onSurface
                }
            }
            leftPadding: (width - contentItem.implicitWidth) / 2
        }
    }
}
