import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Orvantis

// The author line of a post: avatar, name, handle and age, and for the user's own post a menu whose one
// entry deletes it. A post without an author shows "Unknown User" only.
Item {
    id: root
    signal userTapped
    signal deleteRequested

    property feedPostItem post
    property bool isOwnPost: false

    implicitHeight: Math.max(40, author.implicitHeight)

    Text {
        objectName: "unknownUser"
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.post.hasAuthor
        text: "Unknown User"
        font: Theme.textTheme.bodyMedium.withWeight(600).font
        color: Theme.colorScheme.onSurface
    }

    ButtonBase {
        id: author
        objectName: "authorButton"
        anchors.left: parent.left
        anchors.right: menuButton.visible ? menuButton.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.post.hasAuthor
        text: root.post.authorName
        onClicked: root.userTapped()
        background: Item {}
        contentItem: RowLayout {
            spacing: Theme.spacing.md

            FeedAvatar {
                photoUrl: root.post.photoUrl
                initial: root.post.authorInitial
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing.xxs

                Text {
                    objectName: "authorName"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: root.post.authorName
                    font: Theme.textTheme.bodyMedium.withWeight(700).font
                    color: Theme.colorScheme.onSurface
                }

                Text {
                    objectName: "handleLine"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: root.post.handleText === "" ? root.post.ageText : root.post.handleText + " " + root.post.ageText
                    font: Theme.textTheme.bodySmall.font
                    color: Theme.tints.mutedText
                }
            }
        }
    }

    IconButton {
        id: menuButton
        objectName: "postMenuButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.post.hasAuthor && root.isOwnPost
        text: "Post options"
        glyph: "\uf142"
        onClicked: menu.open()
    }

    T.Popup {
        id: menu
        objectName: "postMenu"
        x: menuButton.x + menuButton.width - width
        y: menuButton.y + menuButton.height
        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                 implicitContentHeight + topPadding + bottomPadding)
        padding: Theme.spacing.xs
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

        background: Rectangle {
            radius: Theme.radii.sm
            color: Theme.tints.raisedSurface
            border.width: 1
            border.color: Theme.tints.border
        }

        contentItem: FeedMenuItem {
            objectName: "deletePostItem"
            text: "Delete"
            glyph: "\uf1f8"
            focus: true
            onClicked: {
                menu.close()
                root.deleteRequested()
            }
        }
    }
}
