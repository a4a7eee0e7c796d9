import QtQuick
import Orvantis

// One row of a strike grid: the call cell, the strike and the put cell, split by thin rules. The header
// row names the columns.
Item {
    id: root

    property bool isHeader: false
    property string callText
    property string callPremium
    property color callColor: Theme.colorScheme.onSurface
    property color callFill: "transparent"
    property string strikeText
    property string putText
    property string putPremium
    property color putColor: Theme.colorScheme.onSurface
    property color putFill: "transparent"

    // Three cells of one width between two rules, placed by hand: a grid makes a row per strike at once.
    readonly property real cellWidth: Math.max(0, (width - 2) / 3)

    implicitHeight: isHeader ? 30 : 44

    component Cell: Rectangle {
        id: cell
        property string main
        property string below
        property color tone
        property bool heading: false

        Column {
            anchors.centerIn: parent
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: cell.main
                font: (cell.heading ? Theme.textTheme.labelSmall : Theme.textTheme.bodyMedium).withWeight(Font.Bold).font
                color: cell.tone
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: text !== ""
                text: cell.below
                font: Theme.textTheme.bodySmall.font
                color: cell.tone
            }
        }
    }

    Cell {
        objectName: "callCell"
        width: root.cellWidth
        height: root.height
        heading: root.isHeader
        main: root.callText
        below: root.callPremium
        tone: root.callColor
        color: root.callFill
    }
    Rectangle { x: root.cellWidth; width: 1; height: root.height; color: Theme.tints.divider }
    Cell {
        objectName: "strikeCell"
        width: root.cellWidth
        height: root.height
        x: root.cellWidth + 1
        heading: root.isHeader
        main: root.strikeText
        tone: Theme.colorScheme.onSurface
        color: "transparent"
    }
    Rectangle { x: 2 * root.cellWidth + 1; width: 1; height: root.height; color: Theme.tints.divider }
    Cell {
        objectName: "putCell"
        width: root.cellWidth
        height: root.height
        x: 2 * root.cellWidth + 2
        heading: root.isHeader
        main: root.putText
        below: root.putPremium
        tone: root.putColor
        color: root.putFill
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        visible: root.isHeader
        color: Theme.tints.divider
    }
}
