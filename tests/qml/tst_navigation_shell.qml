import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The routed app: the redirect, the navigation shell with its drawer and tabs, pages above the shell,
// the error page and the no-connection alert.
Item {
    id: scene
    width: 1200
    height: 700

    TestCase {
        name: "NavigationShell"
        when: windowShown

        Component {
            id: appView
            RoutedApp {
                width: 1200
                height: 700
            }
        }

        property var app

        function init() {
            StartupHooks.useFreshEnvironment()
            SessionHooks.signIn()
            AppRouter.go("/settings") // no shell left from an earlier test
            app = createTemporaryObject(appView, scene)
        }

        function rootStack() {
            return findChild(app, "rootStack")
        }

        function openShell() {
            AppRouter.go("/")
            tryVerify(() => rootStack().currentItem && rootStack().currentItem.objectName === "containerScreen" && !rootStack().busy)
            return rootStack().currentItem
        }

        function branchStack(shell, index) {
            return findChild(shell, "branch" + index)
        }

        function test_aSignedInUserLandsOnTheHomeTab() {
            const shell = openShell()
            compare(AppRouter.state.matchedLocation, "/home")
            tryVerify(() => branchStack(shell, 0) && branchStack(shell, 0).currentItem)
            compare(branchStack(shell, 0).currentItem.objectName, "homeScreen")
            // The other tabs are made, with their first page, when first shown.
            compare(branchStack(shell, 1), null)
        }

        function test_aSignedOutUserIsSentToLogin() {
            SessionHooks.signOut()
            AppRouter.go("/home")
            tryVerify(() => rootStack().currentItem && rootStack().currentItem.objectName === "loginScreen")
            compare(rootStack().depth, 1)
        }

        function test_theDrawerCollapsesAndExpands() {
            const shell = openShell()
            const drawer = findChild(shell, "sideDrawer")
            tryCompare(drawer, "width", 200)
            const homeTitle = findChild(findChild(drawer, "drawerItem0"), "title")
            verify(homeTitle.visible)
            verify(findChild(drawer, "avatarSection").visible)

            mouseClick(findChild(drawer, "hideSidebarItem"))
            tryCompare(drawer, "width", 35)
            verify(!homeTitle.visible)
            verify(!findChild(drawer, "avatarSection").visible)

            mouseClick(findChild(drawer, "hideSidebarItem"))
            tryCompare(drawer, "width", 200)
            verify(homeTitle.visible)
        }

        function test_entriesSwitchTabsThatKeepTheirPlaceOrPushTheirRoute() {
            const shell = openShell()
            const drawer = findChild(shell, "sideDrawer")
            tryVerify(() => branchStack(shell, 0) && branchStack(shell, 0).currentItem)
            const home = branchStack(shell, 0).currentItem

            mouseClick(findChild(drawer, "drawerItem1"))
            compare(AppRouter.currentBranch, 1)
            tryVerify(() => branchStack(shell, 1) && branchStack(shell, 1).currentItem)
            const companies = branchStack(shell, 1).currentItem
            verify(companies.isSearchSettingsMode)
            compare(companies.title, "Company Fundamentals")
            verify(!findChild(shell, "branch0").visible)

            // A page pushed inside a tab stays there while another tab is shown.
            AppRouter.push("/companies-tab")
            tryCompare(branchStack(shell, 1), "depth", 2)
            mouseClick(findChild(drawer, "drawerItem0"))
            compare(branchStack(shell, 0).currentItem, home)
            mouseClick(findChild(drawer, "drawerItem1"))
            compare(branchStack(shell, 1).depth, 2)
            compare(branchStack(shell, 1).get(0), companies)
            AppRouter.pop()
            tryCompare(branchStack(shell, 1), "depth", 1)

            // "Historical Correlations" covers the whole window, drawer included.
            mouseClick(findChild(drawer, "drawerItem3"))
            tryVerify(() => rootStack().depth === 2 && !rootStack().busy)
            const correlations = rootStack().currentItem
            verify(correlations.isCorrelationMode)
            verify(!correlations.isSearchSettingsMode)
            compare(correlations.width, 1200)
            mouseClick(findChild(correlations, "backButton"))
            tryVerify(() => rootStack().depth === 1 && !rootStack().busy)
            compare(rootStack().currentItem, shell)
            compare(branchStack(shell, 1).currentItem, companies)

            mouseClick(findChild(drawer, "drawerItem6"))
            compare(AppRouter.currentBranch, 3)
            mouseClick(findChild(drawer, "drawerItem7"))
            tryVerify(() => rootStack().currentItem.objectName === "settingsScreen")
        }

        // A page route hands its extra to its screen as "pageArguments": every such screen takes it, also
        // one that reads nothing of it.
        function test_everyPageRouteHandsItsScreenTheExtra() {
            failOnWarning(/pageArguments/)
            verify(DemoServerFixtures.start())
            const stack = rootStack()
            // The code check's page sends a signed-in user home.
            const locations = RouteTableFixtures.pageLocations().filter(location => location !== "/login-verification")
            verify(locations.includes("/trade-log") && locations.includes("/user/AAPL"), locations)
            for (const location of locations) {
                AppRouter.push(location, { from: "test" })
                tryVerify(() => stack.depth === 2 && !stack.busy, 5000, location)
                verify(stack.currentItem.objectName !== "routeErrorScreen", location)
                compare(stack.currentItem.pageArguments.from, "test", location)
                AppRouter.pop()
                tryVerify(() => stack.depth === 1 && !stack.busy, 5000, location)
            }
        }

        function test_anUnknownPathShowsTheErrorPageWithAWayHome() {
            AppRouter.go("/nowhere")
            tryVerify(() => rootStack().currentItem && rootStack().currentItem.objectName === "routeErrorScreen" && !rootStack().busy)
            compare(findChild(rootStack().currentItem, "errorText").text, "no routes for location: /nowhere")
            mouseClick(findChild(rootStack().currentItem, "homeButton"))
            tryVerify(() => rootStack().currentItem.objectName === "containerScreen")
            compare(AppRouter.state.matchedLocation, "/home")
        }

        SignalSpy {
            id: alerts
            target: ConnectivityManager
            signalName: "dialogShowingChanged"
        }

        function test_twoLossesOfTheNetworkShowOneAlert() {
            openShell()
            // The watch starts after the shell's first frame.
            tryVerify(() => {
                SessionHooks.loseConnection()
                return ConnectivityManager.isDialogShowing
            })
            alerts.clear()
            SessionHooks.loseConnection()
            wait(0) // runs the second loss's queued request to show the alert, which is to change nothing
            compare(alerts.count, 0)
            const dialog = findChild(app, "noInternetDialog")
            tryVerify(() => dialog.opened)
            mouseClick(findChild(dialog.contentItem, "okButton"))
            tryVerify(() => !ConnectivityManager.isDialogShowing)
            tryVerify(() => !dialog.visible)
            SessionHooks.loseConnection()
            tryVerify(() => ConnectivityManager.isDialogShowing)
            dialog.close()
            tryVerify(() => !ConnectivityManager.isDialogShowing)
        }
    }
}
