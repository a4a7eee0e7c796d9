import QtQuick
import Orvantis

// The loading state of a screen's body: the screen's skeleton when it gives one, else a centred
// spinner.
Item {
    id: root
    objectName: "loadingView"

    // The screen's skeleton of its content, or none for the spinner.
    property Component skeleton: null

    Accessible.role: Accessible.Indicator
    Accessible.name: "Loading"

    CircularSpinner {
        objectName: "loadingIndicator"
        anchors.centerIn: parent
        width: 32
        height: 32
        visible: root.skeleton === null
    }

    Loader {
        objectName: "skeletonLoader"
        anchors.fill: parent
        active: root.skeleton !== null
        sourceComponent: root.skeleton
    }
}
