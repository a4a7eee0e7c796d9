import QtQuick
import QtQuick.Layouts
import Orvantis

// Back-end 0 of the line chart view: the labels row (above or below), a gap of 10, the zoom buttons
// and the grammar chart (`plotHeight` high, 400 unless said, when the view is given no height of its
// own; else it takes what the labels and buttons leave), over the view's holder of hidden series and
// its zoom manager.
Item {
    id: root

    property CustomLineGraphCubit cubit
    property ZoomStateManager zoom
    property var chartData: []
    property var colors: []
    property bool hideArea: false
    property bool showPoints: false
    property bool labelsOnTop: false
    property real plotHeight: 400

    implicitWidth: 400
    implicitHeight: labels.implicitHeight + body.implicitHeight

    ChartLabelsRow {
        id: labels
        objectName: "labelsRow"
        width: root.width
        y: root.labelsOnTop ? 0 : body.height
        labels: root.cubit ? root.cubit.state.labels : []
        colors: Theme.graphColors
        hiddenLabels: root.cubit ? root.cubit.state.hiddenLabels : []
        onToggle: name => root.cubit.toggleHide(name)
    }

    ColumnLayout {
        id: body
        width: root.width
        height: Math.max(0, root.height - labels.implicitHeight)
        y: root.labelsOnTop ? labels.implicitHeight : 0
        spacing: 0

        ZoomControls {
            objectName: "zoomControls"
            Layout.fillWidth: true
            Layout.topMargin: 10
            onZoomIn: root.zoom.zoomIn()
            onZoomOut: root.zoom.zoomOut()
        }
        GrammarLineChart {
            objectName: "grammarChart"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: root.plotHeight
            chartData: root.chartData
            colors: root.colors
            hideArea: root.hideArea
            showPoints: root.showPoints
            horizontalStart: root.zoom ? root.zoom.horizontalStart : 0
            horizontalEnd: root.zoom ? root.zoom.horizontalEnd : 1
            verticalStart: root.zoom ? root.zoom.verticalStart : 0
            verticalEnd: root.zoom ? root.zoom.verticalEnd : 1
            onRangeUpdate: (hs, he, vs, ve) => root.zoom.updateRanges(hs, he, vs, ve)
        }
    }
}
