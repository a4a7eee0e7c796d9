pragma ComponentBehavior: Bound
import QtQuick
import Orvantis

// The touch pie of back-end 1: an 18 gap, the pie in a box 300 high and a legend of "name (amount)".
// The slice under the pointer (or picked with the arrow keys) grows; leaving the pie, or Escape,
// clears it.
Item {
    id: root

    property var chartData: []
    // Written after every amount ("%" for shares in per cent).
    property string valueSuffix
    readonly property PieChartCubit cubit: PieChartCubit {}
    readonly property BasicPieChartItem plot: plotItem

    implicitWidth: 300
    implicitHeight: root.cubit.state.isLoaded ? body.implicitHeight : 0

    onChartDataChanged: cubit.updateData(chartData)
    Component.onCompleted: cubit.loadData(chartData)
    Component.onDestruction: cubit.close()

    Column {
        id: body
        width: parent.width
        visible: root.cubit.state.isLoaded
        topPadding: 18

        BasicPieChartItem {
            id: plotItem
            objectName: "plot"
            width: parent.width
            height: 300
            chartData: root.cubit.state.data
            valueSuffix: root.valueSuffix
            touchedIndex: root.cubit.state.touchedIndex
            colors: Theme.graphColors
            titleColor: Theme.colorScheme.onSurface
            activeFocusOnTab: true
            Accessible.role: Accessible.Chart
            Accessible.name: qsTr("Pie chart")

            onTouched: index => root.cubit.updateTouchedIndex(index)
            onTouchCleared: root.cubit.clearTouchedIndex()

            Keys.onRightPressed: root.cubit.updateTouchedIndex((root.cubit.state.touchedIndex + 1) % Math.max(1, root.cubit.state.data.length))
            Keys.onLeftPressed: root.cubit.updateTouchedIndex(root.cubit.state.touchedIndex <= 0 ? root.cubit.state.data.length - 1 : root.cubit.state.touchedIndex - 1)
            Keys.onEscapePressed: root.cubit.clearTouchedIndex()

            FocusRing {
                visible: plotItem.activeFocus
                controlRadius: 8
            }
        }

        Column {
            objectName: "legend"
            spacing: 4

            Repeater {
                model: plotItem.legendEntries

                Row {
                    id: entry
                    required property var modelData
                    required property int index

                    objectName: "legendEntry_" + index
                    spacing: 4

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        color: entry.modelData.color
                    }
                    Text {
                        text: entry.modelData.name + " (" + entry.modelData.value + ")"
                        font: Theme.textTheme.bodyMedium.withSize(16).withWeight(Font.Bold).font
                        color: Theme.colorScheme.onSurface
                    }
                }
            }
        }
    }
}
