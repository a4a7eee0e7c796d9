import QtQuick
import QtQuick.Layouts
import Orvantis

// A chat: the messages (newest at the bottom), who is typing, and the input that sends.
Item {
    id: root
    signal sendRequested(string text)

    // Rows newest first: text, authorName, authorImage, isMine, isAssistant, timeText.
    property var messages
    property int messageCount: 0
    property var typingUsers: []

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing.lg
        anchors.rightMargin: Theme.spacing.lg
        anchors.bottomMargin: Theme.spacing.lg
        spacing: Theme.spacing.sm

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: list
                objectName: "messageList"
                anchors.fill: parent
                model: root.messages
                // The first row (the newest) lies at the bottom.
                verticalLayoutDirection: ListView.BottomToTop
                spacing: Theme.spacing.md
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                delegate: ChatBubble {
                    id: row
                    required property string text
                    required property string authorName
                    required property string authorImage
                    required property bool isMine
                    required property bool isAssistant
                    required property string timeText

                    width: ListView.view.width
                    messageText: row.text
                    author: row.authorName
                    imageUrl: row.authorImage
                    mine: row.isMine
                    assistant: row.isAssistant
                    time: row.timeText
                }
            }

            Text {
                objectName: "emptyChat"
                anchors.centerIn: parent
                visible: root.messageCount === 0
                text: "No messages yet."
                font: Theme.textTheme.bodyLarge.font
                color: Theme.tints.mutedText
            }
        }

        RowLayout {
            objectName: "typingIndicator"
            Layout.fillWidth: true
            visible: root.typingUsers.length > 0
            spacing: Theme.spacing.sm

            CircularSpinner {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
            }

            Text {
                objectName: "typingText"
                Layout.fillWidth: true
                text: root.typingUsers.join(", ") + " " + "is typing..."
                font: Theme.textTheme.bodySmall.font
                color: Theme.tints.mutedText
            }
        }

        ChatInputBar {
            Layout.fillWidth: true
            onSendRequested: text => root.sendRequested(text)
        }
    }
}
