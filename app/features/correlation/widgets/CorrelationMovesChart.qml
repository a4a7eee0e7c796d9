import QtQuick
import Orvantis

// The predicted moves of matches in target-date order: a line with points per match code, coloured
// with the search's colours; a touched code dims the others. Nothing but the box without rows.
GrammarSeriesChart {
    objectName: "movesChart"
    height: 400
    xField: "index"
    yField: "close"
    groupField: "code"
    lineWidth: 0.5
    showPoints: true
    crosshair: true
    unselectedAlpha: 100
    tooltipFields: ["ticker", "Change"]
    visible: rows.length > 0
}
