import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The code-verification screen: the number from its arguments, the countdown and the resend rules,
// the notices in the snack bar, and the sign-in that stores the session.
Item {
    id: scene
    width: 700
    height: 760

    TestCase {
        name: "LoginVerificationScreen"
        when: windowShown

        Component {
            id: screenComponent
            LoginVerificationScreen { anchors.fill: parent }
        }

        function init() {
            AuthFixtures.start()
        }

        function openScreen(pageArguments) {
            return createTemporaryObject(screenComponent, scene, { pageArguments: pageArguments })
        }

        // The screen with a code sent and the countdown at 00:59.
        function openWithCodeSent() {
            const screen = openScreen({ phoneNumber: "+15555550100" })
            tryCompare(findChild(screen, "countdown"), "text", "00:59")
            return screen
        }

        function snackBarText(screen) {
            return findChild(screen, "snackBarText").text
        }

        function test_theBackArrowShowsOnlyAboveAnotherPage() {
            verify(!findChild(openScreen(undefined), "backIcon").visible)
        }

        function test_withoutANumberOnlyTheEmailNoticeShows() {
            const screens = [openScreen(undefined), openScreen({ phoneNumber: 12345 })]
            for (const screen of screens) {
                verify(findChild(screen, "emailNotice").visible)
                verify(!findChild(screen, "codeField").visible)
                verify(!findChild(screen, "instruction").visible)
                mouseClick(findChild(screen, "resendButton"))
            }
            // Proves that nothing is sent: a request would have reached the server by now.
            wait(300)
            compare(AuthFixtures.requestCount("POST", "/auth/phone-login"), 0)
        }

        function test_theCountdownRunsDownAndOpensTheResend() {
            const screen = openWithCodeSent()
            const countdown = findChild(screen, "countdown")
            const resend = findChild(screen, "resendButton")
            compare(findChild(screen, "appBar").title, "Verification")
            verify(findChild(screen, "instruction").visible)
            compare(findChild(screen, "codeField").placeholderText, " XXXXXX")
            compare(resend.opacity, 0.5)
            AuthFixtures.passSeconds(screen.cubit, 1)
            compare(countdown.text, "00:58")
            AuthFixtures.passSeconds(screen.cubit, 49)
            compare(countdown.text, "00:9")
            AuthFixtures.passSeconds(screen.cubit, 8)
            compare(countdown.text, "00:1")
            verify(countdown.visible)
            AuthFixtures.passSeconds(screen.cubit, 1)
            verify(!countdown.visible)
            compare(resend.opacity, 1)
        }

        function test_theResendWaitsForTheCountdown() {
            const screen = openWithCodeSent()
            mouseClick(findChild(screen, "resendButton")) // locked: nothing happens
            wait(0)
            verify(!findChild(screen, "snackBar").shown)
            compare(AuthFixtures.requestCount("POST", "/auth/phone-login"), 1)

            AuthFixtures.passSeconds(screen.cubit, 59)
            mouseClick(findChild(screen, "resendButton"))
            tryCompare(findChild(screen, "countdown"), "text", "00:59")
            compare(snackBarText(screen), "New code has been sent")
            compare(AuthFixtures.requestCount("POST", "/auth/phone-login"), 2)
        }

        function test_aShortCodeIsRefusedHere() {
            const screen = openWithCodeSent()
            findChild(screen, "codeField").text = "12345"
            mouseClick(findChild(screen, "loginButton"))
            compare(snackBarText(screen), "Please enter a valid code")
            verify(findChild(screen, "snackBar").shown)
            compare(AuthFixtures.requestCount("POST", "/auth/phone-verification"), 0)
        }

        function test_theRightCodeStoresTheSessionAndSignsIn() {
            const screen = openWithCodeSent()
            findChild(screen, "codeField").text = "123456"
            mouseClick(findChild(screen, "loginButton"))
            verify(findChild(screen, "loadingSpinner").visible)
            tryVerify(() => AuthFixtures.storedToken() === "t-7")
            // The introduction decides whether the user sees it or goes on home.
            tryVerify(() => AppRouter.state.matchedLocation === "/onboarding")
            compare(AuthFixtures.preference("user_id_nodejs"), "u7")
            compare(AuthFixtures.preference("last_login_method"), "phone")
            compare(AuthFixtures.lastBody("/auth/phone-verification"), '{"phoneNumber":"+15555550100","verificationCode":"123456"}')
        }

        function test_enterInTheCodeSignsInAndTabReachesTheButtons() {
            const screen = openWithCodeSent()
            const field = findChild(screen, "codeField")
            verify(field.activeFocus, "the code field has focus from the start")
            keyClick(Qt.Key_Tab)
            verify(findChild(screen, "loginButton").activeFocus)
            keyClick(Qt.Key_Tab)
            verify(findChild(screen, "resendButton").activeFocus)

            field.forceActiveFocus()
            for (const key of "123456")
                keyClick(key)
            keyClick(Qt.Key_Enter)
            tryVerify(() => AuthFixtures.storedToken() === "t-7")
            compare(AuthFixtures.lastBody("/auth/phone-verification"), '{"phoneNumber":"+15555550100","verificationCode":"123456"}')
        }
    }
}
