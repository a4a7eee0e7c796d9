pragma ComponentBehavior: Bound
import QtQuick
import Orvantis

// The ring of back-end 2 in a box 200 high, and under it the legend card: one line per item with its
// colour, its name and, in the accent's text colour, its amount.
Item {
    id: root

    property var chartData: []
    // Written after every amount ("%" for shares in per cent).
    property string valueSuffix
    readonly property SuitePieChartItem plot: plotItem

    implicitWidth: 300
    implicitHeight: body.implicitHeight

    Column {
        id: body
        width: parent.width

        SuitePieChartItem {
            id: plotItem
            objectName: "plot"
            width: parent.width
            height: 200
            chartData: root.chartData
            valueSuffix: root.valueSuffix
            colors: Theme.graphColors

            NumberAnimation on reveal {
                from: 0
                to: 1
                duration: 1500
            }
        }

        Rectangle {
            objectName: "legendCard"
            width: parent.width
            implicitHeight: entries.implicitHeight + 40
            radius: 15
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.colorScheme.onPrimary, 0.05) }
                GradientStop { position: 1; color: Qt.alpha(Theme.colorScheme.onSurface, 0.1) }
            }

            Column {
                id: entries
                x: 10
                y: 20
                width: parent.width - 20
                spacing: 4

                Repeater {
                    model: plotItem.legendEntries

                    Row {
                        id: entry
                        required property var modelData
                        required property int index
                        // The entry as it reads: "name (amount)".
                        readonly property string label: nameText.text + valueText.text

                        objectName: "legendEntry_" + index
                        width: entries.width
                        spacing: 4

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 10
                            height: 10
                            color: entry.modelData.color
                        }
                        Row {
                            anchors.verticalCenter: parent.verticalCenter

                            Text {
                                id: nameText
                                text: entry.modelData.name
                                font: Theme.textTheme.bodySmall.withSize(12).font
                                color: Theme.colorScheme.onSurface
                            }
                            Text {
                                id: valueText
                                text: " (" + entry.modelData.value + ")"
                                font: Theme.textTheme.bodySmall.withSize(12).font
                                color: Theme.colorScheme.onPrimary
                            }
                        }
                    }
                }
            }
        }
    }
}
