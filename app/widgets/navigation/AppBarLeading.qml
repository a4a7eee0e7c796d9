import QtQuick
import Orvantis

// The app bar's leading control: a back arrow, or nothing at all.
Item {
    id: root
    signal backRequested

    property bool showBackButton: false
    visible: showBackButton
    implicitWidth: showBackButton ? 56 : 0
    implicitHeight: showBackButton ? 56 : 0

    Rectangle {
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        color: mouse.pressed ? "#33FFFFFF" : mouse.containsMouse ? "#1AFFFFFF" : "transparent"
    }

    Image {
        objectName: "backIcon"
        anchors.centerIn: parent
        width: 24
        height: 24
        source: AppAssets.url("assets/icons/back.png")
    }

    MouseArea {
        id: mouse
        objectName: "backButton"
        anchors.fill: parent
        enabled: root.showBackButton
        hoverEnabled: true
        onClicked: root.backRequested()
    }
}
