import QtQuick
import Orvantis

// The app's main call to action: a pill filled with one of the three gradients, its label centred.
// Without a handler for `clicked` a tap does nothing.
ButtonBase {
    id: root

    property string title
    property int gradientType: GradientType.Primary
    // The label's style, used unchanged when given; by default the theme's choice for the fill.
    property textStyle textStyle: Theme.mainButtonLabelStyle(gradientType)
    readonly property list<color> gradientColors: Theme.gradientColors(gradientType)

    // Space outside the pill.
    property real margin: 0
    property real leftMargin: margin
    property real rightMargin: margin
    property real topMargin: margin
    property real bottomMargin: margin

    text: title
    padding: 14
    // The pill keeps the margins free around it.
    leftInset: leftMargin
    rightInset: rightMargin
    topInset: topMargin
    bottomInset: bottomMargin
    implicitWidth: label.implicitWidth + leftPadding + rightPadding + leftMargin + rightMargin
    implicitHeight: label.implicitHeight + topPadding + bottomPadding + topMargin + bottomMargin

    background: Rectangle {
        objectName: "pill"
        radius: Theme.radii.pill
        opacity: root.enabled ? 1 : 0.4
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: Theme.gradientStops[0]; color: root.gradientColors[0] }
            GradientStop { position: Theme.gradientStops[1]; color: root.gradientColors[1] }
            GradientStop { position: Theme.gradientStops[2]; color: root.gradientColors[2] }
        }

        Rectangle {
            objectName: "stateOverlay"
            anchors.fill: parent
            radius: parent.radius
            color: root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.hoverOverlay : "transparent"
            Behavior on color { ColorAnimation { duration: 120 } }
        }

        FocusRing {
            visible: root.visualFocus
            controlRadius: parent.height / 2
        }
    }

    Text {
        id: label
        objectName: "label"
        x: root.leftMargin + root.leftPadding + (root.width - root.leftMargin - root.rightMargin - root.leftPadding - root.rightPadding - width) / 2
        y: root.topMargin + root.topPadding + (root.height - root.topMargin - root.bottomMargin - root.topPadding - root.bottomPadding - height) / 2
        width: Math.min(implicitWidth, root.width - root.leftPadding - root.rightPadding - root.leftMargin - root.rightMargin)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.title
        font: root.textStyle.font
        color: root.textStyle.color
        opacity: root.enabled ? 1 : 0.7
    }
}
