import QtQuick
import Orvantis

// A sheet that rises from the bottom of the window, rounded at the top, with a drag handle. Escape or
// a press outside closes it; focus returns where it was.
ModalPopup {
    id: root

    // The tallest the sheet grows; it stays clear of the window's top.
    property real maximumHeight: 640

    padding: 0
    width: parent ? parent.width : 0
    height: parent ? Math.min(parent.height - 48, maximumHeight) : 0
    x: 0
    y: parent ? parent.height - height : 0

    enter: Transition {
        NumberAnimation { property: "y"; from: root.parent ? root.parent.height : 0; to: root.parent ? root.parent.height - root.height : 0; duration: 220; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "y"; to: root.parent ? root.parent.height : 0; duration: 160; easing.type: Easing.InCubic }
    }

    background: Rectangle {
        color: Theme.colorScheme.surface
        radius: Theme.radii.lg

        // Square bottom corners: only the top of the sheet is rounded.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }

        Rectangle {
            objectName: "sheetHandle"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 10
            width: 36
            height: 4
            radius: 2
            color: Theme.tints.strongBorder
        }
    }
}
