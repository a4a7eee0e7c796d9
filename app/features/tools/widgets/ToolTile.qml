import QtQuick
import Orvantis

// One tool as a card row: its emoji, title and description, how often it was launched (when it was),
// and a chevron. The whole row is one button.
ButtonBase {
    id: root

    property string emoji
    property string title
    property string description
    property int usageCount: 0

    readonly property color onSurface: Theme.colorScheme.onSurface

    text: title
    Accessible.description: description
    implicitWidth: 480
    implicitHeight: 76

    background: Rectangle {
        objectName: "tileArea"
        radius: 14
        color: Theme.tints.cardFill
        border.width: 1
        border.color: root.hovered ? Theme.tints.border : Theme.tints.divider

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.hoverOverlay : "transparent"
            Behavior on color { ColorAnimation { duration: 120 } }
        }

        FocusRing {
            visible: root.visualFocus
            controlRadius: parent.radius
        }
    }

    Rectangle {
        id: iconBox
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        radius: Theme.radii.md
        color: Theme.tints.accentFill

        Text {
            objectName: "toolIcon"
            anchors.centerIn: parent
            text: root.emoji
            font.pixelSize: 24
        }
    }

    Column {
        anchors.left: iconBox.right
        anchors.leftMargin: 16
        anchors.right: trailing.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            objectName: "toolTitle"
            width: parent.width
            elide: Text.ElideRight
            text: root.title
            font: Theme.textTheme.bodyLarge.withWeight(600).font
            color: root.onSurface
        }

        Text {
            objectName: "toolDescription"
            width: parent.width
            elide: Text.ElideRight
            text: root.description
            font: Theme.textTheme.bodyMedium.withSize(13).font
            color: Theme.textTheme.bodyMedium.color
        }
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Rectangle {
            objectName: "usageBadge"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.usageCount > 0
            width: Math.max(24, badgeText.implicitWidth + 14)
            height: 24
            radius: 12
            color: Theme.colorScheme.primaryContainer

            Text {
                id: badgeText
                objectName: "usageCount"
                anchors.centerIn: parent
                text: root.usageCount
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.colorScheme.onPrimaryContainer
            }
        }

        IconGlyph {
            anchors.verticalCenter: parent.verticalCenter
            glyph: "\uf054"
            size: 14
            width: 20
            color: Theme.tints.mutedText
        }
    }
}
