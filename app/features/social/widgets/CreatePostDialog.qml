import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvantis

// The dialog in which the user writes a post of at most 500 characters. It does not post by itself:
// "Post" tells the caller (postRequested) and closes. The text belongs to the caller, who hands it in on
// opening and hears every change (textEdited), so a cancelled text is there the next time.
AppDialog {
    id: root
    objectName: "createPostDialog"
    signal textEdited(string text)
    signal postRequested

    // The caller's text, read when the dialog opens.
    property string text
    readonly property CreatePostDialogCubit cubit: CreatePostDialogCubit {}
    readonly property createPostDialogState dialogState: cubit.state

    title: "Create Post"
    preferredWidth: 520

    onAboutToShow: {
        input.text = root.text
        cubit.reset(root.text)
    }
    onOpened: input.forceActiveFocus()

    // Three lines tall when empty, growing with the text up to five lines, then scrolling. Heights come
    // from the text's own lines: a bare TextArea has no implicit height of its content.
    Rectangle {
        objectName: "postField"
        readonly property real textPadding: input.topPadding + input.bottomPadding

        width: parent.width
        implicitHeight: Math.max(3 * lines.lineSpacing, Math.min(input.contentHeight, 5 * lines.lineSpacing)) + textPadding
        radius: Theme.radii.md
        color: Theme.tints.fieldFill
        border.width: input.activeFocus ? 2 : 1
        border.color: input.activeFocus ? Theme.colorScheme.primary : Theme.tints.border

        FontMetrics {
            id: lines
            font: input.font
        }

        Flickable {
            id: scroller
            anchors.fill: parent
            contentHeight: input.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            T.TextArea {
                id: input
                objectName: "postInput"
                width: scroller.width
                height: Math.max(scroller.height, contentHeight + topPadding + bottomPadding)
                leftPadding: Theme.spacing.md
                rightPadding: Theme.spacing.md
                topPadding: Theme.spacing.sm
                bottomPadding: Theme.spacing.sm
                wrapMode: TextEdit.Wrap
                activeFocusOnTab: true
                enabled: !root.dialogState.isPosting
                font: Theme.textTheme.bodyLarge.font
                color: Theme.colorScheme.onSurface
                selectionColor: Theme.colorScheme.primary
                selectedTextColor: Theme.colorScheme.onPrimary
                placeholderText: "What's on your mind?"
                placeholderTextColor: Theme.textTheme.bodyMedium.color
                Accessible.name: placeholderText
                onTextChanged: {
                    root.cubit.setText(input.text)
                    root.textEdited(input.text)
                }
                onCursorRectangleChanged: {
                    const caret = input.cursorRectangle
                    if (caret.y < scroller.contentY)
                        scroller.contentY = caret.y
                    else if (caret.y + caret.height > scroller.contentY + scroller.height)
                        scroller.contentY = caret.y + caret.height - scroller.height
                }

                Text {
                    objectName: "placeholder"
                    x: input.leftPadding
                    y: input.topPadding
                    visible: !input.length && !input.preeditText
                    text: input.placeholderText
                    font: input.font
                    color: input.placeholderTextColor
                }
            }
        }
    }

    RowLayout {
        width: parent.width
        spacing: Theme.spacing.xs

        IconButton {
            objectName: "addImageButton"
            text: "Add Image"
            glyph: "\uf03e"
            enabled: !root.dialogState.isPosting
            onClicked: notices.show("Image upload coming soon!")
        }

        IconButton {
            objectName: "attachTradeButton"
            text: "Attach Trade"
            glyph: "\uf0d6"
            enabled: !root.dialogState.isPosting
            onClicked: notices.show("Trade attachment coming soon!")
        }

        Text {
            objectName: "postCounter"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: root.dialogState.counterText
            font: Theme.textTheme.bodySmall.font
            color: root.dialogState.isOverLimit ? Theme.colorScheme.error : Theme.tints.mutedText
        }
    }

    actions: [
        DialogTextButton {
            objectName: "cancelPostButton"
            title: "Cancel"
            enabled: !root.dialogState.isPosting
            onClicked: root.close()
        },
        DialogTextButton {
            objectName: "postButton"
            title: root.dialogState.isPosting ? "" : "Post"
            text: "Post"
            emphasised: true
            enabled: root.dialogState.canPost
            onClicked: {
                root.cubit.setPosting()
                root.postRequested()
                root.close()
            }

            CircularSpinner {
                anchors.centerIn: parent
                width: 20
                height: 20
                visible: root.dialogState.isPosting
            }
        }
    ]

    SnackBarHost {
        id: notices
        objectName: "dialogNotice"
        parent: root.background
    }
}
