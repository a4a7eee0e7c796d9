import QtQuick
import Orvantis

// The legs as short codes (in a column, or in one row that wraps within the cell's width), or
// "No strikes" for a trade without legs.
// A part the trade cells share; `row` is the cell's row of the trades list model.
Item {
    id: strikes
    property var row
    property bool inRow: false
    readonly property bool hasLegs: (row?.legCount ?? 0) > 0
    implicitWidth: hasLegs ? legs.implicitWidth : none.implicitWidth
    implicitHeight: hasLegs ? legs.implicitHeight : none.implicitHeight
    Text {
        id: none
        objectName: "noStrikes"
        visible: !strikes.hasLegs
        text: "No strikes"
        font: Theme.textTheme.bodyMedium.withSize(14).font
        color: Theme.tints.mutedText
    }
    TradeStrikesWidget {
        id: legs
        width: parent.width
        visible: strikes.hasLegs
        trade: strikes.row?.trade
        minimal: true
        minimalInRow: strikes.inRow
        // A row given a width wraps within it.
        wrapWidth: strikes.inRow ? strikes.width : 0
        fontSize: 14
    }
}
