import QtQuick
import QtTest
import Orvantis

// The paged strip and its dots.
// Views are made inside a visible scene: the test case itself is not drawn.
Item {
    id: scene
    width: 300
    height: 300

    TestCase {
        name: "PaginatedHorizontalScroll"
        when: windowShown

        Component {
            id: empty
            PaginatedHorizontalScrollWidget {
                width: 300
                pagerHeight: 100
            }
        }

        Component {
            id: single
            PaginatedHorizontalScrollWidget {
                width: 300
                pagerHeight: 100
                Rectangle { objectName: "page"; color: "red" }
            }
        }

        Component {
            id: three
            PaginatedHorizontalScrollWidget {
                width: 300
                pagerHeight: 100
                Rectangle { color: "red" }
                Rectangle { color: "green" }
                Rectangle { color: "blue" }
            }
        }

        function dots(widget) {
            const row = findChild(widget, "indicator")
            const found = []
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].objectName === "dot")
                    found.push(row.children[i])
            }
            return found
        }

        function test_noChildrenShowNothing() {
            const widget = createTemporaryObject(empty, scene)
            verify(!widget.visible)
            compare(widget.implicitHeight, 0)
        }

        function test_oneChildShowsItsPageWithoutDots() {
            const widget = createTemporaryObject(single, scene)
            compare(widget.implicitHeight, 100)
            verify(!findChild(widget, "indicator").visible)
            const page = findChild(widget, "page")
            tryCompare(page, "width", 284)
            compare(page.height, 100)
        }

        function test_threeChildrenShowThreeDotsThatFollowThePage() {
            const widget = createTemporaryObject(three, scene)
            const found = dots(widget)
            compare(found.length, 3)
            verify(findChild(widget, "indicator").visible)
            compare(found.map(dot => dot.lit), [true, false, false])

            const pager = findChild(widget, "pager")
            for (let swipe = 0; swipe < 2; ++swipe) {
                mouseDrag(pager, 250, 50, -200, 0)
                tryCompare(pager, "moving", false)
            }
            tryCompare(widget, "currentPage", 2)
            compare(dots(widget).map(dot => dot.lit), [false, false, true])
        }
    }
}
