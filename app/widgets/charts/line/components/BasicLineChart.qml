import QtQuick
import Orvantis

// The bare line of back-end 1 (the home tiles' 60 by 25 price line); nothing for no points. New points
// move the line to its new place in 150 ms.
Item {
    id: root

    property var chartData: []
    readonly property BasicLineChartItem plot: plotItem

    implicitWidth: 60
    implicitHeight: 25

    BasicLineChartItem {
        id: plotItem
        objectName: "plot"
        anchors.fill: parent
        visible: root.chartData.length > 0
        chartData: root.chartData
        onChangeBegan: changeAnimation.restart()

        NumberAnimation {
            id: changeAnimation
            target: plotItem
            property: "change"
            from: 0
            to: 1
            duration: 150
            easing.type: Easing.Linear
        }
    }

    ChartTooltip {
        id: tooltip
        lines: plotItem.hoveredText.length > 0 ? [plotItem.hoveredText] : []
        bounds: root
        z: 1
        Connections {
            target: plotItem
            function onHoverChanged() {
                tooltip.place(plotItem.hoveredPosition.x, plotItem.hoveredPosition.y)
            }
        }
    }
}
