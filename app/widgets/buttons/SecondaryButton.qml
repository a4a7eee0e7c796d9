import QtQuick
import Orvantis

// The quieter companion of the main button: an outlined pill with its label centred.
ButtonBase {
    id: root

    property string title
    readonly property color onPrimary: Theme.colorScheme.onPrimary

    // Space outside the pill.
    property real margin: 0
    property real leftMargin: margin
    property real rightMargin: margin
    property real topMargin: margin
    property real bottomMargin: margin

    text: title
    leftPadding: 20 + leftMargin
    rightPadding: 20 + rightMargin
    topPadding: 10 + topMargin
    bottomPadding: 10 + bottomMargin
    leftInset: leftMargin
    rightInset: rightMargin
    topInset: topMargin
    bottomInset: bottomMargin
    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: label.implicitHeight + topPadding + bottomPadding

    background: Rectangle {
        radius: Theme.radii.pill
        opacity: root.enabled ? 1 : 0.4
        color: root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.hoverOverlay : "transparent"
        border.width: 1
        border.color: Qt.alpha(root.onPrimary, 0.6)

        FocusRing {
            visible: root.visualFocus
            controlRadius: parent.height / 2
        }
    }

    Text {
        id: label
        objectName: "label"
        x: root.leftPadding + (root.availableWidth - width) / 2
        y: root.topPadding + (root.availableHeight - height) / 2
        width: Math.min(implicitWidth, root.availableWidth)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.title
        font: Theme.textTheme.bodyMedium.withSize(16).font
        color: root.onPrimary
        opacity: root.enabled ? 1 : 0.5
    }
}
