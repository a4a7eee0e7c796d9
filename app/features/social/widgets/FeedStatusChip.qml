import QtQuick
import Orvantis

// A trade's status on a light tint of its colour.
Rectangle {
    id: root

    property string status
    property color tint

    implicitWidth: label.implicitWidth + 2 * Theme.spacing.sm
    implicitHeight: label.implicitHeight + Theme.spacing.xs
    radius: Theme.radii.sm
    color: Qt.alpha(root.tint, 0.18)

    Text {
        id: label
        objectName: "tradeStatus"
        anchors.centerIn: parent
        text: root.status
        font: Theme.textTheme.labelSmall.withWeight(600).font
        color: root.tint
    }
}
