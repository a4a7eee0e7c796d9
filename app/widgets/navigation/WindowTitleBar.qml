import QtQuick
import Orvantis

// The app's own title bar: a drag area across the whole width with the window buttons at the right.
Item {
    id: root
    objectName: "windowTitleBar"
    implicitHeight: 32

    WindowDragArea {
        anchors.fill: parent
    }

    WindowButtons {
        anchors.right: parent.right
        anchors.top: parent.top
    }
}
