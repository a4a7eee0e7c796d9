import QtQuick
import Orvantis

// A round avatar on the primary colour: the photo when there is one, else the initial.
Rectangle {
    id: root

    property string photoUrl
    property string initial

    implicitWidth: 40
    implicitHeight: 40
    radius: width / 2
    color: Theme.colorScheme.primary

    Text {
        objectName: "authorInitial"
        anchors.centerIn: parent
        visible: !photo.visible
        text: root.initial
        font: Theme.textTheme.bodyLarge.withWeight(700).font
        color: Theme.colorScheme.onPrimary
    }

    RoundedImage {
        id: photo
        anchors.fill: parent
        visible: root.photoUrl !== ""
        radius: root.radius
        source: root.photoUrl
    }
}
