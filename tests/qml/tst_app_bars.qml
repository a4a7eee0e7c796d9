import QtQuick
import QtTest
import Orvantis

// The two app bars.
// Views are made inside a visible scene: the test case itself is not drawn.
Item {
    id: scene
    width: 600
    height: 200

    TestCase {
        name: "AppBars"
        when: windowShown

        Component {
            id: sliverBar
            CustomSliverAppBarWidget {
                width: 600
                title: "Strategies"
            }
        }

        Component {
            id: plainBar
            CustomAppBarWidget {
                width: 600
                title: "Trade Log"
                actions: [
                    Rectangle {
                        objectName: "action"
                        width: 24
                        height: 24
                    }
                ]
            }
        }

        SignalSpy {
            id: spy
            signalName: "backRequested"
        }

        function test_withoutBackButtonThereIsNoBackControl() {
            const bar = createTemporaryObject(sliverBar, scene)
            const back = findChild(bar, "backButton")
            verify(!back.parent.visible)
            compare(back.parent.width, 0)
            compare(bar.implicitHeight, 56)
            compare(findChild(bar, "title").font.pixelSize, 18)
        }

        function test_theBackControlAsksToGoBack() {
            const bar = createTemporaryObject(sliverBar, scene, { showBackButton: true })
            spy.target = bar
            spy.clear()
            mouseClick(findChild(bar, "backButton"))
            compare(spy.count, 1)
        }

        function test_plainBarShowsItsTitleAndActions() {
            const bar = createTemporaryObject(plainBar, scene)
            compare(bar.implicitHeight, 56)
            const title = findChild(bar, "title")
            compare(title.text, "Trade Log")
            verify(Qt.colorEqual(title.color, Theme.colorScheme.onSurface))
            const action = findChild(bar, "action")
            verify(action.visible)
            verify(action.mapToItem(bar, 0, 0).x > 500)
        }
    }
}
