import QtQuick
import Orvantis

// The root view. It runs start-up behind the splash screen; once start-up has completed it shows the
// app, which provides the app-wide state holders.
Item {
    id: root
    objectName: "myApp"

    readonly property AppInitializationCubit initialization: AppInitializationCubit {}

    Loader {
        id: splash
        anchors.fill: parent
        active: !root.initialization.state.isCompleted
        sourceComponent: SplashScreen {}
    }

    // A failed start-up stays on the splash screen, which says why.
    Binding {
        target: splash.item
        property: "errorMessage"
        value: root.initialization.state.message
        when: root.initialization.state.isError
    }

    Loader {
        anchors.fill: parent
        active: root.initialization.state.isCompleted
        sourceComponent: RoutedApp {}
    }

    Component.onCompleted: initialization.initialize()
    Component.onDestruction: initialization.close()
}
