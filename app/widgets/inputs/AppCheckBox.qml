import QtQuick
import QtQuick.Templates as T
import Orvantis

// A check box with its label to the right; Space (or a tap) flips it.
T.CheckBox {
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
        objectName: "box"
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 20
        implicitHeight: 20
        radius: Theme.radii.sm / 2
        color: control.checkState === Qt.Unchecked ? (control.hovered ? Theme.tints.hoverOverlay : "transparent")
                                                     : Theme.colorScheme.primary
        border.width: control.checkState === Qt.Unchecked ? 2 : 0
        border.color: control.down ? Theme.colorScheme.primary : Theme.tints.strongBorder

        IconGlyph {
            anchors.centerIn: parent
            visible: control.checkState === Qt.Checked
            glyph: "\uf00c"
            size: 12
            color: Theme.colorScheme.onPrimary
        }

        Rectangle {
            anchors.centerIn: parent
            visible: control.checkState === Qt.PartiallyChecked
            width: 10
            height: 2
            color: Theme.colorScheme.onPrimary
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
