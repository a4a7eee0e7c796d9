import QtQuick
import Orvantis

// The ticker, ", " and the underlying's price when known.
// A part the trade cells share; `row` is the cell's row of the trades list model.
Text {
    property var row
    property real fontSize: 14
    objectName: "tickerLine"
    text: row?.tickerLine ?? ""
    font: Theme.textTheme.bodyMedium.withSize(fontSize).font
    color: Theme.tints.mutedText
    elide: Text.ElideRight
}
