import QtQuick
import QtQuick.Templates as T
import Orvantis

// An on/off switch with its label to the right; Space (or a tap) flips it.
T.Switch {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: Theme.spacing.xs
    spacing: Theme.spacing.sm
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.4

    indicator: Rectangle {
        objectName: "track"
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 40
        implicitHeight: 22
        radius: height / 2
        color: control.checked ? Theme.colorScheme.primary : Theme.tints.sunkenFill
        border.width: control.checked ? 0 : 1
        border.color: control.hovered ? Theme.tints.strongBorder : Theme.tints.border
        Behavior on color { ColorAnimation { duration: 120 } }

        Rectangle {
            objectName: "thumb"
            x: control.checked ? parent.width - width - 3 : 3
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            radius: 8
            color: control.down ? Theme.colorScheme.outline : Theme.colorScheme.onPrimary
            Behavior on x { NumberAnimation { duration: 120 } }
        }

        FocusRing {
            visible: control.visualFocus
            controlRadius: parent.radius
        }
    }

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        verticalAlignment: Text.AlignVCenter
        text: control.text
        font: Theme.textTheme.bodyMedium.font
        color: Theme.colorScheme.onSurface
    }
}
