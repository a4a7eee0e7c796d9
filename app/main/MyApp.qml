import QtQuick
import QtQuick.Templates as T
import Orvantis

// The root view. It runs start-up behind the splash screen; once start-up has completed it makes the
// app, which provides the app-wide state holders, and the splash stays on top until the app's first
// page is there, so no frame is ever blank.
Item {
    id: root
    objectName: "myApp"

    readonly property AppInitializationCubit initialization: AppInitializationCubit {}

    Loader {
        id: app
        anchors.fill: parent
        active: root.initialization.state.isCompleted
        // Made in steps, so the splash keeps moving meanwhile.
        asynchronous: true
        sourceComponent: RoutedApp {}
    }

    Loader {
        id: splash
        objectName: "splashLoader"
        anchors.fill: parent
        active: !(app.item as RoutedApp)?.ready
        sourceComponent: SplashScreen {}
    }

    // A failed start-up stays on the splash screen, which says why.
    Binding {
        target: splash.item
        property: "errorMessage"
        value: root.initialization.state.message
        when: root.initialization.state.isError
    }

    // What the app as a whole has to tell (a failed preference save), above every page and dialog.
    SnackBarHost {
        id: notice
        objectName: "appNotice"
        parent: T.Overlay.overlay
        z: 1000
        duration: 8000
        barColor: Theme.colorScheme.error
    }

    Connections {
        target: AppNotices
        function onErrorShown(message) { notice.show(message) }
    }

    Component.onCompleted: initialization.initialize()
    Component.onDestruction: initialization.close()
}
