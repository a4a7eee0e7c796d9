import QtQuick
import Orvantis

// A filter chip: a pill with its label; a selected chip is tinted in the primary colour and shows a
// check mark before the label. It keeps no state: the caller sets `selected`.
ButtonBase {
    id: root

    property string title
    property bool selected: false

    text: title
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: selected
    leftPadding: selected ? 30 : Theme.spacing.lg
    rightPadding: Theme.spacing.lg
    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: 36
    opacity: enabled ? 1 : 0.4

    Behavior on leftPadding { NumberAnimation { duration: 120 } }

    background: Rectangle {
        objectName: "chipBackground"
        radius: height / 2
        color: root.selected ? Theme.tints.selectedFill
                             : root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.hoverOverlay : Theme.tints.cardFill
        border.width: 1
        border.color: root.selected ? Theme.colorScheme.primary : Theme.tints.border

        IconGlyph {
            objectName: "checkMark"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing.md
            anchors.verticalCenter: parent.verticalCenter
            visible: root.selected
            glyph: "\uf00c"
            size: 11
            color: Theme.colorScheme.onSurface
        }

        FocusRing {
            visible: root.visualFocus
            controlRadius: parent.radius
        }
    }

    Text {
        id: label
        objectName: "label"
        x: root.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        font: Theme.textTheme.bodyMedium.withWeight(500).font
        color: Theme.colorScheme.onSurface
    }
}
