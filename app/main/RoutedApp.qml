import QtQuick
import Orvantis

// The app after start-up: the app-wide state holders above the app's screens, in the dark theme.
Rectangle {
    readonly property AppStateHolders holders: AppStateHolders {}

    color: Theme.scaffoldBackground

    // The route table takes this place; until then the app opens on the home screen.
    HomeScreen {
        anchors.fill: parent
    }

    WindowTitleBar {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }
}
