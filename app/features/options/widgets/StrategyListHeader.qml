import QtQuick
import Orvantis

// The text of an empty strategies list, centred with some space above and below.
Item {
    // As part of a scrolling list (the list's own width) or as a plain box.
    property bool isSliver: true

    implicitWidth: emptyText.implicitWidth
    implicitHeight: emptyText.implicitHeight + 2 * Theme.spacing.xxl

    Text {
        id: emptyText
        objectName: "noStrategies"
        anchors.centerIn: parent
        text: "No strategies found"
        font: Theme.textTheme.bodyLarge.font
        color: Theme.tints.mutedText
    }
}
