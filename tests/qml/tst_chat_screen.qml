import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The AI chat screen: its texts, the history, sending with Enter, the typing indicator, the reply, a
// first question from the route's extra, and a failure's notice.
Item {
    id: scene
    width: 800
    height: 760

    TestCase {
        name: "ChatScreen"
        when: windowShown

        Component {
            id: screenComponent
            ChatScreen { anchors.fill: parent }
        }

        function init() {
            ChatFixtures.start()
        }

        function openScreen(pageArguments) {
            const screen = createTemporaryObject(screenComponent, scene, { pageArguments: pageArguments })
            tryVerify(() => screen.viewState.isLoaded, 5000)
            return screen
        }

        function list(screen) {
            return findChild(screen, "messageList")
        }

        // The delegate of a row, once the list has laid out its latest rows.
        function row(screen, index) {
            list(screen).forceLayout()
            return list(screen).itemAtIndex(index)
        }

        function type(screen, text) {
            const input = findChild(screen, "messageInput")
            input.forceActiveFocus()
            for (const character of text)
                keyClick(character)
        }

        function test_anEmptyChatSendsNothingByItself() {
            const screen = openScreen(undefined)
            compare(findChild(screen, "appBar").title, "Chat with Orvantis AI")
            const empty = findChild(screen, "emptyChat")
            verify(empty.visible)
            compare(empty.text, "No messages yet.")
            compare(findChild(screen, "messageInput").placeholderText, "Start typing your message here...")
            verify(findChild(screen, "placeholder").visible)
            verify(!findChild(screen, "sendButton").visible)
            verify(!findChild(screen, "typingIndicator").visible)
            // Proves that nothing is sent by itself: a first question would have gone out by now.
            wait(2500)
            compare(ChatFixtures.chatRequestCount(), 0)
            compare(list(screen).count, 0)
        }

        function test_theHistoryShowsNewestAtTheBottom() {
            ChatFixtures.addHistory("user", "How is AAPL?")
            ChatFixtures.addHistory("assistant", "Apple is up.")
            const screen = openScreen(undefined)
            compare(list(screen).count, 2)
            verify(!findChild(screen, "emptyChat").visible)
            const newest = row(screen, 0)
            compare(newest.messageText, "Apple is up.")
            compare(newest.author, "Orvantis AI")
            verify(!newest.mine)
            verify(row(screen, 1).mine)
            verify(newest.y > row(screen, 1).y)
        }

        function test_aMessageSentWithEnterIsAnswered() {
            const screen = openScreen(undefined)
            type(screen, "Hi there")
            verify(findChild(screen, "sendButton").visible)
            keyClick(Qt.Key_Return, Qt.ShiftModifier) // a new line, not a send
            compare(findChild(screen, "messageInput").text, "Hi there\n")
            keyClick(Qt.Key_Return)
            compare(findChild(screen, "messageInput").text, "")
            compare(list(screen).count, 1)
            compare(row(screen, 0).messageText, "Hi there\n")
            verify(row(screen, 0).mine)

            const typing = findChild(screen, "typingIndicator")
            tryVerify(() => typing.visible, 3000)
            compare(findChild(screen, "typingText").text, "Orvantis AI is typing...")
            tryCompare(list(screen), "count", 2, 5000)
            compare(row(screen, 0).messageText, "Hello from Orvantis AI")
            verify(!typing.visible)
            compare(ChatFixtures.chatRequestCount(), 1)
        }

        function test_theSendButtonSends() {
            const screen = openScreen(undefined)
            type(screen, "Via button")
            mouseClick(findChild(screen, "sendButton"))
            compare(list(screen).count, 1)
            verify(!findChild(screen, "sendButton").visible)
        }

        function test_theFirstQuestionIsSentByItself() {
            const screen = openScreen({ firstQuestion: "How is SPY?" })
            compare(list(screen).count, 0)
            tryCompare(list(screen), "count", 1, 2000)
            compare(row(screen, 0).messageText, "How is SPY?")
            tryCompare(list(screen), "count", 2, 6000)
            compare(ChatFixtures.chatRequestCount(), 1)
        }

        function test_aFailedReplyShowsTheNoticeThenTheChatAgain() {
            ChatFixtures.answerWith(500, "Internal error")
            const screen = openScreen(undefined)
            type(screen, "Hello?")
            keyClick(Qt.Key_Return)
            const errorView = findChild(screen, "errorView")
            tryVerify(() => errorView.visible, 6000)
            compare(findChild(errorView, "errorText").text, "Something went wrong")
            verify(!findChild(screen, "messageInput").visible)
            compare(findChild(screen, "snackBarText").text, "Failed to get AI response")
            verify(findChild(screen, "snackBar").shown)
            tryVerify(() => !errorView.visible, 4000)
            verify(findChild(screen, "messageInput").visible)
            compare(list(screen).count, 1)
            compare(row(screen, 0).messageText, "Hello?")
        }
    }
}
