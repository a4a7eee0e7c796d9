import QtQuick
import Orvantis

// The root view. It runs start-up behind the splash screen; once start-up has completed it provides
// the app-wide state holders and shows the app.
Item {
    id: root
    objectName: "myApp"

    readonly property alias initialization: initialization
    // The app-wide holders: null until start-up has completed.
    readonly property AppStateHolders holders: content.item && content.item.holders ? content.item.holders : null

    AppInitializationCubit {
        id: initialization
        Component.onCompleted: initialize()
    }

    Loader {
        id: content
        anchors.fill: parent
        sourceComponent: initialization.state.isCompleted ? routedApp : splash
    }

    Component {
        id: splash
        SplashScreen {
            errorMessage: initialization.state.isError ? initialization.state.message : ""
        }
    }

    Component {
        id: routedApp
        Rectangle {
            readonly property alias holders: holders
            color: Theme.scaffoldBackground

            AppStateHolders {
                id: holders
            }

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
    }
}
