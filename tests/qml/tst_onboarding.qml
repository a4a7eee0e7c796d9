import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The introduction's pages, the next button with its ring, skipping and finishing.
Item {
    id: scene
    width: 1100
    height: 800

    TestCase {
        name: "Onboarding"
        when: windowShown

        Component {
            id: screenView
            OnboardingScreen {
                width: 1100
                height: 800
            }
        }

        function init() {
            PreferenceFixtures.useEmptyStore()
            SessionHooks.signIn()
            AppRouter.go("/settings")
        }

        function wentHome() {
            return AppRouter.state.matchedLocation === "/home"
        }

        function cleanup() {
            PreferenceFixtures.useEmptyStore()
        }

        function openScreen() {
            return createTemporaryObject(screenView, scene)
        }

        function pageOf(screen, index) {
            return findChild(findChild(screen, "pager"), "page" + index)
        }

        function test_anEmptyStoreShowsTheFivePagesFromTheFirst() {
            const screen = openScreen()
            verify(screen.cubit.state.isLoaded)
            verify(!findChild(screen, "spinner").visible)
            compare(findChild(screen, "pager").count, 5)
            compare(findChild(pageOf(screen, 0), "pageTitle").text, "Stop losing money!")
            tryVerify(() => findChild(pageOf(screen, 0), "pageImage").loaded)
            compare(findChild(screen, "buttonText").text, "Let's go")
            compare(findChild(screen, "progressRing").value, 0.2)
            wait(0) // lets a queued departure run: none is to come
            verify(!wentHome())
        }

        function test_nextMovesOnAndFinishesOnTheLastPage() {
            const screen = openScreen()
            const pager = findChild(screen, "pager")
            const next = findChild(screen, "nextButton")
            for (let page = 1; page < 5; ++page) {
                mouseClick(next)
                tryCompare(screen.cubit.state, "currentPage", page)
                tryCompare(pager, "contentX", page * pager.width)
            }
            compare(findChild(screen, "buttonText").text, "Get started")
            compare(PreferenceFixtures.getInt("onboarding_last_page"), 4)
            compare(findChild(screen, "progressRing").value, 1)

            mouseClick(next)
            tryVerify(wentHome)
            verify(screen.cubit.state.isCompleted)
            compare(screen.cubit.state.pageCount, 5)
            compare(PreferenceFixtures.getBool("onboarding_completed"), true)
        }

        function test_skipCompletesAndLeaves() {
            const screen = openScreen()
            mouseClick(findChild(screen, "skipButton"))
            tryVerify(wentHome)
            verify(screen.cubit.state.wasShown)
            compare(PreferenceFixtures.getBool("onboarding_completed"), true)
            verify(PreferenceFixtures.getString("onboarding_completed_date") !== undefined)
        }

        function test_anOldAccountLeavesAtOnceWithoutPages() {
            const created = new Date(Date.now() - 8 * 24 * 3600 * 1000).toISOString()
            PreferenceFixtures.setString("user", JSON.stringify({ id: "u1", createdAt: created }))
            const screen = openScreen()
            verify(screen.cubit.state.isCompleted)
            verify(!screen.cubit.state.wasShown)
            tryVerify(wentHome)
            verify(!findChild(screen, "onboardingCarousel").visible)
            compare(PreferenceFixtures.getBool("onboarding_completed"), true)
        }

        function test_aStoredPageBeyondThePagesStillShowsThem() {
            PreferenceFixtures.setInt("onboarding_last_page", 9)
            const screen = openScreen()
            verify(screen.cubit.state.isLoaded)
            compare(screen.cubit.state.currentPage, 4)
            compare(findChild(screen, "buttonText").text, "Get started")
            // The carousel itself starts at the first page.
            compare(findChild(screen, "pager").currentIndex, 0)
            wait(0) // lets a queued departure run: none is to come
            verify(!wentHome())
        }

        function test_aFailedStartLeavesInsteadOfSpinning() {
            PreferenceFixtures.useEmptyStore(false)
            const screen = openScreen()
            verify(screen.cubit.state.isError)
            tryVerify(wentHome)
        }
    }
}
