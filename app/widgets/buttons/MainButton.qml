import QtQuick
import Orvantis

// The app's main call to action: a pill filled with one of the three gradients, its label centred.
// Without a handler for `tapped` a tap does nothing.
Item {
    id: root
    signal tapped

    property string title
    property int gradientType: GradientType.Primary
    // The label's style, used unchanged; without one the theme's choice for the fill applies.
    property var textStyle
    readonly property var labelStyle: textStyle ? textStyle : Theme.mainButtonLabelStyle(gradientType)
    readonly property var gradientColors: Theme.gradientColors(gradientType)

    // Space outside the pill.
    property real margin: 0
    property real leftMargin: margin
    property real rightMargin: margin
    property real topMargin: margin
    property real bottomMargin: margin
    // Space between the pill's edge and its label.
    property real padding: 14
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding

    implicitWidth: label.implicitWidth + leftPadding + rightPadding + leftMargin + rightMargin
    implicitHeight: label.implicitHeight + topPadding + bottomPadding + topMargin + bottomMargin

    Rectangle {
        id: pill
        objectName: "pill"
        anchors.fill: parent
        anchors.leftMargin: root.leftMargin
        anchors.rightMargin: root.rightMargin
        anchors.topMargin: root.topMargin
        anchors.bottomMargin: root.bottomMargin
        radius: 50
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: Theme.gradientStops[0]; color: root.gradientColors[0] }
            GradientStop { position: Theme.gradientStops[1]; color: root.gradientColors[1] }
            GradientStop { position: Theme.gradientStops[2]; color: root.gradientColors[2] }
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "white"
            opacity: mouse.pressed ? 0.18 : mouse.containsMouse ? 0.08 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }

        Text {
            id: label
            objectName: "label"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - root.leftPadding - root.rightPadding)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.title
            font: root.labelStyle.font
            color: root.labelStyle.color
        }

        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
                onClicked: root.tapped()
        }
    }
}
