import QtQuick
import QtTest
import Orvantis

// The sector treemap: drilling into a sector and back by the root crumb, namesakes keeping their own
// colours, the tooltip, the views for no data and no drawable data, and a hidden treemap framed only
// when it shows.
Item {
    id: scene
    width: 900
    height: 700

    readonly property var companies: [
        { "name": "AAPL", "value": 3.0e12, "group": "Technology", "secondary_value": 0.012 },
        { "name": "MSFT", "value": 2.8e12, "group": "Technology", "secondary_value": -0.03 },
        { "name": "XOM", "value": 4.5e11, "group": "Energy", "secondary_value": 0.051 },
        { "name": "ACME", "value": 2.0e11, "group": "Energy", "secondary_value": -0.05 },
        { "name": "ACME", "value": 1.0e11, "group": "Energy", "secondary_value": 0.03 },
    ]

    function plain(list) {
        const result = []
        for (let i = 0; i < list.length; ++i)
            result.push(list[i])
        return result
    }

    Component {
        id: treemap
        CustomDatatreeGraphWidget {
            width: 800
            height: 500
            title: "S&P Sectors"
            chartData: scene.companies
        }
    }

    TestCase {
        name: "Treemap"
        when: windowShown

        function tileNamed(plot, name) {
            for (let i = 0; i < plot.tileCount; ++i) {
                if (plot.tileName(i) === name)
                    return i
            }
            return -1
        }

        function test_aTapDrillsIntoASectorAndTheRootCrumbLeadsBack() {
            const widget = createTemporaryObject(treemap, scene)
            const plot = findChild(widget, "plot")
            compare(scene.plain(plot.breadcrumbs), ["S&P Sectors"])
            compare(plot.tileCount, 2)
            const energy = plot.tileRect(tileNamed(plot, "Energy"))
            mouseClick(plot, energy.x + energy.width / 2, energy.y + energy.height / 2)
            compare(plot.group, "Energy")
            compare(plot.tileCount, 3)
            compare(scene.plain(plot.breadcrumbs), ["S&P Sectors", "Energy"])
            const root = findChild(widget, "crumb_0")
            verify(root.enabled)
            verify(!findChild(widget, "crumb_1").enabled)
            mouseClick(root)
            compare(plot.group, "")
            compare(plot.tileCount, 2)
        }

        function test_namesakesKeepTheirOwnChange() {
            const widget = createTemporaryObject(treemap, scene)
            const plot = findChild(widget, "plot")
            plot.drillInto(tileNamed(plot, "Energy"))
            plot.ensurePolished()
            // Tiles keep the list's order: XOM, the larger ACME (-5 %), the smaller one (+3 %).
            verify(Qt.colorEqual(plot.shapeColor("tile", 1), "#7d1935"))
            verify(Qt.colorEqual(plot.shapeColor("tile", 2), "#2b9348"))
            const texts = scene.plain(plot.texts("tileChange"))
            verify(texts.indexOf("-5.00%") >= 0)
            verify(texts.indexOf("+3.00%") >= 0)
        }

        function test_restingOnACompanyShowsItsTooltip() {
            const widget = createTemporaryObject(treemap, scene)
            const plot = findChild(widget, "plot")
            plot.drillInto(tileNamed(plot, "Technology"))
            const msft = plot.tileRect(tileNamed(plot, "MSFT"))
            mouseMove(plot, msft.x + msft.width / 2, msft.y + msft.height / 2)
            tryCompare(findChild(widget, "tooltip"), "visible", true)
            compare(scene.plain(plot.tooltipLines), ["MSFT", "$2.8T", "-3.00%"])
        }

        function test_groupTilesShowNameCaptionAndAverage() {
            const widget = createTemporaryObject(treemap, scene)
            const plot = findChild(widget, "plot")
            plot.ensurePolished()
            compare(scene.plain(plot.texts("tileName")), ["Technology", "Energy"])
            compare(scene.plain(plot.texts("tileCaption")), ["$5.8T", "$750.0B"])
            // (0.012 - 0.03) / 2 and (0.051 - 0.05 + 0.03) / 3.
            compare(scene.plain(plot.texts("tileAverage")), ["-0.90%", "+1.03%"])
        }

        // A hidden chart is neither framed nor painted; it catches up with what changed when it shows.
        function test_aHiddenTreemapIsFramedWhenItShows() {
            const widget = createTemporaryObject(treemap, scene, { visible: false })
            const plot = findChild(widget, "plot")
            wait(50) // proves that nothing is framed while hidden
            compare(plot.shapeCount("tile"), 0)
            widget.chartData = scene.companies.slice(2)
            widget.width = 600
            wait(50) // the same after the changes
            compare(plot.shapeCount("tile"), 0)
            widget.visible = true
            tryCompare(plot, "tileCount", 1)
            tryVerify(() => plot.shapeCount("tile") === 1)
            compare(plot.texts("tileName"), ["Energy"])
            const tile = plot.shapeBounds("tile", 0)
            verify(tile.right <= plot.width, "tile ends at " + tile.right + " of " + plot.width)
        }

        // The picture is painted on the thread pool; once it comes, every tile shows in its colour.
        function test_theTilesShowOnceThePictureComes() {
            const widget = createTemporaryObject(treemap, scene)
            const plot = findChild(widget, "plot")
            tryVerify(() => plot.shapeCount("tile") === 2)
            const channels = (color) => [Math.round(color.r * 255), Math.round(color.g * 255), Math.round(color.b * 255)]
            for (let i = 0; i < 2; ++i) {
                const tile = plot.shapeBounds("tile", i)
                const expected = channels(plot.shapeColor("tile", i))
                tryVerify(() => {
                    const shown = channels(grabImage(plot).pixel(tile.x + 4, tile.y + 4))
                    return shown.every((value, k) => Math.abs(value - expected[k]) <= 2)
                }, 5000, "tile " + i + " shows " + expected)
            }
        }

        function test_noDataIsBlankAndNoDrawableDataSaysSo_data() {
            return [
                { tag: "empty", data: [], noData: false },
                { tag: "zero and negative", data: [
                    { "name": "A", "value": 0, "group": "X" }, { "name": "B", "value": -5, "group": "X" },
                ], noData: true },
            ]
        }

        function test_noDataIsBlankAndNoDrawableDataSaysSo(data) {
            const widget = createTemporaryObject(treemap, scene, { chartData: data.data })
            compare(findChild(widget, "noData").visible, data.noData)
            compare(findChild(widget, "plot").visible, false)
        }
    }
}
