import QtQuick
import Orvantis

// Sorted price bars in the candlestick chart with the app's fixed set-up: averages and RSI computed,
// moving-average labels 5, 100 and 1000, 70 pixels of room right of the newest candle, no trend lines
// and no highlighted range.
Item {
    id: root

    property candleList candles

    TrevascaView {
        objectName: "trevascaChart"
        anchors.fill: parent
        candles: CandleChartAdapter.chartSeries(root.candles)
        trendLineMode: false
        maDays: [5, 100, 1000]
        rightPadding: 70
    }
}
