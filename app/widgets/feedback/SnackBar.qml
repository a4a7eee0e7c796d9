import QtQuick
import Orvantis

// A short notice at the bottom of its parent that goes away by itself after a few seconds. A new
// notice replaces the one on show.
Item {
    id: root
    objectName: "snackBar"

    readonly property alias text: label.text
    property bool shown: false
    property int duration: 4000
    // The theme's snack-bar colours ("backgroundColor", "contentTextColor").
    readonly property var snackTheme: Theme.snackBar

    function show(message) {
        label.text = message
        shown = true
        hideTimer.restart()
    }

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: 16
    height: bar.height
    visible: opacity > 0
    opacity: shown ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: 180 } }

    Timer {
        id: hideTimer
        interval: root.duration
        onTriggered: root.shown = false
    }

    Rectangle {
        id: bar
        width: parent.width
        height: label.implicitHeight + 28
        radius: 8
        color: root.snackTheme.backgroundColor
        transform: Translate { y: root.shown ? 0 : 12; Behavior on y { NumberAnimation { duration: 180 } } }

        Text {
            id: label
            objectName: "snackBarText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodyMedium.font
            color: Theme.colorScheme.onPrimary
        }

        MouseArea {
            anchors.fill: parent
            onClicked: root.shown = false
        }
    }
}
