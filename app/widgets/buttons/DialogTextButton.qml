import QtQuick
import Orvantis

// A dialog's or row's text action ("Clear", "Done", "Later"): the label on a soft hover fill; an
// emphasised one is drawn in the primary colour, a destructive one ("Yes, exit") in the error colour.
ButtonBase {
    id: root

    property string title
    property bool emphasised: false
    property bool destructive: false
    property font labelFont: Theme.textTheme.bodyMedium.withWeight(600).font
    readonly property color labelColor: destructive ? Theme.colorScheme.error
                                       : emphasised ? Theme.colorScheme.primary : Theme.colorScheme.onSurface

    text: title
    leftPadding: Theme.spacing.lg
    rightPadding: Theme.spacing.lg
    implicitWidth: Math.max(64, label.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Theme.sizes.controlHeight

    background: Rectangle {
        radius: height / 2
        color: Qt.alpha(root.labelColor, root.down ? 0.2 : root.hovered ? 0.1 : 0)

        FocusRing {
            visible: root.visualFocus
            controlRadius: parent.radius
        }
    }

    Text {
        id: label
        objectName: "label"
        anchors.centerIn: parent
        text: root.title
        font: root.labelFont
        color: root.labelColor
        opacity: root.enabled ? 1 : 0.4
    }
}
