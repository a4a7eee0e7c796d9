import QtQuick
import Orvantis

// The plain pie of back-end 0: slices labelled with their name and amount.
Item {
    id: root

    property var chartData: []
    readonly property GrammarPieChartItem plot: plotItem

    implicitWidth: 300
    implicitHeight: 300

    GrammarPieChartItem {
        id: plotItem
        objectName: "plot"
        anchors.fill: parent
        chartData: root.chartData
        colors: Theme.graphColors
    }
}
