import QtQuick
import Orvantis

// The bad-trade badge: "💩" on a small rounded brown tag. The cells show it for a trade that is not a
// best trade.
Rectangle {
    // Set by the cells; the badge looks the same either way.
    property bool isShitty: true

    objectName: "shittyTradeBadge"
    implicitWidth: 30
    implicitHeight: badge.implicitHeight + 4
    radius: Theme.radii.sm / 2
    color: Qt.alpha(Theme.tints.badgeFill, 0.5)

    Text {
        id: badge
        anchors.centerIn: parent
        text: "💩"
        font: Theme.textTheme.bodySmall.font
    }
}
