import QtQuick
import Orvantis

// The theme's screen background: the image scaled to the width and aligned top right, its lower edge
// fading into the colour of the page below it.
Item {
    id: root
    objectName: "screenBackground"

    // The page's own colour, which the picture fades into.
    property color fadeColor: Theme.scaffoldBackground

    anchors.fill: parent

    Image {
        id: picture
        anchors.top: parent.top
        anchors.right: parent.right
        width: parent.width
        fillMode: Image.PreserveAspectFit
        source: AppAssets.backgroundImage
    }

    Rectangle {
        anchors.left: picture.left
        anchors.right: picture.right
        anchors.bottom: picture.bottom
        height: Math.min(160, picture.paintedHeight / 3)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(root.fadeColor, 0) }
            GradientStop { position: 1; color: root.fadeColor }
        }
    }
}
