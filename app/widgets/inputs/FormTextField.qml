import QtQuick
import QtQuick.Layouts
import Orvantis

// A form's one-line field with its label above, an optional text before the value ("$") and an optional
// error below it. `field` is the text field itself, for its text, validator and keyboard hints.
ColumnLayout {
    id: root

    property string label
    property alias placeholderText: input.placeholderText
    property string prefix
    // Why the value was refused; shown under the field while not empty.
    property string errorText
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
        Accessible.description: root.errorText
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

    Text {
        objectName: "fieldError"
        Layout.fillWidth: true
        visible: root.errorText.length > 0
        text: root.errorText
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodySmall.font
        color: Theme.tints.errorText
    }
}
