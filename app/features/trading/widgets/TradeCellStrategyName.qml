import QtQuick
import Orvantis

// The strategy's name, at most two lines.
// A part the trade cells share; `row` is the cell's row of the trades list model.
Text {
    property var row
    property real fontSize: 16
    objectName: "strategyName"
    text: row?.strategyName ?? ""
    font: Theme.textTheme.bodyMedium.withSize(fontSize).withWeight(Font.DemiBold).font
    color: Theme.colorScheme.onSurface
    maximumLineCount: 2
    wrapMode: Text.Wrap
    elide: Text.ElideRight
}
