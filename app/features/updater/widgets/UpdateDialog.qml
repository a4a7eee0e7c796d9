import QtQuick
import Orvantis

// Offers the latest version: "Later" closes, "Update Now" closes and asks for the update.
AppDialog {
    id: root
    signal updateNow

    property string latestVersion

    title: "Update available"
    titleGlyph: "\uf021"

    Text {
        width: parent.width
        wrapMode: Text.Wrap
        text: "A new version of the app is available."
        font: Theme.textTheme.bodyLarge.font
        color: Theme.colorScheme.onSurface
    }

    Text {
        objectName: "newVersionText"
        width: parent.width
        wrapMode: Text.Wrap
        text: "New Version: " + root.latestVersion
        font: Theme.textTheme.bodyLarge.withWeight(600).font
        color: Theme.colorScheme.onSurface
    }

    actions: [
        DialogTextButton {
            objectName: "laterButton"
            title: "Later"
            onClicked: root.close()
        },
        DialogTextButton {
            objectName: "updateNowButton"
            title: "Update Now"
            emphasised: true
            onClicked: {
                root.close()
                root.updateNow()
            }
        }
    ]
}
