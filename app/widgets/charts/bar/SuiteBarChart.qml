import QtQuick
import Orvantis

// The bar chart of back-end 2: horizontal purple bars that grow in over 1500 ms when first shown; a tap
// puts the trackball's "name : value" on a bar.
Item {
    id: root

    property var chartData: []
    readonly property SuiteBarChartItem plot: plotItem

    SuiteBarChartItem {
        id: plotItem
        objectName: "plot"
        anchors.fill: parent
        chartData: root.chartData
        labelColor: Theme.colorScheme.onSurface

        NumberAnimation on reveal {
            from: 0
            to: 1
            duration: 1500
        }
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
