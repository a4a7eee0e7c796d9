import QtQuick
import QtTest
import Orvantis

// The line chart view: hover selection and dimming, the tooltip, the labels row, zoom buttons, drag
// pan and double click, the back-end selector, and the sparkline's and suite's animations.
Item {
    id: scene
    width: 900
    height: 700

    function point(name, year, value) {
        return { "date": new Date(Date.UTC(year, 11, 31)), "value": value, "name": name }
    }

    function twoSeries() {
        const data = []
        for (let year = 2019; year <= 2024; ++year) {
            data.push(point("revenue", year, 1500 + (year - 2019) * 100))
            data.push(point("totalDebt", year, 400 + (year - 2019) * 10))
        }
        return data
    }

    // A list from C++ as a plain array.
    function plain(list) {
        const result = []
        for (let i = 0; i < list.length; ++i)
            result.push(list[i])
        return result
    }

    Component {
        id: chart
        CustomLineGraphWidget {
            width: 800
        }
    }

    Component {
        id: monthlyPlot
        GrammarLineChart {
            width: 800
            height: 200
            dateFormat: "MMM yy"
            valueDecimals: 1
            valueSuffix: "%"
        }
    }

    Component {
        id: sparklineItem
        BasicLineChartItem {
            width: 60
            height: 25
        }
    }

    TestCase {
        name: "LineChart"
        when: windowShown

        function test_labelFormatsNameMonthsAndFixValues() {
            const data = []
            for (let month = 0; month < 6; ++month)
                data.push({ "date": new Date(Date.UTC(2026, month, 1)), "value": 20 + month, "name": "Volatility" })
            const chartView = createTemporaryObject(monthlyPlot, scene, { chartData: data })
            const plot = chartView.plot
            plot.ensurePolished()
            compare(scene.plain(plot.texts("timeLabel")), ["Jan 26", "Feb 26", "Mar 26", "Apr 26", "May 26", "Jun 26"])
            verify(plot.texts("valueLabel").length > 1)
            for (const label of plot.texts("valueLabel"))
                verify(/^\d+\.\d%$/.test(label), label)

            const at = plot.pointPosition(0, 5)
            mouseMove(plot, at.x, at.y)
            tryCompare(plot, "hasSelection", true)
            compare(scene.plain(plot.tooltipLines), ["Jun 26", "25.0%", "Volatility"])
        }

        function grammarPlot(widget) {
            const plot = findChild(widget, "plot")
            verify(plot)
            plot.ensurePolished()
            return plot
        }

        function test_hoverDimsTheOtherSeriesAndShowsTheTooltip() {
            const widget = createTemporaryObject(chart, scene, { chartData: twoSeries() })
            const plot = grammarPlot(widget)
            compare(plot.shapeColor("line", 0).a, 1)
            compare(plot.shapeColor("line", 1).a, 1)

            // The 2019 revenue point, 1500.
            const at = plot.pointPosition(0, 0)
            mouseMove(plot, at.x + 2, at.y - 2)
            tryCompare(plot, "hasSelection", true)
            plot.ensurePolished()
            compare(plot.shapeColor("line", 0).a, 1)
            fuzzyCompare(plot.shapeColor("line", 1).a * 255, 100, 1)
            compare(plot.shapeCount("crosshair"), 1)

            const tooltip = findChild(widget, "tooltip")
            verify(tooltip.visible)
            compare(scene.plain(tooltip.lines), ["2019", "1.5K", "revenue"])

            mouseMove(scene, 890, 690)
            tryCompare(plot, "hasSelection", false)
            verify(!tooltip.visible)
        }

        function test_marksFollowHideAreaAndShowPoints() {
            const widget = createTemporaryObject(chart, scene, { chartData: twoSeries(), showPoints: true })
            const plot = grammarPlot(widget)
            compare(scene.plain(plot.markNames), ["area", "line", "point"])
            compare(scene.plain(plot.shapeRoles()).filter(r => r === "area" || r === "line" || r === "point"), ["area", "line", "point"])
            widget.hideArea = true
            plot.ensurePolished()
            compare(plot.shapeCount("area"), 0)
            compare(scene.plain(plot.markNames), ["line", "point"])
        }

        function test_tappingALabelHidesItsSeries() {
            const data = twoSeries()
            data.push(point("netDebt", 2020, 100))
            const widget = createTemporaryObject(chart, scene, { chartData: data })
            waitForRendering(widget)
            const label = findChild(widget, "label_totalDebt")
            verify(label)
            compare(findChild(label, "labelText").text, "Total Debt")
            mouseClick(label)
            // The row's entries are made anew for the new state.
            tryVerify(() => findChild(findChild(widget, "label_totalDebt"), "labelContent").opacity === 0.2)
            compare(scene.plain(widget.cubit.state.hiddenLabels), ["totalDebt"])
            const plot = grammarPlot(widget)
            // revenue and netDebt keep palette colours 1 and 3.
            verify(Qt.colorEqual(plot.shapeColor("line", 1), Theme.graphColors[2]))
            waitForRendering(widget)
            mouseClick(findChild(widget, "label_totalDebt"))
            compare(scene.plain(widget.cubit.state.hiddenLabels), [])
            tryVerify(() => findChild(findChild(widget, "label_totalDebt"), "labelContent").opacity === 1)

            // The entries are buttons: Space on a focused one toggles its series too.
            findChild(widget, "label_netDebt").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(scene.plain(widget.cubit.state.hiddenLabels), ["netDebt"])
        }

        function test_zoomButtonsDragAndDoubleClick() {
            const widget = createTemporaryObject(chart, scene, { chartData: twoSeries() })
            const plot = grammarPlot(widget)
            mouseClick(findChild(widget, "zoomIn"))
            compare(widget.zoom.horizontalStart, -0.1)
            compare(plot.currentHorizontalEnd, 1.1)
            mouseClick(findChild(widget, "zoomOut"))
            fuzzyCompare(plot.currentHorizontalStart, 0, 1e-9)

            // A drag of a tenth of the width pans without touching the zoom manager.
            const y = plot.height / 2
            mousePress(plot, 200, y)
            mouseMove(plot, 240, y, -1, Qt.LeftButton)
            mouseMove(plot, 200 + plot.width / 10, y, -1, Qt.LeftButton)
            mouseRelease(plot, 200 + plot.width / 10, y)
            fuzzyCompare(plot.currentHorizontalStart, 0.1, 1e-9)
            fuzzyCompare(widget.zoom.horizontalStart, 0, 1e-9)
            mouseDoubleClickSequence(plot, 300, y)
            fuzzyCompare(plot.currentHorizontalStart, 0, 1e-9)
        }

        function test_labelsRowStandsAboveOrBelow() {
            const below = createTemporaryObject(chart, scene, { chartData: twoSeries() })
            const above = createTemporaryObject(chart, scene, { chartData: twoSeries(), labelsOnTop: true })
            waitForRendering(above)
            const rowBelow = findChild(below, "labelsRow")
            const rowAbove = findChild(above, "labelsRow")
            verify(rowBelow.mapToItem(below, 0, 0).y > findChild(below, "plot").mapToItem(below, 0, 0).y)
            verify(rowAbove.mapToItem(above, 0, 0).y < findChild(above, "plot").mapToItem(above, 0, 0).y)
            verify(below.implicitHeight > 400)
        }

        function test_aShorterViewKeepsItsChartInside_data() {
            return [{ tag: "labels below", labelsOnTop: false }, { tag: "labels on top", labelsOnTop: true }]
        }

        // A page that gives the view less than its natural height must not find the chart drawn over
        // what follows: the chart takes what the labels and zoom buttons leave.
        function test_aShorterViewKeepsItsChartInside(data) {
            const view = createTemporaryObject(chart, scene,
                                               { chartData: twoSeries(), labelsOnTop: data.labelsOnTop, height: 360 })
            waitForRendering(view)
            for (const name of ["grammarChart", "labelsRow"]) {
                const item = findChild(view, name)
                const bottom = item.mapToItem(view, 0, item.height).y
                verify(bottom <= view.height + 0.5, name + " ends at " + bottom)
            }
            verify(findChild(view, "grammarChart").height > 200)
        }

        function test_backendPicksThePreset_data() {
            return [
                { tag: "grammar", backend: 0, child: "grammarChart", labels: true },
                { tag: "basic", backend: 1, child: "basicChart", labels: false },
                { tag: "suite", backend: 2, child: "suiteChart", labels: false },
                { tag: "3", backend: 3, child: "", labels: false },
                { tag: "-1", backend: -1, child: "", labels: false },
            ]
        }

        function test_backendPicksThePreset(data) {
            const widget = createTemporaryObject(chart, scene, { chartData: twoSeries(), backend: data.backend })
            for (const name of ["grammarChart", "basicChart", "suiteChart"])
                compare(findChild(widget, name) !== null, name === data.child, name)
            compare(findChild(widget, "labelsRow") !== null, data.labels)
            compare(findChild(widget, "zoomControls") !== null, data.labels)
            if (data.child === "")
                compare(widget.implicitHeight, 0)
        }

        function test_sparklineColourFollowsTheChange() {
            const falling = [point("x", 2020, 5), point("x", 2021, 4), point("x", 2022, 3)]
            const widget = createTemporaryObject(chart, scene, { chartData: falling, backend: 1, width: 60, height: 25 })
            const plot = findChild(widget, "plot")
            plot.ensurePolished()
            verify(Qt.colorEqual(plot.shapeColor("line", 0), "#f44336"))
            compare(widget.height, 25)
        }

        function test_suiteLegendHidesASeries() {
            const widget = createTemporaryObject(chart, scene, { chartData: twoSeries(), backend: 2, height: 300 })
            const plot = findChild(widget, "plot")
            plot.ensurePolished()
            compare(plot.shapeCount("line"), 2)
            plot.toggleSeries(1)
            plot.ensurePolished()
            compare(plot.shapeCount("line"), 1)
            compare(plot.legendEntries[1].shown, false)
            mouseClick(plot, plot.width / 2, plot.height / 2)
            compare(plot.trackballTips.length, 1)
            verify(plot.trackballTips[0].text.indexOf(" : ") > 0)
        }

        function values(list) {
            return list.map((value, i) => point("x", 2020 + i, value))
        }

        // New points move the sparkline from where it stood in 150 ms: halfway between [0, 10] and
        // [10, 0] it is flat; the first points stand at once.
        function test_aSparklineMovesToItsNewPoints() {
            const widget = createTemporaryObject(chart, scene,
                                                 { chartData: values([3, 4, 5]), backend: 1, width: 60, height: 25 })
            const plot = findChild(widget, "plot")
            compare(plot.change, 1)
            widget.chartData = values([5, 4, 3])
            verify(plot.change < 1)
            tryCompare(plot, "change", 1, 1000)
            plot.ensurePolished()
            verify(Qt.colorEqual(plot.shapeColor("line", 0), "#f44336"))

            const item = createTemporaryObject(sparklineItem, scene, { chartData: values([0, 10]) })
            item.chartData = values([10, 0])
            const heights = [0, 0.5, 1].map(change => {
                item.change = change
                item.ensurePolished()
                return item.shapeBounds("line", 0).height
            })
            fuzzyCompare(heights[0], 23, 0.5)
            fuzzyCompare(heights[1], 0, 0.5)
            fuzzyCompare(heights[2], 23, 0.5)
        }

        // The suite's lines come in from the left over 1500 ms when first shown.
        function test_suiteLinesEnterFromTheLeft() {
            const widget = createTemporaryObject(chart, scene, { chartData: twoSeries(), backend: 2, height: 300 })
            const plot = findChild(widget, "plot")
            verify(plot.reveal < 1)
            tryCompare(plot, "reveal", 1, 3000)
            plot.ensurePolished()
            const whole = plot.shapeBounds("line", 0)
            plot.reveal = 0.5
            plot.ensurePolished()
            const half = plot.shapeBounds("line", 0)
            compare(half.left, whole.left)
            verify(half.right < whole.left + whole.width * 0.6, half.right + " of " + whole.right)
            verify(half.right > whole.left + whole.width * 0.3, half.right + " of " + whole.right)
        }
    }
}
