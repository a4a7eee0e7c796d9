import QtQuick
import QtTest
import Orvantis

// Bars hide while the user scrolls towards the end and come back on the way back, but only while one
// view is followed.
Item {
    id: scene
    width: 400
    height: 400

    Component {
        id: list
        Flickable {
            width: 400
            height: 200
            contentHeight: 2000
        }
    }

    Component {
        id: navbar
        HideNavbar {}
    }

    TestCase {
        name: "HideNavbar"
        when: windowShown

        function test_followsTheDirectionOfOneView() {
            const bars = createTemporaryObject(navbar, scene)
            const view = createTemporaryObject(list, scene)
            bars.attach(view)
            verify(bars.isVisible)
            view.contentY = 300
            verify(!bars.isVisible)
            view.contentY = 500
            verify(!bars.isVisible)
            view.contentY = 450
            verify(bars.isVisible)
            bars.detach(view)
            view.contentY = 900
            verify(bars.isVisible)
        }

        function test_twoViewsOnOneNavbarChangeNothing() {
            const bars = createTemporaryObject(navbar, scene)
            const first = createTemporaryObject(list, scene)
            const second = createTemporaryObject(list, scene)
            bars.attach(first)
            bars.attach(second)
            first.contentY = 300
            second.contentY = 600
            verify(bars.isVisible)
            second.destroy()
            wait(0)
            first.contentY = 900
            verify(!bars.isVisible)
        }
    }
}
