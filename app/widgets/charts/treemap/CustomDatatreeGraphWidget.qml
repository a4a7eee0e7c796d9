pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// The sector treemap view: breadcrumbs over the tiles (the root crumb shows `title`), groups sized by
// their total and coloured by their average change; a tap on a group shows its companies. Nothing to
// show is an empty box; companies none of which has a positive value read "No data available".
Item {
    id: root

    property var chartData: []
    property string title: ""

    readonly property DatatreeGraphCubit cubit: DatatreeGraphCubit {}
    readonly property bool hasData: cubit.state.isLoaded && cubit.state.data.length > 0
    readonly property bool hasTiles: cubit.state.drawable.length > 0

    implicitWidth: 400
    implicitHeight: 500

    onChartDataChanged: cubit.updateData(chartData)
    Component.onCompleted: cubit.loadData(chartData)
    Component.onDestruction: cubit.close()

    Text {
        objectName: "noData"
        anchors.centerIn: parent
        visible: root.hasData && !root.hasTiles
        text: qsTr("No data available")
        font: Theme.textTheme.bodyMedium.font
        color: Theme.colorScheme.onSurface
    }

    ColumnLayout {
        anchors.fill: parent
        visible: root.hasData && root.hasTiles
        spacing: Theme.spacing.sm

        Row {
            objectName: "breadcrumbs"
            Layout.fillWidth: true

            Repeater {
                model: plot.breadcrumbs

                ButtonBase {
                    id: crumb
                    required property string modelData
                    required property int index
                    readonly property bool current: index === plot.breadcrumbs.length - 1

                    objectName: "crumb_" + index
                    text: modelData
                    leftPadding: 20
                    rightPadding: 4
                    topPadding: 4
                    bottomPadding: 4
                    enabled: !current
                    onClicked: plot.goToLevel(index)

                    background: Rectangle {
                        radius: 4
                        color: crumb.down ? Theme.tints.pressedOverlay
                                          : crumb.hovered ? Theme.tints.hoverOverlay : "transparent"

                        FocusRing {
                            visible: crumb.visualFocus
                            controlRadius: parent.radius
                        }
                    }
                    contentItem: Text {
                        text: crumb.modelData
                        font: Theme.textTheme.bodyMedium.withWeight(crumb.current ? Font.Bold : Font.Normal).font
                        color: Theme.colorScheme.onSurface
                    }
                }
            }
        }

        DatatreeGraphItem {
            id: plot
            objectName: "plot"
            Layout.fillWidth: true
            Layout.fillHeight: true
            companies: root.cubit.state.drawable
            aggregates: root.cubit.state.aggregates
            title: root.title
            focusColor: Theme.tints.focusRing
            Accessible.role: Accessible.Chart
            Accessible.name: plot.group === "" ? root.title : root.title + " / " + plot.group

            ChartTooltip {
                id: tooltip
                lines: plot.tooltipLines
            }
            Connections {
                target: plot
                function onHoverChanged() {
                    tooltip.place(plot.tooltipAnchor.x, plot.tooltipAnchor.y)
                }
            }
        }
    }
}
