import QtQuick
import QtTest
import Orvantis

// The splash screen's status line, and what it shows when start-up has failed.
// Views are made inside a visible scene: the test case itself is not drawn.
Item {
    id: scene
    width: 800
    height: 700

    TestCase {
        name: "SplashScreen"
        when: windowShown

        Component {
            id: splash
            SplashScreen {
                width: 800
                height: 700
            }
        }

        function test_wakingUpComesFirstThenTheLineMovesOn() {
            const screen = createTemporaryObject(splash, scene)
            compare(screen.message, "Waking up...")
            verify(findChild(screen, "spinner").visible)
            tryVerify(() => screen.message !== "Waking up...", 5000)
            verify(findChild(screen, "messageLine").visible)
        }

        function test_aFailureReplacesTheLoadingWithTheErrorAndQuit() {
            const screen = createTemporaryObject(splash, scene, { errorMessage: "Failed to initialize app: boom" })
            const error = findChild(screen, "errorText")
            verify(error.visible)
            compare(error.text, "Failed to initialize app: boom")
            verify(findChild(screen, "quitButton").visible)
            verify(!findChild(screen, "spinner").visible)
            verify(!findChild(screen, "messageLine").visible)
            compare(findChild(screen, "productName").text, "Orvantis")
        }
    }
}
