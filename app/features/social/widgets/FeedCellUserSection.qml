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

            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: 20
                color: Theme.colorScheme.primary

                Text {
                    objectName: "authorInitial"
                    anchors.centerIn: parent
                    visible: !photo.visible
                    text: root.post.authorInitial
                    font: Theme.textTheme.bodyLarge.withWeight(700).font
                    color: Theme.colorScheme.onPrimary
                }

                RoundedImage {
                    id: photo
                    anchors.fill: parent
                    visible: root.post.photoUrl !== ""
                    radius: 20
                    source: root.post.photoUrl
                }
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
        padding: Theme.spacing.xs
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

        background: Rectangle {
            radius: Theme.radii.sm
            color: Theme.tints.raisedSurface
            border.width: 1
            border.color: Theme.tints.border
        }

        contentItem: ButtonBase {
            id: deleteItem
            objectName: "deletePostItem"
            text: "Delete"
            focus: true
            leftPadding: Theme.spacing.md
            rightPadding: Theme.spacing.lg
            topPadding: Theme.spacing.sm
            bottomPadding: Theme.spacing.sm
            onClicked: {
                menu.close()
                root.deleteRequested()
            }
            background: Rectangle {
                radius: Theme.radii.sm
                color: deleteItem.down ? Theme.tints.pressedOverlay
                                      : deleteItem.hovered || deleteItem.visualFocus ? Theme.tints.hoverOverlay : "transparent"
            }
            contentItem: RowLayout {
                spacing: Theme.spacing.sm

                IconGlyph {
                    glyph: "\uf1f8"
                    size: 14
                    color: Theme.colorScheme.error
                }

                Text {
                    text: "Delete"
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.colorScheme.error
                }
            }
        }
    }
}
