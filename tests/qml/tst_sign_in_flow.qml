import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// Signing in as a new user would: the number on the sign-in screen, the verification screen above
// it, the countdown and a new code, the code, and the home tab of the navigation shell.
Item {
    id: scene
    width: 700
    height: 760

    TestCase {
        name: "SignInFlow"
        when: windowShown

        Component {
            id: appView
            RoutedApp {
                width: 700
                height: 760
            }
        }

        function rootStack(app) {
            return findChild(app, "rootStack")
        }

        function currentScreen(app) {
            return rootStack(app).currentItem
        }

        function test_aNewUserSignsInAndLandsOnTheHomeTab() {
            AuthFixtures.start()
            const app = createTemporaryObject(appView, scene) // starts the router: nobody is signed in
            tryVerify(() => currentScreen(app) && currentScreen(app).objectName === "loginScreen" && !rootStack(app).busy)

            const login = currentScreen(app)
            findChild(login, "numberField").forceActiveFocus()
            for (const key of "2025550143")
                keyClick(key)
            mouseClick(findChild(login, "continueButton"))
            tryVerify(() => currentScreen(app).objectName === "loginVerificationScreen" && !rootStack(app).busy)
            compare(rootStack(app).depth, 2)

            const verification = currentScreen(app)
            verify(findChild(verification, "backIcon").visible)
            tryCompare(findChild(verification, "countdown"), "text", "00:59")
            // One code from each screen, both for the normalised number.
            compare(AuthFixtures.requestCount("POST", "/auth/phone-login"), 2)
            compare(AuthFixtures.lastBody("/auth/phone-login"), '{"phoneNumber":"+12025550143"}')

            AuthFixtures.passSeconds(verification.cubit, 59)
            mouseClick(findChild(verification, "resendButton"))
            tryCompare(findChild(verification, "countdown"), "text", "00:59")
            compare(AuthFixtures.requestCount("POST", "/auth/phone-login"), 3)

            const code = findChild(verification, "codeField")
            code.forceActiveFocus()
            for (const key of "123456")
                keyClick(key)
            mouseClick(findChild(verification, "loginButton"))
            tryVerify(() => currentScreen(app).objectName === "containerScreen")
            compare(rootStack(app).depth, 1)
            compare(AppRouter.state.matchedLocation, "/home")
            compare(AuthFixtures.storedToken(), "t-7")
            compare(AuthFixtures.preference("user_id_nodejs"), "u7")
        }
    }
}
