import QtQuick
import Orvantis

// One drawer row: the icon in a 35 x 35 box and, when the drawer is expanded, the title beside it.
ButtonBase {
    id: root

    property string title
    property bool isExpanded: true
    // The icon view, centred in its box.
    default property alias iconItems: iconBox.data

    text: title
    implicitWidth: isExpanded ? row.implicitWidth : 35
    implicitHeight: 35

    background: Rectangle {
        anchors.fill: parent
        anchors.leftMargin: root.isExpanded ? 6 : 0
        anchors.rightMargin: root.isExpanded ? 6 : 0
        radius: Theme.radii.sm
        color: root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.hoverOverlay : "transparent"

        FocusRing {
            anchors.margins: 0
            visible: root.visualFocus
            controlRadius: parent.radius
        }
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
}
