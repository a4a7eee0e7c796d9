import QtQuick
import Orvantis

// The line chart of back-end 0: the plot, and over it the tooltip of the hovered or touched point
// (its year, compact value and series name), which follows the pointer.
Item {
    id: root

    property var chartData: []
    property var colors: []
    property bool hideArea: false
    property bool showPoints: false
    // Labels: a date pattern ("MMM yy"; empty: the year), fixed decimals (below 0: compact) and a suffix.
    property string dateFormat
    property int valueDecimals: -1
    property string valueSuffix
    property real horizontalStart: 0
    property real horizontalEnd: 1
    property real verticalStart: 0
    property real verticalEnd: 1
    // A second line on a scale of its own, and day labels (see GrammarLineChartItem).
    property string secondaryValueKey
    property color secondaryColor: Theme.colorScheme.secondary
    property bool dateLabels: false
    readonly property GrammarLineChartItem plot: plotItem

    // New ranges after a pinch.
    signal rangeUpdate(real horizontalStart, real horizontalEnd, real verticalStart, real verticalEnd)

    GrammarLineChartItem {
        id: plotItem
        objectName: "plot"
        anchors.fill: parent
        chartData: root.chartData
        colors: root.colors
        hideArea: root.hideArea
        showPoints: root.showPoints
        dateFormat: root.dateFormat
        valueDecimals: root.valueDecimals
        valueSuffix: root.valueSuffix
        horizontalStart: root.horizontalStart
        horizontalEnd: root.horizontalEnd
        verticalStart: root.verticalStart
        verticalEnd: root.verticalEnd
        secondaryValueKey: root.secondaryValueKey
        secondaryColor: root.secondaryColor
        dateLabels: root.dateLabels
        onRangeUpdate: (hs, he, vs, ve) => root.rangeUpdate(hs, he, vs, ve)
    }

    ChartTooltip {
        id: tooltip
        lines: plotItem.tooltipLines
        bounds: root
        visible: plotItem.hasSelection
        Connections {
            target: plotItem
            function onSelectionChanged() {
                tooltip.place(plotItem.pointer.x, plotItem.pointer.y)
            }
        }
    }
}
