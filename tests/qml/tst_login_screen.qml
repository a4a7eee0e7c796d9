import QtQuick
import QtQuick.Controls
import QtTest
import Orvantis
import OrvantisTest

// The sign-in screen: its elements, the country picker, the suggested country, and the code request
// with its failure and its way on to the verification screen.
Item {
    id: scene
    width: 700
    height: 760

    TestCase {
        name: "LoginScreen"
        when: windowShown

        Component {
            id: screenComponent
            LoginScreen { anchors.fill: parent }
        }

        SignalSpy {
            id: verificationSpy
            signalName: "verificationRequested"
        }

        function init() {
            AuthFixtures.start()
        }

        function openScreen() {
            const screen = createTemporaryObject(screenComponent, scene)
            verificationSpy.clear()
            verificationSpy.target = screen.cubit
            return screen
        }

        function typeNumber(screen, digits) {
            const field = findChild(screen, "numberField")
            field.forceActiveFocus()
            for (const key of digits)
                keyClick(key)
        }

        function test_showsTheTitleBlockInputAndLinks() {
            const screen = openScreen()
            compare(findChild(screen, "productName").text, "Orvantis")
            compare(findChild(screen, "tagline").text, "Login to increase your option profits\nand reduce losses!")
            compare(findChild(screen, "simpleLoginNote").text, "Super simple login. No registration forms.\nWe don't ask for any additional info. ")
            compare(findChild(screen, "numberField").placeholderText, "Phone Number")
            compare(findChild(screen, "dialCode").text, "+1")
            compare(findChild(screen, "continueButton").title, "Login with phone number")
            verify(findChild(screen, "privacyPolicyLink").visible)
            verify(!findChild(screen, "errorBox").visible)
            verify(!findChild(screen, "lastLoginNote").visible)
        }

        function test_theLastPhoneSignInIsNoted() {
            AuthFixtures.setPreference("last_login_method", "phone")
            const note = findChild(openScreen(), "lastLoginNote")
            verify(note.visible)
            compare(note.text, "Last time you logged in with phone number.")
        }

        function test_thePickerListsThePreferredCountriesFirstAndSearches() {
            const screen = openScreen()
            mouseClick(findChild(screen, "countryButton"))
            const countries = screen.cubit.phoneInput.countries
            const all = countries.count
            compare([0, 1, 2, 3, 4].map(row => countries.codeAt(row)), ["AU", "AT", "BE", "CA", "CN"])
            compare(countries.codeAt(19), "US")
            tryVerify(() => findChild(screen, "phoneInput").pickerOpen)

            const search = findChild(Overlay.overlay, "countrySearch")
            compare(search.placeholderText, "Search by country name or dial code")
            search.text = "+49"
            compare(countries.count, 1)
            const germany = findChild(Overlay.overlay, "country_DE")
            verify(germany)
            mouseClick(germany)
            compare(findChild(screen, "dialCode").text, "+49")
            compare(screen.cubit.selectedCountryCode, "DE")
            tryVerify(() => !findChild(screen, "phoneInput").pickerOpen)
            tryCompare(search, "text", "") // cleared once closed
            compare(countries.count, all)
        }

        function test_aSuggestedCountryKeepsTheTypedDigits() {
            AuthFixtures.answerCountry("DE")
            const screen = openScreen()
            // Typed before the geolocation answer can arrive (nothing has run the event loop yet).
            typeNumber(screen, "30123456789")
            tryCompare(findChild(screen, "dialCode"), "text", "+49")
            compare(findChild(screen, "numberField").text, "30123456789")
            compare(screen.cubit.phoneInput.value.number, "+4930123456789")
        }

        function test_pressingBeforeTypingDoesNothing() {
            const screen = openScreen()
            mouseClick(findChild(screen, "continueButton"))
            verify(!screen.cubit.isSendingCode)
            // Proves that nothing is sent: a request would have reached the server by now.
            wait(300)
            compare(AuthFixtures.requestCount("POST", "/auth/phone-login"), 0)
        }

        function test_aRefusedCodeRequestShowsTheFailure() {
            AuthFixtures.refuseCodeRequests()
            const screen = openScreen()
            typeNumber(screen, "5555550100")
            mouseClick(findChild(screen, "continueButton"))
            const errorBox = findChild(screen, "errorBox")
            tryVerify(() => errorBox.visible)
            compare(findChild(screen, "errorText").text, "Failed to send verification code")
            compare(verificationSpy.count, 0)
        }

        function test_aSentCodeOpensTheVerificationOnce() {
            const screen = openScreen()
            typeNumber(screen, "5555550100")
            mouseClick(findChild(screen, "continueButton"))
            verify(findChild(screen, "sendingSpinner").visible)
            verify(!findChild(screen, "continueButton").visible)
            mouseClick(findChild(screen, "sendingSpinner")) // a further press while it works sends nothing
            verificationSpy.wait()
            compare(AuthFixtures.requestCount("POST", "/auth/phone-login"), 1)
            compare(AuthFixtures.lastBody("/auth/phone-login"), '{"phoneNumber":"+15555550100"}')
            compare(verificationSpy.signalArguments[0][0].phoneNumber, "+15555550100")
            // The verification screen opens above this one with the number.
            compare(AppRouter.state.matchedLocation, "/login-verification")
            compare(AppRouter.state.extra.phoneNumber, "+15555550100")
            verify(findChild(screen, "continueButton").visible)
            compare(AuthFixtures.preference("last_login_method"), "phone")
        }

        function test_enterInTheNumberAsksForTheCode() {
            const screen = openScreen()
            typeNumber(screen, "5555550100")
            keyClick(Qt.Key_Return)
            verificationSpy.wait()
            compare(AuthFixtures.requestCount("POST", "/auth/phone-login"), 1)
            compare(verificationSpy.signalArguments[0][0].phoneNumber, "+15555550100")
        }

        function test_tabFollowsTheFormFromTopToBottom() {
            const screen = openScreen()
            findChild(screen, "countryButton").forceActiveFocus(Qt.TabFocusReason)
            const order = ["numberField", "continueButton", "privacyPolicyLink"]
            for (const name of order) {
                keyClick(Qt.Key_Tab)
                verify(findChild(screen, name).activeFocus, name + " follows")
            }
        }
    }
}
