import QtQuick
import Orvantis

// The bar chart of back-end 0: the plot and the tooltip of the hovered bar (its name and compact
// value), which stays at the bar's end. A histogram writes its own bar labels, fixes the top of the
// value axis and selects a bar by tapping it (see GrammarBarChartItem).
Item {
    id: root

    property var chartData: []
    property int barWidth: 40
    property bool transposed: false
    property var barLabels: []
    property real valueMax: 0
    property bool selectOnTap: false
    // Grouped bars' colours and per-cent texts (see GrammarBarChartItem).
    property var groupColors: []
    property bool percentLabels: false
    // One colour per bar; none: the accent gradient.
    property var barColors: []
    readonly property GrammarBarChartItem plot: plotItem

    GrammarBarChartItem {
        id: plotItem
        objectName: "plot"
        anchors.fill: parent
        chartData: root.chartData
        barWidth: root.barWidth
        transposed: root.transposed
        barLabels: root.barLabels
        valueMax: root.valueMax
        selectOnTap: root.selectOnTap
        groupColors: root.groupColors
        percentLabels: root.percentLabels
        barColors: root.barColors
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
