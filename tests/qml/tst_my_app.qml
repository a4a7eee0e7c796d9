import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The root view: the splash until start-up completes, then the app with its app-wide holders.
// Views are made inside a visible scene: the test case itself is not drawn.
Item {
    id: scene
    width: 1200
    height: 700

    TestCase {
        name: "MyApp"
        when: windowShown

        Component {
            id: appView
            MyApp {
                width: 1200
                height: 700
            }
        }

        function cleanup() {
            StartupHooks.useFreshEnvironment()
        }

        function test_completedStartUpProvidesTheHoldersAndShowsTheApp() {
            StartupHooks.useFreshEnvironment()
            const app = createTemporaryObject(appView, scene)
            tryVerify(() => app.initialization.state.isCompleted)
            // The app, which provides the holders, is made under the splash once start-up has completed.
            tryVerify(() => AppScope.holders !== null)
            const holders = AppScope.holders
            verify(holders.myUserCubit !== null)
            verify(holders.tradingCubit.state.isInitial)
            tryVerify(() => findChild(app, "splashScreen") === null)
            verify(findChild(app, "windowTitleBar") !== null)
        }

        // The splash gives way only once the router's first page is there: no empty frame between. The app
        // made under it is not drawn before then.
        function test_theSplashStaysUntilTheFirstPageIsThere() {
            StartupHooks.useFreshEnvironment()
            const app = createTemporaryObject(appView, scene)
            const splash = findChild(app, "splashLoader")
            const made = findChild(app, "appLoader")
            let depthWhenSplashWent = -1
            let drawnBeforeReady = false
            const check = () => {
                if (made.item && !made.item.ready && made.opacity > 0)
                    drawnBeforeReady = true
            }
            made.itemChanged.connect(check)
            made.opacityChanged.connect(check)
            splash.itemChanged.connect(() => {
                if (!splash.item)
                    depthWhenSplashWent = findChild(app, "rootStack").depth
            })
            tryVerify(() => depthWhenSplashWent >= 0)
            verify(depthWhenSplashWent > 0)
            verify(!drawnBeforeReady)
            compare(made.opacity, 1)
        }

        // Preferences that cannot be saved are told in the window, over whatever is on it.
        function test_aFailedSettingsSaveIsToldInTheWindow() {
            StartupHooks.useReadOnlyEnvironment()
            const app = createTemporaryObject(appView, scene)
            tryVerify(() => app.initialization.state.isCompleted)
            const notice = findChild(app, "appNotice")
            verify(!notice.shown)
            PreferenceFixtures.setString("phone", "+15555550100")
            tryVerify(() => notice.shown)
            compare(findChild(notice, "snackBarText").text, "Settings could not be saved: Permission denied")
            compare(notice.barColor, Theme.colorScheme.error)
            tryVerify(() => notice.visible && notice.opacity === 1)
        }

        // A damaged preference file is told, and the failed save that comes with it once that has gone.
        function test_aDamagedSettingsFileIsToldBeforeTheFailedSave() {
            StartupHooks.useDamagedReadOnlyEnvironment()
            const app = createTemporaryObject(appView, scene)
            tryVerify(() => app.initialization.state.isCompleted)
            const notice = findChild(app, "appNotice")
            const text = findChild(notice, "snackBarText")
            tryVerify(() => notice.shown)
            verify(text.text.startsWith("Some settings could not be read: the damaged file is kept as "), text.text)
            verify(text.text.includes("preferences.ini.damaged-"), text.text)
            notice.dismiss()
            tryVerify(() => notice.shown)
            compare(text.text, "Settings could not be saved: Permission denied")
        }

        function test_failedStartUpStaysOnTheSplashWithTheErrorAndAWayOut() {
            StartupHooks.failEnvironment("store unavailable")
            const app = createTemporaryObject(appView, scene)
            tryVerify(() => app.initialization.state.isError)
            compare(AppScope.holders, null)
            const splash = findChild(app, "splashScreen")
            verify(splash !== null)
            const error = findChild(splash, "errorText")
            compare(error.text, "Failed to initialize app: store unavailable")
            verify(error.visible)
            verify(findChild(splash, "quitButton").visible)
            verify(!findChild(splash, "spinner").visible)
        }
    }
}
