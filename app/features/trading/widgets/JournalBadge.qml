import QtQuick
import Orvantis

// A small rounded label of the trades log in its tone, on the tone at `fill` opacity.
Rectangle {
    property alias text: badgeText.text
    property color tone
    property real fill: 0.2

    implicitWidth: badgeText.implicitWidth + 2 * Theme.spacing.sm
    implicitHeight: badgeText.implicitHeight + Theme.spacing.xs
    radius: Theme.radii.sm / 2
    color: Qt.alpha(tone, fill)

    Text {
        id: badgeText
        anchors.centerIn: parent
        font: Theme.textTheme.labelSmall.withWeight(Font.Bold).withSize(12).font
        color: parent.tone
    }
}
