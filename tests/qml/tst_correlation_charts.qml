import QtQuick
import QtTest
import Orvantis

// The grammar preset's lines over rows and its histogram, as the similar-chart results draw them: a
// line per label coloured by type with a rule at today, moves with points and a tooltip, a touched
// group dimming the others, and tapped histogram bars raised with two-line labels.
Item {
    id: scene
    width: 700
    height: 500

    function predictionRows() {
        const rows = []
        for (let day = -60; day <= 0; day += 10)
            rows.push({ dayOffset: day, price: 100 + day / 10, priceText: "", type: "historical", label: "AAPL Price" })
        for (let day = 0; day <= 30; day += 15) {
            rows.push({ dayOffset: day, price: 100 + day / 10, priceText: "", type: "prediction_bullish", label: "Scenario: 3.0% (2 cases)" })
            rows.push({ dayOffset: day, price: 100 - day / 10, priceText: "", type: "prediction_bearish", label: "Scenario: -3.0% (1 cases)" })
        }
        return rows
    }

    function moveRows() {
        return [
            { index: 0, close: 3.456, code: "SPY_2019", ticker: "SPY (2019)", Change: "3.46%" },
            { index: 1, close: -1.2, code: "QQQ_2021", ticker: "QQQ (2021)", Change: "-1.20%" },
        ]
    }

    function alphaOf(colour) {
        return Math.round(colour.a * 255)
    }

    Component {
        id: predictionComponent
        CorrelationPredictionChart { width: 600; rows: scene.predictionRows() }
    }

    Component {
        id: movesComponent
        CorrelationMovesChart { width: 600; rows: scene.moveRows(); colors: [Theme.graphColors[0], Theme.graphColors[1]] }
    }

    Component {
        id: histogramComponent
        CorrelationMovesHistogram {
            width: 600
            chartData: [{ name: "-1%", value: 1 }, { name: "1%", value: 3 }]
            barLabels: ["-1% to 0%\n1 move", "0% to 2%\n3 moves"]
            valueMax: 4
        }
    }

    TestCase {
        name: "CorrelationCharts"
        when: windowShown

        function settle(chart) {
            waitForRendering(chart)
            return chart.plot
        }

        function test_predictionLinesByTypeWithARuleAtToday() {
            const chart = createTemporaryObject(predictionComponent, scene)
            const plot = settle(chart)
            compare(plot.groups, ["AAPL Price", "Scenario: 3.0% (2 cases)", "Scenario: -3.0% (1 cases)"])
            verify(Qt.colorEqual(plot.shapeColor("line", 0), Theme.colorScheme.primary))
            verify(Qt.colorEqual(plot.shapeColor("line", 1), Qt.alpha(Theme.tints.gain, 0.7)))
            verify(Qt.colorEqual(plot.shapeColor("line", 2), Qt.alpha(Theme.tints.loss, 0.7)))
            compare(plot.shapeCount("rule"), 1)
            const days = plot.texts("timeLabel")
            verify(days.indexOf("Today") >= 0, days)
            verify(days.indexOf("-60d") >= 0 || days.indexOf("-40d") >= 0, days)
            for (const label of plot.texts("valueLabel"))
                verify(/^-?\d+$/.test(label), label)
        }

        function test_aTouchedLineDimsTheOthersToFifty() {
            const chart = createTemporaryObject(predictionComponent, scene)
            const plot = settle(chart)
            const at = plot.pointPosition(2, 2)
            mousePress(plot, at.x, at.y)
            mouseRelease(plot, at.x, at.y)
            compare(plot.selectedGroup, "Scenario: -3.0% (1 cases)")
            waitForRendering(chart)
            compare(alphaOf(plot.shapeColor("line", 0)), 50)
            compare(alphaOf(plot.shapeColor("line", 1)), 50)
            compare(alphaOf(plot.shapeColor("line", 2)), Math.round(0.7 * 255))
        }

        function test_movesHaveTheirPointsATooltipAndACrosshair() {
            const chart = createTemporaryObject(movesComponent, scene)
            const plot = settle(chart)
            compare(plot.groups, ["SPY_2019", "QQQ_2021"])
            compare(plot.shapeCount("point"), 2)
            const at = plot.pointPosition(0, 0)
            mouseMove(plot, at.x, at.y)
            compare(plot.tooltipLines, ["SPY (2019)", "3.46%"])
            waitForRendering(chart)
            compare(plot.shapeCount("crosshair"), 1)
            mousePress(plot, at.x, at.y)
            mouseRelease(plot, at.x, at.y)
            waitForRendering(chart)
            compare(alphaOf(plot.shapeColor("line", 1)), 100)
            compare(alphaOf(plot.shapeColor("line", 0)), 255)
            const empty = createTemporaryObject(movesComponent, scene, { rows: [] })
            verify(!empty.visible)
        }

        function test_histogramBarsCarryTwoLineLabelsAndRiseWhenTapped() {
            const chart = createTemporaryObject(histogramComponent, scene)
            const plot = settle(chart)
            compare(plot.texts("barLabel"), ["-1% to 0%\n1 move", "0% to 2%\n3 moves"])
            compare(plot.texts("nameLabel"), ["-1%", "1%"])
            const values = plot.texts("valueLabel")
            compare(values[values.length - 1], "4")
            compare(plot.shapeCount("shadow"), 0)
            // Hovering selects nothing here; a tap does.
            mouseMove(plot, plot.width * 0.75, plot.height - 40)
            compare(plot.selectedIndex, -1)
            mouseClick(plot, plot.width * 0.75, plot.height - 40)
            compare(plot.selectedIndex, 1)
            waitForRendering(chart)
            compare(plot.shapeCount("shadow"), 1)
            compare(plot.tooltipLines.length, 2)
        }
    }
}
