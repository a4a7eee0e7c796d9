import QtQuick
import Orvantis

// The plain pie of back-end 0: slices labelled with their name and amount.
Item {
    id: root

    property var chartData: []
    // Written after every amount ("%" for shares in per cent).
    property string valueSuffix
    readonly property GrammarPieChartItem plot: plotItem

    implicitWidth: 300
    implicitHeight: 300

    GrammarPieChartItem {
        id: plotItem
        objectName: "plot"
        anchors.fill: parent
        chartData: root.chartData
        valueSuffix: root.valueSuffix
        colors: Theme.graphColors
    }
}
