import QtQuick
import Orvantis

// When the trade expires, in words.
// A part the trade cells share; `row` is the cell's row of the trades list model.
Text {
    property var row
    objectName: "expiration"
    text: row?.expiration ?? ""
    font: Theme.textTheme.bodyMedium.withSize(12).font
    color: Theme.tints.mutedText
}
