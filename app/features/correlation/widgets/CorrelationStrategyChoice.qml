import QtQuick
import Orvantis

// One radio choice of the search's strategy: a ring, filled while `selected`, and the strategy's name.
// It keeps no state: the page's holder decides which choice is selected.
ButtonBase {
    id: root

    property string title
    property bool selected: false

    text: title
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: selected
    implicitWidth: label.x + label.implicitWidth + Theme.spacing.sm
    implicitHeight: 40

    background: Rectangle {
        radius: Theme.radii.sm
        color: root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.hoverOverlay : "transparent"

        FocusRing {
            visible: root.visualFocus
            controlRadius: parent.radius
        }
    }

    Rectangle {
        id: ring
        objectName: "ring"
        x: Theme.spacing.sm
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        radius: 10
        color: "transparent"
        border.width: 2
        border.color: root.selected ? Theme.colorScheme.primary : Theme.tints.strongBorder

        Rectangle {
            objectName: "dot"
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            visible: root.selected
            color: Theme.colorScheme.primary
        }
    }

    Text {
        id: label
        x: ring.x + ring.width + Theme.spacing.md
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        font: Theme.textTheme.bodyMedium.font
        color: Theme.colorScheme.onSurface
    }
}
