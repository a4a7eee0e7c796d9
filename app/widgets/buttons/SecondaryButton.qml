import QtQuick
import Orvantis

// The quieter companion of the main button: an outlined pill with its label centred.
Item {
    id: root
    signal tapped

    property string title
    readonly property color onPrimary: Theme.colorScheme.onPrimary

    // Space outside the pill.
    property real margin: 0
    property real leftMargin: margin
    property real rightMargin: margin
    property real topMargin: margin
    property real bottomMargin: margin

    implicitWidth: label.implicitWidth + 40 + leftMargin + rightMargin
    implicitHeight: label.implicitHeight + 20 + topMargin + bottomMargin

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: root.leftMargin
        anchors.rightMargin: root.rightMargin
        anchors.topMargin: root.topMargin
        anchors.bottomMargin: root.bottomMargin
        radius: 50
        color: mouse.pressed ? "#1FFFFFFF" : mouse.containsMouse ? "#0FFFFFFF" : "transparent"
        border.width: 1
        border.color: Qt.rgba(root.onPrimary.r, root.onPrimary.g, root.onPrimary.b, 0.6)

        Text {
            id: label
            objectName: "label"
            anchors.centerIn: parent
            text: root.title
            font: Theme.textTheme.bodyMedium.withSize(16).font
            color: root.onPrimary
        }

        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
                onClicked: root.tapped()
        }
    }
}
