import QtQuick
import Orvantis

// Lines over rows of named values (the grammar preset, see GrammarSeriesChartItem): the plot, and the
// tooltip of the row nearest the pointer at the plot's top left.
Item {
    id: root

    property var rows: []
    property string xField: "x"
    property string yField: "y"
    property string groupField
    property string styleField
    property var styles: ({})
    property var colors: []
    property color fallbackColor: Theme.tints.mutedText
    property real lineWidth: 1
    property bool showPoints: false
    property int xLabels: GrammarSeriesChartItem.Plain
    property int yDecimals: -1
    property real ruleAt: NaN
    property int unselectedAlpha: 100
    property bool crosshair: false
    property var tooltipFields: []
    readonly property GrammarSeriesChartItem plot: plotItem

    GrammarSeriesChartItem {
        id: plotItem
        objectName: "plot"
        anchors.fill: parent
        rows: root.rows
        xField: root.xField
        yField: root.yField
        groupField: root.groupField
        styleField: root.styleField
        styles: root.styles
        colors: root.colors
        fallbackColor: root.fallbackColor
        lineWidth: root.lineWidth
        showPoints: root.showPoints
        xLabels: root.xLabels
        yDecimals: root.yDecimals
        ruleAt: root.ruleAt
        unselectedAlpha: root.unselectedAlpha
        crosshair: root.crosshair
        tooltipFields: root.tooltipFields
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
