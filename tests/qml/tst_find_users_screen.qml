import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// Finding users: the opening texts without a request, one search once the typing rests, the row's texts
// and its follow button waiting for its answer, and a search without hits.
Item {
    id: scene
    width: 800
    height: 700

    TestCase {
        name: "FindUsersScreen"
        when: windowShown

        Component {
            id: screenComponent
            FindUsersScreen { anchors.fill: parent }
        }

        function init() {
            // The list's progress row is made: a file of bound components got none.
            failOnWarning(/Component is not ready/)
            ProfileFixtures.start()
        }

        function openScreen() {
            const screen = createTemporaryObject(screenComponent, scene)
            // Drawn before any typing: a first frame drawn between two key clicks took longer than the
            // search's rest on a busy machine, and the first key was searched for alone.
            waitForRendering(screen)
            findChild(screen, "searchField").forceActiveFocus()
            return screen
        }

        function test_opensWithTheSearchTextsAndAsksNothing() {
            const screen = openScreen()
            verify(findChild(screen, "usersEmpty").visible)
            compare(findChild(screen, "emptyTitle").text, "Start searching for users")
            compare(findChild(screen, "emptyMessage").text, "Use the search bar above")
            compare(findChild(screen, "emptyIcon").glyph, "\uf0c0")
            // Proves that nothing is searched for.
            wait(400)
            compare(ProfileFixtures.requestCount("GET", "/social/users/search"), 0)
        }

        function test_typingSearchesOnceAndARowFollows() {
            ProfileFixtures.serve("GET", "/social/users/search", { data: [
                { id: "social-maya", displayName: "Maya Chen", username: "mayatrades", bio: "Iron condors",
                  followersCount: 1500, postsCount: 12 }
            ] })
            ProfileFixtures.serve("POST", "/social/follow/social-maya",
                                  { data: { id: "f1", followerId: "me", followingId: "social-maya" } }, 300)
            const screen = openScreen()
            keyClick(Qt.Key_M)
            keyClick(Qt.Key_A)
            const list = findChild(screen, "userList")
            tryCompare(list, "count", 1, 5000)
            compare(ProfileFixtures.requestCount("GET", "/social/users/search"), 1)
            compare(ProfileFixtures.lastQuery("GET", "/social/users/search"), "q=ma&limit=20&offset=0")

            // The view makes its delegates at its next layout, not when its count changes.
            list.forceLayout()
            tryVerify(() => list.itemAtIndex(0) !== null, 5000)
            const cell = list.itemAtIndex(0)
            compare(findChild(cell, "nameText").text, "Maya Chen")
            compare(findChild(cell, "handleText").text, "@mayatrades")
            compare(findChild(cell, "countsText").text, "1.5K followers • 12 posts")
            const follow = findChild(cell, "followButton")
            compare(follow.text, "Follow")
            mouseClick(follow)
            verify(!follow.enabled) // waits for its answer
            mouseClick(follow)
            tryCompare(follow, "text", "Following", 5000)
            verify(follow.enabled)
            compare(ProfileFixtures.requestCount("POST", "/social/follow/social-maya"), 1)
            compare(list.count, 1)

            // A row opens that user's profile.
            mouseClick(findChild(cell, "nameText"))
            compare(AppRouter.state.matchedLocation, "/user/social-maya")
            AppRouter.pop()
        }

        // A full page of users may have more behind it: the progress row ends the list.
        function test_aFullPageEndsWithTheProgressRow() {
            const users = []
            for (let i = 0; i < 20; ++i)
                users.push({ id: "user-" + i, displayName: "Trader " + i, username: "trader" + i })
            ProfileFixtures.serve("GET", "/social/users/search", { data: users })
            const screen = openScreen()
            keyClick(Qt.Key_T)
            const list = findChild(screen, "userList")
            tryCompare(list, "count", 20, 5000)
            tryVerify(() => list.footerItem !== null && list.footerItem.visible, 5000)
            compare(list.footerItem.objectName, "progressRow")
            compare(list.footerItem.height, 56)
        }

        function test_aSearchWithoutHitsSaysSoAndTheClearControlEmptiesIt() {
            ProfileFixtures.serve("GET", "/social/users/search", { data: [] })
            const screen = openScreen()
            keyClick(Qt.Key_Z)
            tryCompare(findChild(screen, "emptyTitle"), "text", "No users found", 5000)
            compare(findChild(screen, "emptyMessage").text, "Try a different search term")
            compare(findChild(screen, "emptyIcon").glyph, "\uf010")
            const clear = findChild(screen, "clearSearchButton")
            verify(clear.visible)
            mouseClick(clear)
            compare(findChild(screen, "searchField").text, "")
            compare(findChild(screen, "emptyTitle").text, "Start searching for users")
        }
    }
}
