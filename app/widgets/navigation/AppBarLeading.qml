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

    ButtonBase {
        id: backButton
        objectName: "backButton"
        anchors.centerIn: parent
        width: 40
        height: 40
        enabled: root.showBackButton
        text: "Back"
        onClicked: root.backRequested()

        background: Rectangle {
            radius: width / 2
            color: backButton.down ? Theme.tints.pressedOverlay : backButton.hovered ? Theme.tints.hoverOverlay : "transparent"

            FocusRing {
                visible: backButton.visualFocus
                controlRadius: parent.radius
            }
        }

        contentItem: Item {
            Image {
                objectName: "backIcon"
                anchors.centerIn: parent
                width: 24
                height: 24
                source: AppAssets.url("assets/icons/back.png")
            }
        }
    }
}
