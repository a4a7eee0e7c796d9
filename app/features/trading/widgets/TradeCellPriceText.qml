import QtQuick
import Orvantis

// The price of the trade: "$" and its entry price, red for a short strategy, else green.
// A part the trade cells share; `row` is the cell's row of the trades list model.
Text {
    property var row
    property real fontSize: 17
    objectName: "priceText"
    text: row?.priceText ?? ""
    font: Theme.textTheme.bodyMedium.withSize(fontSize).withWeight(Font.Bold).font
    color: row?.isShort ? Theme.tints.loss : Theme.tints.gain
}
