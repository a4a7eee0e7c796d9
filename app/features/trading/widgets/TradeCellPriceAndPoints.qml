import QtQuick
import Orvantis

// The price column, then the points column.
// A part the trade cells share; `row` is the cell's row of the trades list model.
Row {
    id: priceAndPoints
    property var row
    spacing: 6
    TradeCellPriceColumn { row: priceAndPoints.row }
    TradeCellPointsColumn { row: priceAndPoints.row }
}
