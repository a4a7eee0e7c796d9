import QtQuick
import Orvantis

// The bar chart of back-end 0: the plot and the tooltip of the hovered bar (its name and compact
// value), which stays at the bar's end.
Item {
    id: root

    property var chartData: []
    property int barWidth: 40
    property bool transposed: false
    readonly property GrammarBarChartItem plot: plotItem

    GrammarBarChartItem {
        id: plotItem
        objectName: "plot"
        anchors.fill: parent
        chartData: root.chartData
        barWidth: root.barWidth
        transposed: root.transposed
        labelColor: Theme.colorScheme.onSurface
    }

    ChartTooltip {
        id: tooltip
        lines: plotItem.tooltipLines
        bounds: root
        Connections {
            target: plotItem
            function onSelectionChanged() {
                tooltip.place(plotItem.tooltipAnchor.x, plotItem.tooltipAnchor.y)
            }
        }
    }
}
