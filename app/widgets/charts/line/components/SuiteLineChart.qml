pragma ComponentBehavior: Bound
import QtQuick
import Orvantis

// The line chart of back-end 2: the plot with its own zoom and pan, a legend whose entries hide and
// show series, and the trackball's tips (one per series) after a tap. The lines come in from the left
// over 1500 ms when the chart is first shown.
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

            NumberAnimation on reveal {
                from: 0
                to: 1
                duration: 1500
            }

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

            Row {
                id: legendRow
                spacing: 12

                Repeater {
                    model: plotItem.legendEntries

                    ButtonBase {
                        id: legendEntry
                        required property var modelData
                        required property int index

                        objectName: "legend_" + index
                        text: modelData.name
                        padding: 4
                        Accessible.role: Accessible.CheckBox
                        Accessible.checkable: true
                        Accessible.checked: modelData.shown
                        onClicked: plotItem.toggleSeries(index)

                        background: Rectangle {
                            radius: 4
                            color: legendEntry.down ? Theme.tints.pressedOverlay
                                                    : legendEntry.hovered ? Theme.tints.hoverOverlay : "transparent"

                            FocusRing {
                                visible: legendEntry.visualFocus
                                controlRadius: parent.radius
                            }
                        }

                        contentItem: Row {
                            spacing: 5
                            opacity: legendEntry.modelData.shown ? 1 : 0.4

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
}
