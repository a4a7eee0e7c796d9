import QtQuick
import Orvantis

// The bar chart of back-end 1: coloured rods with value and name titles, and the hovered rod's name
// and value in a box above it. New values move the rods to their new lengths in 150 ms.
Item {
    id: root

    property var chartData: []
    readonly property BasicBarChartItem plot: plotItem

    BasicBarChartItem {
        id: plotItem
        objectName: "plot"
        anchors.fill: parent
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

    Rectangle {
        id: tooltip
        objectName: "tooltip"
        visible: plotItem.hoveredIndex >= 0
        width: Math.min(120, content.implicitWidth + 32)
        height: content.implicitHeight + 16
        x: Math.max(0, Math.min(plotItem.tooltipAnchor.x - width / 2, root.width - width))
        y: Math.max(0, plotItem.tooltipAnchor.y - height - 16)
        radius: 4
        color: Theme.tints.raisedSurface

        Column {
            id: content
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 120 - 32)

            Text {
                objectName: "tooltipTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: plotItem.tooltipTitle
                font: Theme.textTheme.bodySmall.withWeight(Font.Bold).font
                color: plotItem.tooltipTitleColor
            }
            Text {
                objectName: "tooltipValue"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: plotItem.tooltipValue
                font: Theme.textTheme.bodySmall.withSize(16).withWeight(Font.Medium).font
                color: plotItem.tooltipValueColor
            }
        }
    }
}
