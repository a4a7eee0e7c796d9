import QtQuick
import Orvantis

// A dialog's or row's text action ("Clear", "Done", "Later"): the label on a soft hover fill; an
// emphasised one is drawn in the primary colour.
Rectangle {
    id: root
    signal tapped

    property string title
    property bool emphasised: false
    readonly property color labelColor: emphasised ? Theme.colorScheme.primary : Theme.colorScheme.onSurface

    implicitWidth: Math.max(64, label.implicitWidth + 32)
    implicitHeight: 40
    radius: 20
    color: Qt.rgba(labelColor.r, labelColor.g, labelColor.b, mouse.pressed ? 0.2 : mouse.containsMouse ? 0.1 : 0)

    Text {
        id: label
        objectName: "label"
        anchors.centerIn: parent
        text: root.title
        font: Theme.textTheme.bodyMedium.withWeight(600).font
        color: root.labelColor
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
