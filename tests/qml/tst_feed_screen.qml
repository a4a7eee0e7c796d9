import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The social feed: the prompt until the profile is complete, the empty state, posts with a progress
// row and the next page while scrolling, deleting an own post, and the create-post dialog.
Item {
    id: scene
    width: 800
    height: 760

    MyUserCubit {
        id: me
    }

    TestCase {
        name: "FeedScreen"
        when: windowShown

        Component {
            id: screenComponent
            FeedScreen { anchors.fill: parent }
        }

        function init() {
            SocialFixtures.start()
        }

        function openScreen(complete) {
            SocialFixtures.publishMe(me, complete)
            const screen = createTemporaryObject(screenComponent, scene, { myUser: me })
            tryVerify(() => screen.viewState.isFeedLoaded, 5000)
            return screen
        }

        function snackText(screen) {
            return findChild(findChild(screen, "feedSnackBar"), "snackBarText")
        }

        function list(screen) {
            const view = findChild(screen, "postList")
            view.forceLayout()
            return view
        }

        function test_withoutAUserNameThePromptShowsInsteadOfThePosts() {
            SocialFixtures.feedPages([3])
            const screen = openScreen(false)
            const prompt = findChild(screen, "completeProfilePrompt")
            verify(prompt.visible)
            compare(findChild(prompt, "promptHeading").text, "This is where your feed lives!")
            compare(findChild(prompt, "promptMainButton").title, "Complete Profile")
            verify(!findChild(screen, "feedList").visible)
            SocialFixtures.publishMe(me, true) // the profile screen completed it
            verify(!prompt.visible)
            verify(findChild(screen, "feedList").visible)
        }

        function test_anEmptyFeedInvitesToPostAndFollow() {
            const screen = openScreen(true)
            const empty = findChild(screen, "emptyFeed")
            verify(empty.visible)
            compare(findChild(empty, "promptHeading").text, "Nobody posted yet!")
            compare(findChild(empty, "promptMainButton").title, "Write a post!")
            compare(findChild(empty, "promptSecondaryButton").title, "Follow people")
        }

        function test_postsShowWithAProgressRowAndPageWhileScrolling() {
            SocialFixtures.feedPages([20, 5])
            const screen = openScreen(true)
            const view = list(screen)
            compare(view.count, 20)
            verify(view.footerItem.visible)
            const first = view.itemAtIndex(0)
            compare(findChild(first, "authorName").text, "Ann Lee")
            compare(findChild(first, "viewsText").text, "1.5K")
            // A post's text takes the height of its wrapped lines, with no band below it.
            const text = findChild(first, "postText")
            verify(text.contentHeight > 0)
            compare(text.parent.height, text.contentHeight)
            compare(SocialFixtures.feedRequestCount(), 1)

            view.positionViewAtEnd()
            tryCompare(view, "count", 25, 5000)
            compare(SocialFixtures.lastFeedQuery(), "limit=20&offset=20")
            tryVerify(() => !view.footerItem.visible)
            view.positionViewAtBeginning()
            view.positionViewAtEnd()
            // Proves that no third page is asked for.
            wait(200)
            compare(SocialFixtures.feedRequestCount(), 2)
        }

        function test_deletingAnOwnPostAsksThenReloads() {
            SocialFixtures.feedPages([2])
            const screen = openScreen(true)
            const cell = list(screen).itemAtIndex(1)
            const menuButton = findChild(cell, "postMenuButton")
            verify(menuButton.visible)
            mouseClick(menuButton)
            const deleteItem = findChild(cell, "deletePostItem")
            tryVerify(() => deleteItem.visible)
            mouseClick(deleteItem)
            const dialog = findChild(screen, "deletePostDialog")
            tryVerify(() => dialog.opened)
            mouseClick(findChild(screen, "cancelDeleteButton"))
            tryVerify(() => !dialog.visible)
            compare(SocialFixtures.deleteRequestCount("p1"), 0)

            mouseClick(menuButton)
            tryVerify(() => deleteItem.visible)
            mouseClick(deleteItem)
            tryVerify(() => dialog.opened)
            mouseClick(findChild(screen, "confirmDeleteButton"))
            tryCompare(snackText(screen), "text", "Post deleted", 5000)
            compare(SocialFixtures.deleteRequestCount("p1"), 1)
            tryVerify(() => SocialFixtures.feedRequestCount() === 2, 5000)
        }

        function test_theTextFieldShowsSeveralLinesAndGrowsWithItsText() {
            const screen = openScreen(true)
            mouseClick(findChild(screen, "createPostButton"))
            const dialog = findChild(screen, "createPostDialog")
            tryVerify(() => dialog.opened)
            const field = findChild(dialog, "postField")
            const input = findChild(dialog, "postInput")
            const placeholder = findChild(dialog, "placeholder")
            const line = placeholder.height // one line of the field's font
            verify(line > 10)
            verify(placeholder.visible)
            verify(field.height >= 3 * line, "an empty field is " + field.height + " high")
            verify(input.height >= placeholder.y + placeholder.height) // the hint is inside the field

            const empty = field.height
            input.text = "one\ntwo\nthree\nfour"
            verify(field.height > empty)
            verify(input.height >= input.contentHeight) // all four lines in view
            input.text = "1\n2\n3\n4\n5\n6\n7\n8\n9"
            const tallest = field.height
            verify(tallest >= 5 * line && tallest < 6 * line, "nine lines make the field " + tallest + " high")
            input.text += "\n10"
            compare(field.height, tallest) // from five lines on the text scrolls
        }

        function test_theDialogCountsKeepsItsTextAndClearsItOnlyAfterAPost() {
            const screen = openScreen(true)
            mouseClick(findChild(screen, "createPostButton"))
            const dialog = findChild(screen, "createPostDialog")
            tryVerify(() => dialog.opened)
            const input = findChild(dialog, "postInput")
            const post = findChild(dialog, "postButton")
            const counter = findChild(dialog, "postCounter")
            verify(!post.enabled)
            input.text = "   \n  "
            verify(!post.enabled) // blanks only
            input.text = "a".repeat(500)
            verify(post.enabled)
            compare(counter.text, "500/500")
            input.text = "a".repeat(501)
            verify(!post.enabled)
            compare(counter.color, Theme.colorScheme.error)

            input.text = "Hello $SPY"
            mouseClick(findChild(dialog, "cancelPostButton"))
            tryVerify(() => !dialog.visible)
            mouseClick(findChild(screen, "createPostButton"))
            tryVerify(() => dialog.opened)
            compare(input.text, "Hello $SPY")

            SocialFixtures.setPostingFails(true)
            mouseClick(post)
            tryVerify(() => !dialog.visible)
            tryVerify(() => findChild(screen, "feedError").visible, 5000)
            compare(SocialFixtures.lastPostedContent(), "Hello $SPY")
            compare(screen.draftText, "Hello $SPY") // a failed post keeps the text

            SocialFixtures.setPostingFails(false)
            mouseClick(findChild(findChild(screen, "feedError"), "promptMainButton"))
            tryVerify(() => screen.viewState.isFeedLoaded, 5000)
            mouseClick(findChild(screen, "createPostButton"))
            tryVerify(() => dialog.opened)
            mouseClick(post)
            tryCompare(snackText(screen), "text", "Post created successfully!", 5000)
            compare(screen.draftText, "")
        }
    }
}
