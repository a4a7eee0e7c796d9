import QtQuick
import Orvantis

// A sidebar on the left of a window, in the theme's on-surface colour: 14 wide expanded, 18 collapsed.
Item {
    id: root
    property bool isExpanded: true
    readonly property real size: isExpanded ? 14 : 18

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.centerIn: parent
        width: root.size
        height: root.size * 0.82
        radius: root.size * 0.16
        color: "transparent"
        border.width: 1.5
        border.color: Theme.colorScheme.onSurface

        Rectangle {
            x: parent.border.width
            y: parent.border.width
            width: parent.width * 0.34
            height: parent.height - 2 * parent.border.width
            radius: parent.radius / 2
            color: Theme.colorScheme.onSurface
        }
    }
}
