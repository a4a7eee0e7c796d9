import QtQuick
import Orvantis

// One of the title bar's window buttons; the caller draws its glyph as a child.
Item {
    id: control
    signal clicked

    property color hoverColor: "#1FFFFFFF"
    property color glyphColor: "#E6FCFAFC"
    readonly property bool hovered: mouse.containsMouse
    implicitWidth: 46
    implicitHeight: 32

    Rectangle {
        anchors.fill: parent
        color: mouse.pressed ? Qt.darker(control.hoverColor, 1.2) : control.hovered ? control.hoverColor : "transparent"
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: control.clicked()
    }
}
