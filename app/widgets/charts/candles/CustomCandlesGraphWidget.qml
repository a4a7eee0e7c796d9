import QtQuick
import Orvantis

// The app's candle chart: price bars (a CandleList, or the server's candle maps) as a candlestick
// chart, oldest first. The holder lives as long as the view; a list with other candles (another ticker,
// count or date span) shows them, the same candles in a new list change nothing.
Item {
    id: root

    property var candles: []

    readonly property CandlesGraphCubit cubit: CandlesGraphCubit {}

    implicitWidth: 400
    implicitHeight: 200

    onCandlesChanged: cubit.show(candles)
    Component.onCompleted: cubit.show(candles)
    Component.onDestruction: cubit.close()

    Loader {
        id: content
        anchors.fill: parent
        active: root.cubit.state.isLoaded
        sourceComponent: chart
    }

    Binding { target: content.item; property: "candles"; value: root.cubit.state.candles }

    Component {
        id: chart
        TrevascaCandlesView {
            objectName: "candlesView"
        }
    }
}
