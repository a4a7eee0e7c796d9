import QtQuick
import QtQuick.Layouts
import Orvantis

// One post in a list: the author line, the text and images, a shared trade, and the likes, comments,
// shares and views. It holds nothing and asks nothing of the server: every action is a signal for the
// screen that shows it.
FeedCellContainer {
    id: root
    objectName: "feedPostCell"
    signal userTapped
    signal deleteRequested
    signal tradeTapped
    signal likeTapped
    signal companyRequested(string location)

    property feedPostItem post
    // The signed-in user's id; empty when nobody is known.
    property string currentUserId

    FeedCellUserSection {
        Layout.fillWidth: true
        post: root.post
        isOwnPost: root.post.isOwnPost(root.currentUserId)
        onUserTapped: root.userTapped()
        onDeleteRequested: root.deleteRequested()
    }

    FeedCellPostSection {
        Layout.fillWidth: true
        visible: root.post.hasContent || root.post.shownImages.length > 0
        post: root.post
        onCompanyRequested: location => root.companyRequested(location)
    }

    FeedCellTradeSection {
        Layout.fillWidth: true
        visible: root.post.hasTrade
        post: root.post
        onClicked: root.tradeTapped()
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Theme.tints.divider
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing.lg

        FeedInteractionButton {
            objectName: "likeButton"
            text: root.post.isLiked ? "Unlike" : "Like"
            glyph: "\uf004"
            solid: root.post.isLiked
            count: root.post.likesText
            tint: root.post.isLiked ? Theme.tints.loss : Theme.colorScheme.onSurface
            onClicked: root.likeTapped()
        }

        // Comments and sharing lead nowhere yet: their counts show without an action.
        FeedInteractionButton {
            objectName: "commentButton"
            text: "Comments"
            glyph: "\uf075"
            solid: false
            count: root.post.commentsText
            enabled: false
        }

        FeedInteractionButton {
            objectName: "shareButton"
            text: "Shares"
            glyph: "\uf1e0"
            count: root.post.sharesText
            enabled: false
        }

        RowLayout {
            objectName: "views"
            Layout.fillWidth: true
            visible: root.post.viewsText !== ""
            spacing: Theme.spacing.xs

            IconGlyph {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                glyph: "\uf06e"
                size: 13
                color: Theme.tints.mutedText
            }

            Text {
                objectName: "viewsText"
                text: root.post.viewsText
                font: Theme.textTheme.bodySmall.font
                color: Theme.tints.mutedText
            }
        }
    }
}
