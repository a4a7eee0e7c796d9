import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// Signing in as a new user would: the number on the sign-in screen, the verification screen above
// it with the code that the sign-in screen asked for, the countdown and a new code, the code, the
// introduction once, and the home tab of the navigation shell.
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
            // One code per sign-in, for the normalised number: the verification screen keeps the sign-in
            // screen's code, and its countdown runs from that request.
            tryVerify(() => findChild(verification, "countdown").visible)
            verify(findChild(verification, "countdown").text.startsWith("00:5"))
            compare(AuthFixtures.requestCount("POST", "/auth/phone-login"), 1)
            compare(AuthFixtures.lastBody("/auth/phone-login"), '{"phoneNumber":"+12025550143"}')

            AuthFixtures.passSeconds(verification.cubit, 59)
            mouseClick(findChild(verification, "resendButton"))
            tryCompare(findChild(verification, "countdown"), "text", "00:59")
            compare(AuthFixtures.requestCount("POST", "/auth/phone-login"), 2)

            const code = findChild(verification, "codeField")
            code.forceActiveFocus()
            for (const key of "123456")
                keyClick(key)
            mouseClick(findChild(verification, "loginButton"))
            tryVerify(() => currentScreen(app).objectName === "onboardingScreen" && !rootStack(app).busy)
            compare(rootStack(app).depth, 1)
            compare(AuthFixtures.storedToken(), "t-7")
            compare(AuthFixtures.preference("user_id_nodejs"), "u7")

            const onboarding = currentScreen(app)
            tryVerify(() => onboarding.cubit.state.isLoaded)
            waitForRendering(onboarding)
            mouseClick(findChild(onboarding, "skipButton"))
            tryVerify(() => currentScreen(app).objectName === "containerScreen")
            compare(rootStack(app).depth, 1)
            compare(AppRouter.state.matchedLocation, "/home")
        }

        function test_aUserWhoSawTheIntroductionGoesStraightHome() {
            AuthFixtures.start()
            PreferenceFixtures.setBool("onboarding_completed", true)
            const app = createTemporaryObject(appView, scene)
            AppRouter.go("/login")
            AppRouter.push("/login-verification", { phoneNumber: "+12025550143" })
            tryVerify(() => currentScreen(app).objectName === "loginVerificationScreen" && !rootStack(app).busy)
            const verification = currentScreen(app)
            tryVerify(() => findChild(verification, "countdown").visible)
            findChild(verification, "codeField").text = "123456"
            mouseClick(findChild(verification, "loginButton"))
            tryVerify(() => currentScreen(app).objectName === "containerScreen")
            compare(AppRouter.state.matchedLocation, "/home")
        }
    }
}
