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
    readonly property bool appReady: (app.item as RoutedApp)?.ready ?? false

    Loader {
        id: app
        objectName: "appLoader"
        anchors.fill: parent
        active: root.initialization.state.isCompleted
        // Made in steps, so the splash keeps moving meanwhile. Not drawn until it takes the splash's
        // place: nothing of it is to be seen before, and each new kind of drawing costs the first frames
        // time on a software renderer. Transparent rather than hidden, so focus given meanwhile stays.
        asynchronous: true
        opacity: root.appReady ? 1 : 0
        sourceComponent: RoutedApp {}
    }

    Loader {
        id: splash
        objectName: "splashLoader"
        anchors.fill: parent
        active: !root.appReady
        sourceComponent: SplashScreen {
            // The window's own colour is the splash's background: one drawing fewer in the first frame.
            fillsBackground: false
        }
    }

    // A failed start-up stays on the splash screen, which says why.
    Binding {
        target: splash.item
        property: "errorMessage"
        value: root.initialization.state.message
        when: root.initialization.state.isError
    }

    // What the app as a whole has to tell (a failed preference save, a damaged preference file), above
    // every page and dialog, one after the other.
    SnackBarHost {
        id: notice
        objectName: "appNotice"
        parent: T.Overlay.overlay
        z: 1000
        duration: 8000
        barColor: Theme.colorScheme.error
        onShownChanged: {
            if (!shown)
                AppNotices.noticeClosed()
        }
        Component.onDestruction: AppNotices.noticeClosed()
    }

    Connections {
        target: AppNotices
        function onErrorShown(message) { notice.show(message) }
    }

    Component.onCompleted: initialization.initialize()
    Component.onDestruction: initialization.close()
}
