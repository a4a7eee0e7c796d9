import QtQuick
import QtQuick.Controls.Basic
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

    TextField {
        id: field
        objectName: "searchField"
        width: parent.width
        placeholderText: "Enter tool name..."
        placeholderTextColor: Theme.textTheme.bodyMedium.color
        font: Theme.textTheme.bodyLarge.font
        color: Theme.colorScheme.onSurface
        selectionColor: Theme.colorScheme.primary
        leftPadding: 44
        rightPadding: 14
        topPadding: 12
        bottomPadding: 12
        onTextEdited: root.searchChanged(text)
        Keys.onReturnPressed: root.close()
        Keys.onEnterPressed: root.close()

        background: Rectangle {
            radius: 12
            color: Qt.rgba(1, 1, 1, 0.06)
            border.width: field.activeFocus ? 2 : 1
            border.color: field.activeFocus ? Theme.colorScheme.primary : Qt.rgba(1, 1, 1, 0.14)

            IconGlyph {
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                glyph: "\uf002"
                size: 15
                color: Theme.textTheme.bodyMedium.color
            }
        }
    }

    actions: [
        DialogTextButton {
            objectName: "clearButton"
            title: "Clear"
            onTapped: root.clear()
        },
        DialogTextButton {
            objectName: "doneButton"
            title: "Done"
            emphasised: true
            onTapped: root.close()
        }
    ]
}
