import QtQuick
import Orvantis

// Asks before a post is deleted; `confirmed` carries the post's id only after "Delete".
AppDialog {
    id: root
    objectName: "deletePostDialog"
    signal confirmed(string postId)

    // The post that "Delete" would delete.
    property string postId

    function ask(id) {
        root.postId = id
        root.open()
    }

    title: "Delete post"

    Text {
        width: parent.width
        wrapMode: Text.Wrap
        text: "Are you sure you want to delete this post?"
        font: Theme.textTheme.bodyMedium.font
        color: Theme.colorScheme.onSurface
    }

    actions: [
        DialogTextButton {
            objectName: "cancelDeleteButton"
            title: "Cancel"
            onClicked: root.close()
        },
        FeedDangerButton {
            objectName: "confirmDeleteButton"
            title: "Delete"
            onClicked: {
                root.close()
                root.confirmed(root.postId)
            }
        }
    ]
}
