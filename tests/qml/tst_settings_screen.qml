import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// Settings: the entries with the stored and then the server's counts, which entries show a value or a
// chevron, deleting asked twice, and the error text in place of the list.
Item {
    id: scene
    width: 800
    height: 900

    MyUserCubit { id: me }

    TestCase {
        name: "SettingsScreen"
        when: windowShown

        Component {
            id: screenComponent
            SettingsScreen { anchors.fill: parent }
        }

        function init() {
            ProfileFixtures.start()
            UserFixtures.publishNobody(me)
        }

        function cells(screen) {
            const entries = findChild(screen, "entries")
            const found = []
            for (let i = 0; i < entries.children.length; ++i) {
                if (entries.children[i].objectName === "settingsCell")
                    found.push(entries.children[i])
            }
            return found
        }

        function test_theEntriesShowTheServersCounts() {
            ProfileFixtures.signIn({ id: "u1", displayName: "Kari", watchlist: ["AAPL"] }, null)
            ProfileFixtures.serve("GET", "/users/profile", { id: "u1", displayName: "Kari", watchlist: ["AAPL", "MSFT"],
                                  strategyFilters: { BULL_PUT: { enabled: true } } }, 200)
            const screen = createTemporaryObject(screenComponent, scene, { myUser: me })
            let rows = cells(screen)
            compare(rows.length, 6)
            compare(findChild(rows[0], "value").text, "1") // the stored user at once
            tryVerify(() => findChild(cells(screen)[0], "value").text === "2")
            rows = cells(screen)
            compare(findChild(rows[1], "value").text, "1")
            compare(findChild(rows[0], "title").text, "🏦 Companies")
            verify(findChild(rows[2], "chevron").visible)
            verify(!findChild(rows[2], "value").visible)
            verify(!findChild(rows[4], "chevron").visible)
            verify(!findChild(rows[5], "chevron").visible)
            compare(me.state.displayName, "Kari")
        }

        function test_deletingAsksTwiceAndCancelLeavesTheFirstQuestion() {
            ProfileFixtures.signIn({ id: "u1" }, null)
            ProfileFixtures.serve("GET", "/users/profile", { id: "u1" })
            ProfileFixtures.fail("DELETE", "/users/profile", 500, "Down")
            const screen = createTemporaryObject(screenComponent, scene, { myUser: me })
            tryVerify(() => screen.settings.isLoaded)
            mouseClick(cells(screen)[5])
            const first = findChild(screen, "deleteAccountDialog")
            tryVerify(() => first.opened)
            mouseClick(findChild(screen, "deleteYesButton"))
            const second = findChild(screen, "deleteAccountFinalDialog")
            tryVerify(() => second.opened)
            mouseClick(findChild(screen, "deleteCancelButton"))
            tryVerify(() => !second.visible)
            verify(first.visible)
            compare(ProfileFixtures.requestCount("DELETE", "/users/profile"), 0)

            mouseClick(findChild(screen, "deleteYesButton"))
            tryVerify(() => second.opened)
            mouseClick(findChild(screen, "deleteConfirmButton"))
            tryVerify(() => !first.visible && !second.visible)
            tryCompare(findChild(screen, "settingsError"), "text", "Error: Failed to delete account", 10000)
            verify(!findChild(screen, "entries").visible)
            compare(ProfileFixtures.requestCount("DELETE", "/users/profile"), 1)
        }

        function test_withoutAStoredUserAFailedReadReplacesTheList() {
            ProfileFixtures.fail("GET", "/users/profile", 500, "Down")
            const screen = createTemporaryObject(screenComponent, scene, { myUser: me })
            compare(findChild(cells(screen)[0], "value").text, "0")
            tryVerify(() => findChild(screen, "settingsError").visible, 5000)
            compare(findChild(screen, "settingsError").text, "Error: Exception: Down")
        }
    }
}
