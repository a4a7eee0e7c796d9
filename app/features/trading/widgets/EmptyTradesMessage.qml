import QtQuick
import Orvantis

// The text of an empty trades list.
Item {
    implicitWidth: message.implicitWidth
    implicitHeight: message.implicitHeight + 2 * Theme.spacing.xxl

    Text {
        id: message
        objectName: "noTrades"
        anchors.centerIn: parent
        text: "No trades found"
        font: Theme.textTheme.bodyLarge.font
        color: Theme.tints.mutedText
    }
}
