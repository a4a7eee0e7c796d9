import QtQuick
import Orvantis

// A plain transparent app bar, 56 high: the title and trailing actions.
Item {
    id: root

    property string title
    // Shown at the bar's trailing end.
    property alias actions: actionRow.children

    implicitHeight: 56

    Text {
        objectName: "title"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: actionRow.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: root.title
        font: Theme.textTheme.bodyLarge.font
        color: Theme.colorScheme.onSurface
    }

    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
    }
}
