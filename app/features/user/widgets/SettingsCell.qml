import QtQuick
import QtQuick.Layouts
import Orvantis

// One entry of the settings list: the title, then the value and a chevron when the entry has a value
// (the chevron alone when the value is empty). A tap anywhere on the row reports the title.
ButtonBase {
    id: root
    objectName: "settingsCell"
    signal tapped(string title)

    property settingsEntry entry

    text: root.entry.title
    implicitHeight: 56
    leftPadding: Theme.spacing.lg
    rightPadding: Theme.spacing.lg
    onClicked: root.tapped(root.entry.title)

    background: Rectangle {
        radius: Theme.radii.md
        color: root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.hoverOverlay : "transparent"

        FocusRing {
            visible: root.visualFocus
            controlRadius: parent.radius
        }
    }

    RowLayout {
        x: root.leftPadding
        width: root.availableWidth
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing.md

        Text {
            objectName: "title"
            Layout.fillWidth: true
            text: root.entry.title
            elide: Text.ElideRight
            font: Theme.textTheme.bodyLarge.font
            color: Theme.colorScheme.onSurface
        }

        Text {
            objectName: "value"
            visible: text !== ""
            text: root.entry.valueText
            font: Theme.textTheme.bodyLarge.withWeight(600).font
            color: Theme.tints.mutedText
        }

        IconGlyph {
            objectName: "chevron"
            visible: root.entry.hasValue
            glyph: "\uf054"
            size: 14
            color: Theme.tints.mutedText
        }
    }
}
