import QtQuick
import Orvantis

// A page with nothing but a centred progress spinner.
Rectangle {
    objectName: "loadingPage"
    color: Theme.scaffoldBackground

    CircularSpinner {
        anchors.centerIn: parent
        width: 32
        height: 32
    }
}
