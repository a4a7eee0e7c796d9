import QtQuick
import Orvantis

// The app's line chart view. Points of all series come as one list of maps ("date", "value", "name");
// `backend` picks the preset: 0 the grammar chart with its labels row and zoom buttons, 1 the bare
// sparkline, 2 the suite chart, anything else an empty area. The hidden series and the zoom live as
// long as the view; a new list shows every series again.
Item {
    id: root

    property var chartData: []
    property int backend: 0
    // Back-end 0 only: no area under the line, a dot on every point, labels above the chart.
    property bool hideArea: false
    property bool showPoints: false
    property bool labelsOnTop: false
    // Back-end 0 only: the plot's own height when the view is given none (labels and zoom buttons come
    // on top of it).
    property real plotHeight: 400

    readonly property CustomLineGraphCubit cubit: CustomLineGraphCubit {}
    readonly property ZoomStateManager zoom: ZoomStateManager {}
    readonly property int view: ChartBackends.lineView(backend)
    readonly property var visibleColors: cubit.state.visibleColors(Theme.graphColors)

    implicitWidth: 400
    implicitHeight: content.implicitHeight

    onChartDataChanged: cubit.load(chartData)
    Component.onCompleted: cubit.load(chartData)
    Component.onDestruction: cubit.close()

    Loader {
        id: content
        width: root.width
        height: root.height
        active: root.cubit.state.isLoaded && root.view !== ChartBackends.Empty
        sourceComponent: root.view === ChartBackends.Grammar ? grammar : root.view === ChartBackends.Basic ? basic : suite
    }

    Binding { target: content.item; property: "chartData"; value: root.cubit.state.data }
    Binding { target: content.item; property: "colors"; value: root.visibleColors; when: root.view !== ChartBackends.Basic }
    Binding { target: content.item; property: "cubit"; value: root.cubit; when: root.view === ChartBackends.Grammar }
    Binding { target: content.item; property: "zoom"; value: root.zoom; when: root.view === ChartBackends.Grammar }
    Binding { target: content.item; property: "hideArea"; value: root.hideArea; when: root.view === ChartBackends.Grammar }
    Binding { target: content.item; property: "showPoints"; value: root.showPoints; when: root.view === ChartBackends.Grammar }
    Binding { target: content.item; property: "labelsOnTop"; value: root.labelsOnTop; when: root.view === ChartBackends.Grammar }
    Binding { target: content.item; property: "plotHeight"; value: root.plotHeight; when: root.view === ChartBackends.Grammar }

    Component {
        id: grammar
        GrammarLineGraph {
            objectName: "grammarGraph"
        }
    }
    Component {
        id: basic
        BasicLineChart {
            objectName: "basicChart"
        }
    }
    Component {
        id: suite
        SuiteLineChart {
            objectName: "suiteChart"
        }
    }
}
