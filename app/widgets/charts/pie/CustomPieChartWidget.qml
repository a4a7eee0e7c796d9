import QtQuick
import Orvantis

// The app's pie chart view: one slice per map ("name", "value"), with a legend naming each slice and
// its amount. `backend` picks the preset: 1 the touch pie, 2 the ring with its legend card, anything
// else the plain pie. Each build writes the items to the console.
Item {
    id: root

    property var chartData: []
    property int backend: 2
    // Written after every amount the chart shows ("%" for shares given in per cent).
    property string valueSuffix

    readonly property int view: ChartBackends.pieView(backend)

    implicitWidth: 400
    implicitHeight: content.implicitHeight

    // Set once complete, so that the first data is written once.
    property bool built: false

    onChartDataChanged: {
        if (built)
            PieChartConsole.logBuild(chartData)
    }
    Component.onCompleted: {
        PieChartConsole.logBuild(chartData)
        built = true
    }

    Loader {
        id: content
        width: root.width
        height: root.height
        sourceComponent: root.view === ChartBackends.Basic ? basic : root.view === ChartBackends.Suite ? suite : grammar
    }

    Binding { target: content.item; property: "chartData"; value: root.chartData }
    Binding { target: content.item; property: "valueSuffix"; value: root.valueSuffix }

    Component {
        id: grammar
        GrammarPieChart {
            objectName: "grammarChart"
        }
    }
    Component {
        id: basic
        BasicPieChartWidget {
            objectName: "basicChart"
        }
    }
    Component {
        id: suite
        SuitePieChart {
            objectName: "suiteChart"
        }
    }
}
