import QtQuick
import Orvantis

// The trade's points: its rating with two decimals.
// A part the trade cells share; `row` is the cell's row of the trades list model.
Text {
    property var row
    objectName: "pointsText"
    text: row?.pointsText ?? ""
    font: Theme.textTheme.bodyMedium.withSize(12).font
    color: Theme.colorScheme.onSurface
}
