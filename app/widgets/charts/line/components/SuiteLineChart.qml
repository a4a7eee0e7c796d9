import QtQuick
import Orvantis

// The line chart of back-end 2: the plot with its own zoom and pan, a legend whose entries hide and
// show series, and the trackball's tips (one per series) after a tap.
Item {
    id: root

    property var chartData: []
    property var colors: []
    readonly property SuiteLineChartItem plot: plotItem

    implicitWidth: 400
    implicitHeight: 300

    Column {
        anchors.fill: parent

        SuiteLineChartItem {
            id: plotItem
            objectName: "plot"
            width: parent.width
            height: parent.height - legend.height
            chartData: root.chartData
            colors: root.colors

            Repeater {
                model: plotItem.trackballTips
                ChartTooltip {
                    required property var modelData
                    lines: [modelData.text]
                    Component.onCompleted: place(modelData.x, modelData.y)
                }
            }
        }

        Flickable {
            id: legend
            objectName: "legend"
            width: Math.min(parent.width, legendRow.implicitWidth)
            height: legendRow.implicitHeight
            anchors.horizontalCenter: parent.horizontalCenter
            contentWidth: legendRow.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            // Entries are named "legend_" and their index.
            MouseArea {
                width: legendRow.width
                height: legendRow.height
                cursorShape: Qt.PointingHandCursor
                onClicked: mouse => {
                    const entry = legendRow.childAt(mouse.x, mouse.y)
                    if (entry && entry.objectName.startsWith("legend_"))
                        plotItem.toggleSeries(parseInt(entry.objectName.substring(7)))
                }
            }

            Row {
                id: legendRow
                spacing: 12

                Repeater {
                    model: plotItem.legendEntries
                    Row {
                        id: legendEntry
                        required property var modelData
                        required property int index
                        objectName: "legend_" + index
                        spacing: 5
                        height: 24
                        opacity: modelData.shown ? 1 : 0.4
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: modelData.name
                        Accessible.checked: modelData.shown

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 3
                            color: legendEntry.modelData.color
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: legendEntry.modelData.name
                            font: Theme.textTheme.bodySmall.withSize(12).font
                            color: Theme.colorScheme.onSurface
                        }
                    }
                }
            }
        }
    }
}
