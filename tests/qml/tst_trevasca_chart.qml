import QtQuick
import QtTest
import Orvantis

// The candlestick chart as a user meets it: the candle wrapper scrolls under a drag, a tap shows the
// cross line and the info window, and a highlighted range is drawn between its two candles.
Item {
    id: scene
    width: 800
    height: 500

    // Daily bars in the server's form, the first on 2 January 2024 at 14:30 UTC.
    function candles(count) {
        const list = []
        for (let i = 0; i < count; ++i) {
            const close = 100 + (i % 7) * 0.5 + i * 0.1
            list.push({
                "id": "spy-" + i,
                "ticker": "SPY",
                "date": new Date(Date.UTC(2024, 0, 2 + i, 14, 30)).toISOString(),
                "open": close - 0.3,
                "high": close + 1,
                "low": close - 1,
                "close": close,
                "volume": 1000 + i
            })
        }
        return list
    }

    Component {
        id: wrapper
        CustomCandlesGraphWidget {
            width: 600
            height: 400
        }
    }

    Component {
        id: view
        TrevascaView {
            width: 600
            height: 400
        }
    }

    TestCase {
        name: "TrevascaChart"
        when: windowShown

        function chartOf(widget) {
            const chart = findChild(widget, "trevascaChart")
            verify(chart)
            waitForRendering(chart)
            return chart
        }

        function test_aDragScrollsTowardsOlderCandles() {
            const chart = chartOf(createTemporaryObject(wrapper, scene, { candles: scene.candles(170) }))
            compare(chart.candles.count, 170)
            compare(chart.scrollX, 0)
            verify(chart.maxScrollX > 0)
            mousePress(chart, 300, 100)
            for (let x = 310; x <= 400; x += 10)
                mouseMove(chart, x, 100, 10, Qt.LeftButton)
            compare(chart.scrollX, 100)
            verify(chart.isDrag)
            mouseRelease(chart, 400, 100, Qt.LeftButton, Qt.NoModifier, 10)
            tryCompare(chart, "isDrag", false)
            verify(chart.scrollX >= 100 && chart.scrollX <= chart.maxScrollX)
        }

        function test_aTapShowsTheCrossLineAndTheInfoWindow() {
            const chart = chartOf(createTemporaryObject(wrapper, scene, { candles: scene.candles(170) }))
            const info = findChild(chart, "infoWindow")
            verify(!info.visible)
            mouseClick(chart, 450, 100)
            tryVerify(() => chart.crossLineVisible)
            verify(info.visible)
            // The candle stands in the right half: the window sits at the left.
            compare(info.x, 4)
            compare(info.width, chart.width / 3)
            compare(findChild(findChild(info, "infoRow0"), "title").text, "Date")
            compare(findChild(findChild(info, "infoRow5"), "title").text, "Change")
            verify(/^[+-]?\d+\.\d\d$/.test(findChild(findChild(info, "infoRow5"), "value").text))

            // A tap in the left half moves it to the right; Escape drops the selection.
            mouseClick(chart, 100, 100)
            tryCompare(info, "x", chart.width - info.width - 4)
            verify(chart.activeFocus)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !chart.crossLineVisible)
            verify(!info.visible)
        }

        function test_theHighlightedBandLiesBetweenItsCandles() {
            const list = scene.candles(170)
            const chart = createTemporaryObject(view, scene, {
                candles: CandleChartAdapter.chartSeries(list),
                highlightFrom: Date.parse(list[150].date),
                highlightUntil: Date.parse(list[160].date)
            })
            waitForRendering(chart)
            const band = chart.highlightBand()
            compare(band.length, 2)
            fuzzyCompare(band[0], chart.candleX(150), 1e-9)
            fuzzyCompare(band[1], chart.candleX(160), 1e-9)

            // Drawn purple over the background above the candles, and only there, once the picture
            // painted on the thread pool has come.
            tryVerify(() => {
                const image = grabImage(chart)
                const inside = image.pixel(Math.round((band[0] + band[1]) / 2), 2)
                const outside = image.pixel(Math.round(chart.candleX(140)), 2)
                return inside.r > outside.r + 0.05 && inside.b > outside.b + 0.05
            }, 5000, "the band is drawn purple above the candles")
        }

        function test_keysScrollAndZoom() {
            const chart = createTemporaryObject(view, scene, {
                candles: CandleChartAdapter.chartSeries(scene.candles(170))
            })
            waitForRendering(chart)
            chart.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Left)
            compare(chart.scrollX, 55)
            keyClick(Qt.Key_Home)
            compare(chart.scrollX, chart.maxScrollX)
            keyClick(Qt.Key_End)
            compare(chart.scrollX, 0)
            keyClick(Qt.Key_Plus)
            compare(chart.scaleX, 1.25)
        }
    }
}
