import QtQuick
import Orvantis

// The app after start-up: the app-wide state holders above the router's pages, in the dark theme.
// Pages outside the shell share the app's title bar; the shell draws its own.
Rectangle {
    readonly property AppStateHolders holders: AppStateHolders {}

    color: Theme.scaffoldBackground

    RouteStack {
        objectName: "rootStack"
        anchors.fill: parent
        navigator: AppRouter.rootNavigator
    }

    WindowTitleBar {
        visible: !AppRouter.state.inShell
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }

    NoInternetDialog {}

    Component.onCompleted: AppRouter.start()
}
