import QtQuick
import Orvantis

// The app after start-up: the app-wide state holders above the router's pages, in the dark theme.
// Pages outside the shell lie below the app's title bar, so its drag area and window buttons never
// cover a control of theirs; the shell draws its own title bar.
Rectangle {
    id: root

    readonly property AppStateHolders holders: AppStateHolders {}
    // The first page is on screen: the splash can give way without a blank frame.
    readonly property bool ready: rootStack.depth > 0

    color: Theme.scaffoldBackground

    WindowTitleBar {
        id: titleBar
        visible: !AppRouter.state.inShell
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }

    // The mouse's back button asks to leave the page on top, wherever no control takes it.
    MouseArea {
        anchors.fill: rootStack
        acceptedButtons: Qt.BackButton
        onClicked: AppRouter.back()
    }

    RouteStack {
        id: rootStack
        objectName: "rootStack"
        anchors.fill: parent
        anchors.topMargin: titleBar.visible ? titleBar.height : 0
        navigator: AppRouter.rootNavigator
    }

    NoInternetDialog {}

    // Escape and the Back key ask to leave the page on top unless a control or an open dialog took them.
    Keys.onEscapePressed: AppRouter.back()
    Keys.onBackPressed: AppRouter.back()

    Component.onCompleted: {
        forceActiveFocus()
        AppRouter.start()
    }
}
