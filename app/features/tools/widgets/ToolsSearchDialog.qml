import QtQuick
import Orvantis

// "Search Tools": one field whose every change asks for a search; "Clear" empties it, asks for an
// empty search and closes, "Done" closes and leaves the list as it is. The field keeps its text
// between openings.
AppDialog {
    id: root
    signal searchChanged(string text)

    readonly property alias text: field.text

    function clear() {
        field.clear()
        root.searchChanged("")
        root.close()
    }

    title: "Search Tools"
    onOpened: field.forceActiveFocus()

    AppTextField {
        id: field
        objectName: "searchField"
        width: parent.width
        leadingGlyph: "\uf002"
        placeholderText: "Enter tool name..."
        onTextEdited: root.searchChanged(text)
        onAccepted: root.close()
    }

    actions: [
        DialogTextButton {
            objectName: "clearButton"
            title: "Clear"
            onClicked: root.clear()
        },
        DialogTextButton {
            objectName: "doneButton"
            title: "Done"
            emphasised: true
            onClicked: root.close()
        }
    ]
}
