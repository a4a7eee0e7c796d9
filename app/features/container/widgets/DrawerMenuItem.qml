import QtQuick
import Orvantis

// One drawer row: the icon in a 35 x 35 box and, when the drawer is expanded, the title beside it.
Item {
    id: root
    signal pressed

    property string title
    property bool isExpanded: true
    // The icon view, centred in its box.
    default property alias iconItems: iconBox.data

    implicitWidth: isExpanded ? row.implicitWidth : 35
    implicitHeight: 35

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: root.isExpanded ? 6 : 0
        anchors.rightMargin: root.isExpanded ? 6 : 0
        radius: 8
        color: mouse.pressed ? "#26FFFFFF" : mouse.containsMouse ? "#14FFFFFF" : "transparent"
    }

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        x: root.isExpanded ? 6 : (root.width - width) / 2

        Item {
            id: iconBox
            width: 35
            height: 35
        }

        Text {
            objectName: "title"
            visible: root.isExpanded
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, root.width - 35 - 10)
            elide: Text.ElideRight
            text: root.title
            font: Theme.textTheme.bodyMedium.withSize(12).withWeight(400).font
            color: Theme.colorScheme.onPrimary
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.pressed()
    }
}
