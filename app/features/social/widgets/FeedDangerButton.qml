import QtQuick
import Orvantis

// A dialog's text action that destroys something ("Delete"), drawn in the error colour.
ButtonBase {
    id: root

    property string title

    text: title
    leftPadding: Theme.spacing.lg
    rightPadding: Theme.spacing.lg
    implicitWidth: Math.max(64, label.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Theme.sizes.controlHeight

    background: Rectangle {
        radius: height / 2
        color: Qt.alpha(Theme.colorScheme.error, root.down ? 0.2 : root.hovered ? 0.1 : 0)

        FocusRing {
            visible: root.visualFocus
            controlRadius: parent.radius
        }
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: root.title
        font: Theme.textTheme.bodyMedium.withWeight(600).font
        color: Theme.colorScheme.error
    }
}
