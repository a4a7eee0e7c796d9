import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The app's window as the entry shapes it.
TestCase {
    name: "MainWindow"
    when: windowShown

    Component {
        id: mainWindow
        Main {}
    }
    Component {
        id: plainWindow
        Window {
            width: 300
            height: 200
            visible: true
        }
    }

    function test_theEntryShapesAndShowsTheFramelessWindow() {
        StartupHooks.useFreshEnvironment()
        const window = createTemporaryObject(mainWindow, this)
        tryCompare(window, "visible", true)
        compare(window.width, 1200)
        compare(window.height, 700)
        compare(window.minimumWidth, 400)
        compare(window.minimumHeight, 700)
        compare(window.title, "Orvantis")
        verify(window.flags & Qt.FramelessWindowHint)
        verify(findChild(window.contentItem, "myApp") !== null)
        tryVerify(() => findChild(window.contentItem, "windowTitleBar") !== null)
    }

    // The first frame the user sees is the splash screen at the window's first size: never an empty
    // window, and no jump in size while it shows.
    function test_theFirstFrameIsTheSplashScreen() {
        StartupHooks.useFreshEnvironment()
        const window = createTemporaryObject(mainWindow, this)
        let firstFrame = null
        window.frameSwapped.connect(() => {
            if (firstFrame === null)
                firstFrame = { splash: findChild(window.contentItem, "splashScreen") !== null,
                               width: window.width, height: window.height }
        })
        tryVerify(() => firstFrame !== null)
        verify(firstFrame.splash)
        compare(firstFrame.width, 1200)
        compare(firstFrame.height, 700)
    }

    // A change of geometry that shrinks and grows the window brings two exposures at once (Qt's own for
    // the shrinking, the window system's for the grown part); the window is drawn for the first only.
    function test_aWindowIsDrawnOncePerGeometryInATurn() {
        const window = createTemporaryObject(plainWindow, this)
        tryVerify(() => window.visible)
        // Its first frame: the window system's own exposure of the new window is handled, not counted.
        waitForRendering(window.contentItem)
        WindowSystemEvents.countExposuresPastFilter(window)
        WindowSystemEvents.expose(window)
        WindowSystemEvents.expose(window)
        compare(WindowSystemEvents.exposuresReached(), 1)
        // A new turn, or a new geometry in the same turn, is drawn again.
        wait(0)
        WindowSystemEvents.expose(window)
        compare(WindowSystemEvents.exposuresReached(), 2)
        window.width = 320
        WindowSystemEvents.expose(window)
        compare(WindowSystemEvents.exposuresReached(), 3)
    }
}
