import QtQuick
import QtTest
import Orvantis

// The pie chart view: the back-end selector, the ring's labels and legend card, the touch pie's touched
// slice and the plain pie's labels.
Item {
    id: scene
    width: 800
    height: 800

    readonly property var assets: [
        { "name": "Cash", "value": 1500000 },
        { "name": "Receivables", "value": 20 },
        { "name": "Goodwill", "value": 0 },
    ]

    function plain(list) {
        const result = []
        for (let i = 0; i < list.length; ++i)
            result.push(list[i])
        return result
    }

    Component {
        id: chart
        CustomPieChartWidget {
            width: 500
            chartData: scene.assets
        }
    }

    TestCase {
        name: "PieChart"
        when: windowShown

        function test_backendPicksThePreset_data() {
            return [
                { tag: "1", backend: 1, child: "basicChart" },
                { tag: "2", backend: 2, child: "suiteChart" },
                { tag: "0", backend: 0, child: "grammarChart" },
                { tag: "3", backend: 3, child: "grammarChart" },
                { tag: "-1", backend: -1, child: "grammarChart" },
            ]
        }

        function test_backendPicksThePreset(data) {
            const widget = createTemporaryObject(chart, scene, { backend: data.backend })
            for (const name of ["grammarChart", "basicChart", "suiteChart"])
                compare(findChild(widget, name) !== null, name === data.child, name)
        }

        function test_theRingsLegendCardListsEachItem() {
            const widget = createTemporaryObject(chart, scene, { backend: 2 })
            const ring = findChild(widget, "suiteChart")
            compare(ring.plot.height, 200)
            const labels = []
            for (let i = 0; i < 3; ++i)
                labels.push(findChild(widget, "legendEntry_" + i).label)
            compare(labels, ["Cash (1.5M)", "Receivables (20)", "Goodwill (0)"])
            // The ring comes in over 1.5 s; its labels show once it is whole.
            verify(ring.plot.reveal < 1)
            tryCompare(ring.plot, "reveal", 1)
            // The first two palette colours, on slices and legend squares alike.
            ring.plot.ensurePolished()
            verify(Qt.colorEqual(ring.plot.shapeColor("slice", 0), "#c5ee43"))
            verify(Qt.colorEqual(ring.plot.shapeColor("slice", 1), "#d67cf5"))
            verify(Qt.colorEqual(ring.plot.legendEntries[1].color, "#d67cf5"))
            // Value labels outside the ring, none for the zero.
            compare(scene.plain(ring.plot.texts("dataLabel")).sort(), ["1.5M", "20"])
            compare(ring.plot.shapeCount("leader"), 2)
        }

        function checkSection(plot, index, radius, titleSize) {
            const section = plot.section(index)
            fuzzyCompare(section.radius, radius, 0.05)
            compare(section.titleSize, titleSize)
        }

        function test_touchingASliceEnlargesIt() {
            const widget = createTemporaryObject(chart, scene, { backend: 1, chartData: [
                { "name": "A", "value": 10 }, { "name": "B", "value": 20 },
                { "name": "C", "value": 30 }, { "name": "D", "value": 40 },
            ] })
            const basic = findChild(widget, "basicChart")
            const plot = basic.plot
            plot.ensurePolished()
            const centre = plot.sliceCentre(2)
            mouseMove(plot, centre.x, centre.y)
            tryCompare(basic.cubit.state, "touchedIndex", 2)
            plot.ensurePolished()
            checkSection(plot, 2, 60, 25)
            checkSection(plot, 0, 50, 16)
            // Over the hole no slice is touched; leaving the pie clears it too.
            mouseMove(plot, plot.width / 2, plot.height / 2)
            tryCompare(basic.cubit.state, "touchedIndex", -1)
            mouseMove(plot, centre.x, centre.y)
            tryCompare(basic.cubit.state, "touchedIndex", 2)
            mouseMove(scene, 790, 790)
            tryCompare(basic.cubit.state, "touchedIndex", -1)
            plot.ensurePolished()
            checkSection(plot, 2, 50, 16)
        }

        function test_theTouchPieKeepsItsTouchedSliceAcrossNewData() {
            const widget = createTemporaryObject(chart, scene, { backend: 1 })
            const basic = findChild(widget, "basicChart")
            basic.plot.forceActiveFocus()
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            compare(basic.cubit.state.touchedIndex, 1)
            widget.chartData = [{ "name": "X", "value": 1 }, { "name": "Y", "value": 2 }]
            compare(basic.cubit.state.touchedIndex, 1)
            compare(findChild(widget, "legendEntry_1").children[1].text, "Y (2)")
            keyClick(Qt.Key_Escape)
            compare(basic.cubit.state.touchedIndex, -1)
        }

        function test_thePlainPieLabelsNameAndAmount() {
            const widget = createTemporaryObject(chart, scene, { backend: 0, height: 300 })
            const plot = findChild(widget, "grammarChart").plot
            plot.ensurePolished()
            compare(scene.plain(plot.texts("label")), ["Cash (1.5M)", "Receivables (20)", "Goodwill (0)"])
        }
    }
}
