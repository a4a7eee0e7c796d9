import QtQuick
import Orvantis

// The price above "credit" (short strategy) or "debit".
// A part the trade cells share; `row` is the cell's row of the trades list model.
Column {
    id: priceColumn
    property var row
    TradeCellPriceText {
        anchors.right: parent.right
        row: priceColumn.row
    }
    Text {
        anchors.right: parent.right
        text: priceColumn.row?.priceWord ?? ""
        font: Theme.textTheme.bodyMedium.withSize(13).font
        color: priceColumn.row?.isShort ? Theme.tints.loss : Theme.tints.gain
    }
}
