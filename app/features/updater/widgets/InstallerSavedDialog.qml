import QtQuick
import Orvantis

// Where the downloaded installer waits, on a system that cannot start it.
AppDialog {
    id: root

    property string message

    title: "Installer downloaded"
    titleGlyph: "\uf058"

    Text {
        objectName: "savedText"
        width: parent.width
        wrapMode: Text.Wrap
        text: root.message
        font: Theme.textTheme.bodyLarge.font
        color: Theme.colorScheme.onSurface
    }

    actions: [
        DialogTextButton {
            objectName: "okButton"
            title: "OK"
            emphasised: true
            onClicked: root.close()
        }
    ]
}
