import QtQuick
import QtTest
import Orvantis

// The loading placeholders. The skeleton loaders: the shimmer's colours follow the theme, one band sweeps
// every part and leaves none behind, tiles take their bars by index, and a skeleton that leaves the scene
// or is hidden stops its animation. The spinner: an open ring that turns while it shows.
Item {
    id: scene
    width: 800
    height: 700

    Component {
        id: boxes
        SkeletonAnimation {
            width: 200
            height: 200
            SkeletonBox {
                objectName: "box"
                anchors.fill: parent
            }
        }
    }
    Component {
        id: bars
        SkeletonBarGraph {
            width: 600
        }
    }
    Component {
        id: ring
        Rectangle {
            width: 48
            height: 48
            color: "black"
            SpinnerRing {
                objectName: "ring"
                anchors.fill: parent
                color: "white"
                strokeWidth: 4
            }
        }
    }
    Component {
        id: spinner
        CircularSpinner {}
    }
    Component {
        id: treemap
        SkeletonTreemap {
            width: 606
        }
    }

    TestCase {
        name: "Skeletons"
        when: windowShown

        function cleanup() {
            Theme.isDark = true
        }

        function channelsOf(color) {
            return [Math.round(color.r * 255), Math.round(color.g * 255), Math.round(color.b * 255)]
        }

        function test_theBandPaintsTheThemesGreys_data() {
            return [
                { tag: "dark", dark: true, base: "#424242", highlight: "#616161" },
                { tag: "light", dark: false, base: "#e0e0e0", highlight: "#f5f5f5" },
            ]
        }

        function test_theBandPaintsTheThemesGreys(data) {
            Theme.isDark = data.dark
            const shimmer = createTemporaryObject(boxes, scene)
            compare(shimmer.baseColor.toString(), data.base)
            compare(shimmer.highlightColor.toString(), data.highlight)
            // With the band near the middle, the corner shows the base and the middle row the highlight.
            tryVerify(() => Math.abs(shimmer.offset) < 0.15, 3000)
            const image = grabImage(shimmer)
            compare(channelsOf(image.pixel(2, 2)), channelsOf(shimmer.baseColor))
            let lightest = [0, 0, 0]
            for (let x = 0; x < 200; ++x) {
                const channels = channelsOf(image.pixel(x, 100))
                if (channels[0] > lightest[0])
                    lightest = channels
            }
            const highlight = channelsOf(shimmer.highlightColor)
            for (let i = 0; i < 3; ++i)
                verify(Math.abs(lightest[i] - highlight[i]) <= 3, "lightest " + lightest + " highlight " + highlight)
        }

        // A part repaints as the band leaves it, so no stripe of the band stays behind.
        function test_aPartTheBandHasLeftIsPlainBase() {
            const shimmer = createTemporaryObject(boxes, scene)
            tryVerify(() => Math.abs(shimmer.offset) < 0.15, 3000)
            tryVerify(() => shimmer.offset > 1.3, 3000)
            const image = grabImage(shimmer)
            const base = channelsOf(shimmer.baseColor)
            for (let x = 0; x < 200; x += 9) {
                for (const y of [2, 100, 197])
                    compare(channelsOf(image.pixel(x, y)), base, "at " + x + "," + y)
            }
        }

        function test_aRemovedSkeletonStopsItsAnimation() {
            const skeleton = createTemporaryObject(bars, scene)
            const shimmer = findChild(skeleton, "shimmer")
            verify(shimmer.cubit.ticking)
            tryVerify(() => shimmer.cubit.state.isRunning)
            skeleton.parent = null
            tryCompare(shimmer.cubit, "ticking", false)
            const offset = shimmer.offset
            wait(100) // proves that the band stands still
            compare(shimmer.offset, offset)
            skeleton.parent = scene
            tryCompare(shimmer.cubit, "ticking", true)
            shimmer.cubit.close()
            compare(shimmer.cubit.ticking, false)
        }

        // Hidden, itself or by an item above it, a skeleton holds its band; shown again it goes on.
        function test_aHiddenSkeletonHoldsItsAnimation() {
            const skeleton = createTemporaryObject(bars, scene)
            const shimmer = findChild(skeleton, "shimmer")
            tryVerify(() => shimmer.cubit.state.isRunning)
            for (const hidden of [shimmer, skeleton]) {
                hidden.visible = false
                compare(shimmer.cubit.ticking, false)
                const offset = shimmer.offset
                wait(100) // proves that the band stands still
                compare(shimmer.offset, offset)
                hidden.visible = true
                compare(shimmer.cubit.ticking, true)
            }
        }

        // The arc runs clockwise from three o'clock through six and nine to twelve; the quarter from twelve
        // back to three is open.
        function test_theSpinnerRingIsAnOpenRingOfThreeQuarters_data() {
            return [
                { tag: "3 o'clock", degrees: 0, drawn: true },
                { tag: "6 o'clock", degrees: 90, drawn: true },
                { tag: "9 o'clock", degrees: 180, drawn: true },
                { tag: "half past 10", degrees: 225, drawn: true },
                { tag: "half past 1", degrees: 315, drawn: false },
            ]
        }

        function test_theSpinnerRingIsAnOpenRingOfThreeQuarters(data) {
            const item = createTemporaryObject(ring, scene)
            waitForRendering(item)
            const image = grabImage(item)
            // On the stroke's middle line: a stroke's width inside the edge.
            const radians = data.degrees * Math.PI / 180
            const x = Math.round(24 + 20 * Math.cos(radians))
            const y = Math.round(24 + 20 * Math.sin(radians))
            const channels = channelsOf(image.pixel(x, y))
            if (data.drawn)
                verify(channels[0] > 200, "no ring at " + x + "," + y + ": " + channels)
            else
                compare(channels, [0, 0, 0], "ring in the gap at " + x + "," + y)
        }

        function test_theSpinnerTurnsWhileItShowsAndHoldsWhenHidden() {
            const item = createTemporaryObject(spinner, scene)
            const turning = item.children[0]
            const start = turning.rotation
            tryVerify(() => turning.rotation !== start)
            item.visible = false
            const held = turning.rotation
            wait(100) // proves that the ring stands still
            compare(turning.rotation, held)
            item.visible = true
            // Shown again, the turn starts over from 0 at once: it is the turning that is waited for.
            const restarted = turning.rotation
            tryVerify(() => turning.rotation !== restarted)
        }

        function test_treemapTilesTakeTheirBarsByIndex_data() {
            return [
                { tag: "0", tile: 0, upper: 60, lower: 40 },
                { tag: "4", tile: 4, upper: 90, lower: 60 },
                { tag: "11", tile: 11, upper: 30, lower: 20 },
            ]
        }

        function test_treemapTilesTakeTheirBarsByIndex(data) {
            const skeleton = createTemporaryObject(treemap, scene)
            const tile = findChild(skeleton, "tile_" + data.tile)
            compare(tile.width, 150)
            compare(tile.height, 100)
            compare(findChild(tile, "upperBar").width, data.upper)
            compare(findChild(tile, "lowerBar").width, data.lower)
        }
    }
}
