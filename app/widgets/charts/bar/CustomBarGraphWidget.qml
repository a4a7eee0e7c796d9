import QtQuick
import Orvantis

// The app's bar chart view: one bar per map ("name", "value"). `backend` picks the preset: 1 the basic
// chart, 2 the suite chart, anything else the grammar chart. Grammar bars lie horizontally as
// `transposed` says, or, when it is not given, while the window is narrower than 1024.
Item {
    id: root

    property var chartData: []
    property int backend: 0
    property int barWidth: 40
    // true, false, or undefined (decided by the window's width).
    property var transposed: undefined

    readonly property int view: ChartBackends.barView(backend)
    readonly property bool isTransposed: ChartBackends.barsTransposed(transposed, Window.width)

    implicitWidth: 400
    implicitHeight: 300

    Loader {
        id: content
        anchors.fill: parent
        sourceComponent: root.view === ChartBackends.Basic ? basic : root.view === ChartBackends.Suite ? suite : grammar
    }

    Binding { target: content.item; property: "chartData"; value: root.chartData }
    Binding { target: content.item; property: "barWidth"; value: root.barWidth; when: root.view === ChartBackends.Grammar }
    Binding { target: content.item; property: "transposed"; value: root.isTransposed; when: root.view === ChartBackends.Grammar }

    Component {
        id: grammar
        GrammarBarChart {
            objectName: "grammarChart"
        }
    }
    Component {
        id: basic
        BasicBarChartWidget {
            objectName: "basicChart"
        }
    }
    Component {
        id: suite
        SuiteBarChart {
            objectName: "suiteChart"
        }
    }
}
