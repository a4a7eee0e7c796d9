import QtQuick
import Orvantis

// The legs as short codes (in a column, or one row), or "No strikes" for a trade without legs.
// A part the trade cells share; `row` is the cell's row of the trades list model.
Item {
    id: strikes
    property var row
    property bool inRow: false
    implicitWidth: row.legCount > 0 ? legs.implicitWidth : none.implicitWidth
    implicitHeight: row.legCount > 0 ? legs.implicitHeight : none.implicitHeight
    Text {
        id: none
        objectName: "noStrikes"
        visible: strikes.row.legCount === 0
        text: "No strikes"
        font: Theme.textTheme.bodyMedium.withSize(14).font
        color: Theme.tints.mutedText
    }
    TradeStrikesWidget {
        id: legs
        width: parent.width
        visible: strikes.row.legCount > 0
        trade: strikes.row.trade
        minimal: true
        minimalInRow: strikes.inRow
        fontSize: 14
    }
}
