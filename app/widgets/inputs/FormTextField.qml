import QtQuick
import QtQuick.Layouts
import Orvantis

// A form's one-line field with its label above and an optional text before the value ("$"). `field`
// is the text field itself, for its text, validator and keyboard hints.
ColumnLayout {
    id: root

    property string label
    property alias placeholderText: input.placeholderText
    property string prefix
    property alias text: input.text
    property alias validator: input.validator
    property alias inputMethodHints: input.inputMethodHints
    readonly property alias field: input

    // Each edit of the user's (not changes of `text` by the program).
    signal edited(string text)

    spacing: Theme.spacing.xs

    Text {
        text: root.label
        font: Theme.textTheme.bodySmall.font
        color: Theme.tints.mutedText
    }

    AppTextField {
        id: input
        Layout.fillWidth: true
        leftPadding: root.prefix.length > 0 ? 30 : 14
        Accessible.name: root.label
        onTextEdited: root.edited(text)

        Text {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            visible: root.prefix.length > 0
            text: root.prefix
            font: input.font
            color: Theme.textTheme.bodyMedium.color
        }
    }
}
