import QtQuick
import QtQuick.Window
import Orvantis

// The app's window. It has no system frame: the app draws its own title bars. The entry sizes,
// places and shows it, and starts the root view inside it.
Window {
    id: window
    objectName: "mainWindow"
    flags: Qt.Window | Qt.FramelessWindowHint
    title: "Orvantis"
    color: "#1A072E"

    AppEntry {
        window: window
        rootView: Component {
            MyApp {
                anchors.fill: parent
            }
        }
    }
}
