import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The profile: the own profile's actions, another user's follow with its count and the posts kept,
// saving an untouched form, and the page without any user.
Item {
    id: scene
    width: 800
    height: 900

    MyUserCubit { id: me }

    readonly property var meJson: ({ id: "me-1", displayName: "Kari", username: "kari", createdAt: "2024-03-05T12:00:00.000Z" })

    TestCase {
        name: "UserProfileScreen"
        when: windowShown

        Component {
            id: screenComponent
            UserProfileScreen { anchors.fill: parent }
        }

        function init() {
            ProfileFixtures.start()
            UserFixtures.publishNobody(me)
        }

        function post(id) {
            return { id: id, userId: "u2", content: "Post " + id, user: { id: "u2", displayName: "Maya Chen" } }
        }

        function openScreen(properties) {
            properties.myUser = me
            return createTemporaryObject(screenComponent, scene, properties)
        }

        function header(screen) {
            const list = findChild(screen, "postList")
            return list.headerItem
        }

        function test_theOwnProfileShowsItsActionsAndNoFollow() {
            ProfileFixtures.signIn(scene.meJson, me)
            ProfileFixtures.serve("GET", "/users/me-1", scene.meJson)
            ProfileFixtures.serve("GET", "/social/users/me-1/posts", [])
            const screen = openScreen({ userId: "me-1" })
            tryVerify(() => !screen.profile.headerLoading)
            const top = header(screen)
            verify(findChild(screen, "settingsButton").visible)
            verify(findChild(top, "editProfileButton").visible)
            verify(findChild(top, "createPostButton").visible)
            verify(!findChild(top, "followButton").visible)
            compare(findChild(top, "userName").text, "kari")
            compare(findChild(top, "sinceText").text, "Since Mar 05, 2024")
            tryVerify(() => findChild(top, "noPosts").visible)
        }

        function test_followingCountsFromOneAndKeepsThePosts() {
            ProfileFixtures.signIn(scene.meJson, me)
            ProfileFixtures.serve("GET", "/users/u2", { id: "u2", displayName: "Maya Chen", username: "mayatrades" })
            ProfileFixtures.serve("GET", "/social/users/u2/posts", [post("p1"), post("p2")])
            ProfileFixtures.serve("POST", "/social/follow/u2", { data: { id: "f1", followerId: "me-1", followingId: "u2" } }, 200)
            const screen = openScreen({ userId: "u2" })
            const list = findChild(screen, "postList")
            tryCompare(list, "count", 2)
            const top = header(screen)
            verify(!findChild(screen, "settingsButton").visible)
            verify(!findChild(top, "editProfileButton").visible)
            const follow = findChild(top, "followButton")
            compare(follow.title, "Follow")
            compare(findChild(findChild(top, "followersCount"), "value").text, "0")

            waitForRendering(list)
            mouseClick(follow)
            tryVerify(() => findChild(top, "followSpinner").visible, 150)
            tryCompare(follow, "title", "Unfollow")
            compare(findChild(findChild(top, "followersCount"), "value").text, "1")
            compare(list.count, 2)
            verify(!findChild(top, "noPosts").visible)
        }

        function test_anUntouchedSaveSendsNothingAndReadsTheProfileAgain() {
            ProfileFixtures.signIn(scene.meJson, me)
            ProfileFixtures.serve("GET", "/users/me-1", scene.meJson)
            ProfileFixtures.serve("GET", "/social/users/me-1/posts", [])
            ProfileFixtures.serve("PUT", "/users/me", scene.meJson)
            const screen = openScreen({ userId: "me-1", startInEditMode: true })
            tryVerify(() => !screen.profile.headerLoading)
            const top = header(screen)
            verify(findChild(top, "editForm").visible)
            compare(findChild(top, "displayNameField").text, "Kari")
            mouseClick(findChild(top, "saveButton"))
            tryCompare(findChild(findChild(screen, "profileSnackBar"), "snackBarText"), "text", "Profile updated successfully")
            compare(JSON.stringify(ProfileFixtures.lastBody("PUT", "/users/me")), "{}")
            tryVerify(() => ProfileFixtures.requestCount("GET", "/users/me-1") === 2)
            verify(!findChild(top, "editForm").visible)
        }

        function test_withoutAnyUserThePageSaysSo() {
            const screen = openScreen({})
            verify(findChild(screen, "unavailableText").visible)
            compare(findChild(screen, "appBar").title, "Profile")
            verify(!findChild(screen, "profilePosts").visible)
        }
    }
}
