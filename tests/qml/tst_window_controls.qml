import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// Pages outside the shell lie below the app's title bar: a click at the centre of a control near the
// top reaches the control, never the window's drag area or its window buttons. Narrow and wide.
Item {
    id: scene
    width: 1200
    height: 760

    TestCase {
        name: "WindowControls"
        when: windowShown

        Component {
            id: appView
            RoutedApp {
                height: 760
            }
        }

        function init() {
            PreferenceFixtures.useEmptyStore()
            SessionHooks.signIn()
        }

        function cleanup() {
            PreferenceFixtures.useEmptyStore()
        }

        function sizes() {
            return [{ tag: "narrow", width: 700 }, { tag: "wide", width: 1200 }]
        }

        function rootStack(app) {
            return findChild(app, "rootStack")
        }

        // The app with `locations` gone to and pushed in turn, once the last page stands still.
        function openApp(width, locations, screenName) {
            const app = createTemporaryObject(appView, scene, { width: width })
            AppRouter.go(locations[0])
            for (let i = 1; i < locations.length; ++i)
                AppRouter.push(locations[i])
            tryVerify(() => rootStack(app).currentItem && rootStack(app).currentItem.objectName === screenName
                      && !rootStack(app).busy)
            tryVerify(() => LayoutProbe.laidOut(app))
            return app
        }

        // The control lies wholly below the title bar, whose parts take no click meant for it.
        function verifyBelowTitleBar(app, control) {
            const bar = findChild(app, "windowTitleBar")
            verify(bar.visible)
            const top = control.mapToItem(app, 0, 0).y
            verify(top >= bar.height, control.objectName + " starts at " + top + ", under the title bar")
        }

        function test_toolsListBackAndSearch_data() {
            return sizes()
        }

        function test_toolsListBackAndSearch(data) {
            const app = openApp(data.width, ["/settings", "/tools-list"], "toolsListScreen")
            const screen = rootStack(app).currentItem
            tryVerify(() => screen.cubit.state.isLoaded)
            tryVerify(() => LayoutProbe.laidOut(screen))

            const search = findChild(screen, "searchButton")
            verifyBelowTitleBar(app, search)
            mouseClick(search)
            const dialog = findChild(screen, "searchDialog")
            tryVerify(() => dialog.opened)
            dialog.close()
            tryVerify(() => !dialog.visible)

            const back = findChild(screen, "backButton")
            verifyBelowTitleBar(app, back)
            mouseClick(back)
            tryCompare(AppRouter.state, "matchedLocation", "/settings")
        }

        function test_onboardingSkip_data() {
            return sizes()
        }

        function test_onboardingSkip(data) {
            const app = openApp(data.width, ["/onboarding"], "onboardingScreen")
            const screen = rootStack(app).currentItem
            verify(screen.cubit.state.isLoaded)
            const skip = findChild(screen, "skipButton")
            verifyBelowTitleBar(app, skip)
            mouseClick(skip)
            tryCompare(AppRouter.state, "matchedLocation", "/home")
            compare(PreferenceFixtures.getBool("onboarding_completed"), true)
        }
    }
}
