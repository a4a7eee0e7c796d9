import QtQuick
import QtTest
import Orvantis

// The bar chart view: bars lie horizontally below a window of 1024 unless told, compact bar labels,
// the hovered bar's tooltip, the back-end selector, and the basic and suite bars' animations.
Item {
    id: scene
    width: 1100
    height: 600

    readonly property var peers: [
        { "name": "AAPL", "value": 1500 },
        { "name": "MSFT", "value": 2300000 },
        { "name": "Sector", "value": 900 },
    ]

    // A list from C++ as a plain array.
    function plain(list) {
        const result = []
        for (let i = 0; i < list.length; ++i)
            result.push(list[i])
        return result
    }

    Component {
        id: grammarBars
        GrammarBarChart {
            width: 700
            height: 300
            chartData: [{ "name": "2024-01", "value": 200 }, { "name": "2024-02", "value": -200 },
                        { "name": "2024-03", "value": 50 }]
        }
    }

    Component {
        id: chart
        CustomBarGraphWidget {
            width: 700
            height: 400
            chartData: scene.peers
        }
    }

    Component {
        id: basicBarsItem
        BasicBarChartItem {
            width: 300
            height: 300
        }
    }

    TestCase {
        name: "BarChart"
        when: windowShown

        function cleanup() {
            scene.Window.window.width = 1100
        }

        function test_barsFlipAtAWindowOf1024_data() {
            return [
                { tag: "1023 wide", windowWidth: 1023, transposed: undefined, horizontal: true },
                { tag: "1024 wide", windowWidth: 1024, transposed: undefined, horizontal: false },
                { tag: "told upright at 800", windowWidth: 800, transposed: false, horizontal: false },
            ]
        }

        function test_barsFlipAtAWindowOf1024(data) {
            const widget = createTemporaryObject(chart, scene, { transposed: data.transposed })
            scene.Window.window.width = data.windowWidth
            const plot = findChild(widget, "plot")
            tryCompare(plot, "transposed", data.horizontal)
            plot.ensurePolished()
            // Upright bars are taller than wide; horizontal bars wider than tall (all three here are).
            compare(plot.shapeCount("bar"), 3)
        }

        function test_barsResizeAcrossTheThreshold() {
            const widget = createTemporaryObject(chart, scene)
            const plot = findChild(widget, "plot")
            scene.Window.window.width = 1200
            tryCompare(plot, "transposed", false)
            scene.Window.window.width = 1000
            tryCompare(plot, "transposed", true)
        }

        function test_valuesAreLabelledCompactly() {
            const widget = createTemporaryObject(chart, scene)
            const plot = findChild(widget, "plot")
            plot.ensurePolished()
            compare(scene.plain(plot.texts("barLabel")), ["1.5K", "2.3M", "900"])
            compare(scene.plain(plot.texts("nameLabel")), ["AAPL", "MSFT", "Sector"])
        }

        function test_hoveringABarShowsItsNameAndValue() {
            const widget = createTemporaryObject(chart, scene, { transposed: false })
            const plot = findChild(widget, "plot")
            plot.ensurePolished()
            // The first band of three, low in the plot where every bar stands.
            mouseMove(plot, plot.width * 0.2, plot.height - 60)
            tryCompare(plot, "selectedIndex", 0)
            const tooltip = findChild(widget, "tooltip")
            verify(tooltip.visible)
            compare(scene.plain(tooltip.lines), ["AAPL", "1.5K"])
            plot.ensurePolished()
            compare(plot.shapeCount("crosshair"), 1)
        }

        function test_backendPicksThePreset_data() {
            return [
                { tag: "0", backend: 0, child: "grammarChart" },
                { tag: "1", backend: 1, child: "basicChart" },
                { tag: "2", backend: 2, child: "suiteChart" },
                { tag: "5", backend: 5, child: "grammarChart" },
                { tag: "-1", backend: -1, child: "grammarChart" },
            ]
        }

        function test_backendPicksThePreset(data) {
            const widget = createTemporaryObject(chart, scene, { backend: data.backend })
            for (const name of ["grammarChart", "basicChart", "suiteChart"])
                compare(findChild(widget, name) !== null, name === data.child, name)
        }

        function test_basicBarsCycleTheirColours() {
            const seven = []
            for (let i = 0; i < 7; ++i)
                seven.push({ "name": "b" + i, "value": 30 * (i + 1) })
            const widget = createTemporaryObject(chart, scene, { backend: 1, chartData: seven })
            const plot = findChild(widget, "plot")
            plot.ensurePolished()
            verify(Qt.colorEqual(plot.shapeColor("bar", 6), plot.shapeColor("bar", 0)))
            verify(Qt.colorEqual(plot.shapeColor("bar", 0), "#9c27b0"))
            verify(Qt.colorEqual(plot.shapeColor("bar", 1), "#ffeb3b"))
            fuzzyCompare(plot.axisMinimum, 27, 1e-9)
            // Every third of the largest value (210) inside the axis.
            compare(scene.plain(plot.texts("leftTitle")), ["70", "140", "210"])
        }

        function test_barTextsStandPastEachBarsEnd_data() {
            return [{ tag: "upright", transposed: false }, { tag: "lying", transposed: true }]
        }

        // A negative bar's text stands below (or left of) its end, clear of the bar and of the names.
        function test_barTextsStandPastEachBarsEnd(data) {
            const chartView = createTemporaryObject(grammarBars, scene, { transposed: data.transposed })
            const plot = chartView.plot
            plot.ensurePolished()
            const labels = plain(plot.textBoxes("barLabel"))
            const names = plain(plot.textBoxes("nameLabel"))
            compare(labels.length, 3)
            const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height
                            && b.y < a.y + a.height
            for (let i = 0; i < 3; ++i) {
                const bar = plot.shapeBounds("bar", i)
                const label = labels[i]
                const negative = chartView.chartData[i].value < 0
                verify(!overlap(label, bar), "label " + i + " covers its bar")
                if (data.transposed)
                    verify(negative ? label.x + label.width <= bar.x : label.x >= bar.x + bar.width, "label " + i)
                else
                    verify(negative ? label.y >= bar.y + bar.height : label.y + label.height <= bar.y, "label " + i)
                for (const name of names)
                    verify(!overlap(label, name), "label " + i + " covers a name")
            }
        }

        function test_grammarBarsTakeAColourEach() {
            const plain = createTemporaryObject(grammarBars, scene)
            plain.plot.ensurePolished()
            const accent = plain.plot.shapeColor("bar", 0)
            const colored = createTemporaryObject(grammarBars, scene, { barColors: ["#00c853", "#d50000"] })
            colored.plot.ensurePolished()
            verify(Qt.colorEqual(colored.plot.shapeColor("bar", 0), "#00c853"))
            verify(Qt.colorEqual(colored.plot.shapeColor("bar", 1), "#d50000"))
            // A bar past the given colours keeps the accent fill.
            verify(Qt.colorEqual(colored.plot.shapeColor("bar", 2), accent))
            verify(!Qt.colorEqual(accent, "#00c853"))
        }

        // New values move the basic rods and their axis from where they stood in 150 ms; the first
        // values stand at once.
        function test_basicBarsMoveToTheirNewValues() {
            const widget = createTemporaryObject(chart, scene, { backend: 1, chartData: [{ "name": "a", "value": 30 }] })
            const plot = findChild(widget, "plot")
            compare(plot.change, 1)
            widget.chartData = [{ "name": "a", "value": 90 }]
            verify(plot.change < 1)
            tryCompare(plot, "change", 1, 1000)
            fuzzyCompare(plot.axisMinimum, 81, 1e-9)

            const item = createTemporaryObject(basicBarsItem, scene, { chartData: [{ "name": "a", "value": 10 }] })
            item.chartData = [{ "name": "a", "value": 30 }]
            for (const [change, minimum] of [[0, 9], [0.5, 18], [1, 27]]) {
                item.change = change
                fuzzyCompare(item.axisMinimum, minimum, 1e-9, String(change))
            }
        }

        // The suite's bars grow in over 1500 ms when first shown; the axis stays.
        function test_suiteBarsGrowIn() {
            const widget = createTemporaryObject(chart, scene, { backend: 2 })
            const plot = findChild(widget, "plot")
            verify(plot.reveal < 1)
            tryCompare(plot, "reveal", 1, 3000)
            plot.ensurePolished()
            const whole = plot.shapeBounds("bar", 1)
            const labels = scene.plain(plot.texts("valueLabel"))
            plot.reveal = 0.5
            plot.ensurePolished()
            const half = plot.shapeBounds("bar", 1)
            compare(half.left, whole.left)
            fuzzyCompare(half.width, whole.width / 2, 1)
            compare(scene.plain(plot.texts("valueLabel")), labels)
        }
    }
}
