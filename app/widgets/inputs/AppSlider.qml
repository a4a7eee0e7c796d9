import QtQuick
import QtQuick.Templates as T
import Orvantis

// A horizontal slider: the track filled in the primary colour up to the handle. The arrow keys move
// it by `stepSize`.
T.Slider {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitHandleWidth + leftPadding + rightPadding, 200)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitHandleHeight + topPadding + bottomPadding)
    padding: Theme.spacing.sm
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.4

    background: Rectangle {
        objectName: "track"
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 200
        implicitHeight: 4
        width: control.availableWidth
        height: implicitHeight
        radius: 2
        color: Theme.tints.strongBorder

        Rectangle {
            objectName: "fill"
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Theme.colorScheme.primary
        }
    }

    handle: Rectangle {
        objectName: "handle"
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 18
        implicitHeight: 18
        radius: 9
        color: control.pressed ? Theme.colorScheme.outline : Theme.colorScheme.onPrimary
        border.width: control.hovered ? 3 : 0
        border.color: Qt.alpha(Theme.colorScheme.primary, 0.5)

        FocusRing {
            visible: control.visualFocus
            controlRadius: parent.radius
        }
    }
}
