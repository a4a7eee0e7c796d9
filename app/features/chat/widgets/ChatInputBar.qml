import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvantis

// The chat's input: text of several lines (Shift+Enter starts a new line), sent with Enter or the send
// button, which shows while there is text. The field is cleared after each send.
Rectangle {
    id: root
    signal sendRequested(string text)

    function send() {
        if (input.text.trim().length === 0)
            return
        const text = input.text
        input.clear()
        root.sendRequested(text)
    }

    implicitHeight: row.implicitHeight + 2 * Theme.spacing.xs
    radius: Theme.radii.lg
    color: Theme.tints.fieldFill
    border.width: input.activeFocus ? 2 : 1
    border.color: input.activeFocus ? Theme.colorScheme.primary : Theme.tints.border

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing.md
        anchors.rightMargin: Theme.spacing.xs
        anchors.topMargin: Theme.spacing.xs
        anchors.bottomMargin: Theme.spacing.xs
        spacing: Theme.spacing.xs

        T.TextArea {
            id: input
            objectName: "messageInput"
            Layout.fillWidth: true
            Layout.maximumHeight: 160
            Layout.minimumHeight: Theme.sizes.controlHeight
            topPadding: Theme.spacing.sm
            bottomPadding: Theme.spacing.sm
            wrapMode: TextEdit.Wrap
            focus: true
            activeFocusOnTab: true
            font: Theme.textTheme.bodyLarge.font
            color: Theme.colorScheme.onSurface
            selectionColor: Theme.colorScheme.primary
            selectedTextColor: Theme.colorScheme.onPrimary
            placeholderText: "Start typing your message here..."
            placeholderTextColor: Theme.textTheme.bodyMedium.color
            Accessible.name: placeholderText

            Text {
                objectName: "placeholder"
                x: input.leftPadding
                y: input.topPadding
                visible: !input.length && !input.preeditText
                text: input.placeholderText
                font: input.font
                color: input.placeholderTextColor
            }

            Keys.onReturnPressed: event => root.sendOrBreak(event)
            Keys.onEnterPressed: event => root.sendOrBreak(event)
        }

        IconButton {
            objectName: "sendButton"
            Layout.alignment: Qt.AlignBottom
            visible: input.length > 0
            text: "Send"
            glyph: "\uf1d8"
            glyphColor: Theme.colorScheme.primary
            onClicked: root.send()
        }
    }

    function sendOrBreak(event) {
        if (event.modifiers & Qt.ShiftModifier) {
            event.accepted = false
            return
        }
        event.accepted = true
        root.send()
    }
}
