import QtQuick
import QtQuick.Layouts
import Orvantis

// A form's one-line field with its label above, an optional text before the value ("$") and the line of
// its error message below it. `field` is the text field itself, for its text, validator and keyboard hints.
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

    // The message's line keeps its room while no message shows, so that a message that appears or clears
    // moves nothing under it (a click aimed at the next field lands there). A message wider than the field
    // shrinks to fit its one line.
    Item {
        Layout.fillWidth: true
        implicitHeight: messageLine.height

        FontMetrics {
            id: messageLine
            font: Theme.textTheme.bodySmall.font
        }

        Text {
            objectName: "fieldError"
            anchors.fill: parent
            visible: root.errorText.length > 0
            text: root.errorText
            font: Theme.textTheme.bodySmall.font
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: Theme.tints.errorText
        }
    }
}
