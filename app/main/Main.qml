import QtQuick
import QtQuick.Window
import Orvantis

// The app's window. The entry gives it the app's own frame (no system title bar), sizes,
// places and shows it, and starts the root view inside it.
Window {
    id: window
    objectName: "mainWindow"
    title: "Orvantis"
    color: Theme.tints.brandBackground

    AppEntry {
        window: window
        rootView: Component {
            MyApp {
                anchors.fill: parent
            }
        }
    }
}
