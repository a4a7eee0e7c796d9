import QtQuick
import Orvantis

// The points above the word "points".
// A part the trade cells share; `row` is the cell's row of the trades list model.
Column {
    id: pointsColumn
    property var row
    TradeCellPointsText {
        anchors.horizontalCenter: parent.horizontalCenter
        row: pointsColumn.row
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "points"
        font: Theme.textTheme.bodyMedium.withSize(12).font
        color: Theme.tints.mutedText
    }
}
