import QtQuick
import Orvantis

// The theme's screen background: the picture's glow, softened so that none of its drawn lines shows
// through a chart or card, covering the page from the top right without an edge. A page taller than
// the window (the background scrolls with it) shows the glow over the first `coverHeight` and fades
// into the page's own colour below.
Item {
    id: root
    objectName: "screenBackground"

    // The page's own colour, which the glow fades into below `coverHeight`.
    property color fadeColor: Theme.scaffoldBackground
    // How far down the glow covers the page; the page's height unless it scrolls.
    property real coverHeight: height

    anchors.fill: parent

    Image {
        id: picture
        objectName: "backgroundPicture"
        anchors.top: parent.top
        anchors.right: parent.right
        width: parent.width
        height: Math.min(parent.height, root.coverHeight)
        fillMode: Image.PreserveAspectCrop
        horizontalAlignment: Image.AlignRight
        verticalAlignment: Image.AlignTop
        // Read this small, the picture keeps its colours and glow and loses its thin lines and grid;
        // drawn large it is smooth.
        sourceSize.width: 32
        sourceSize.height: 20
        smooth: true
        // Decoded on Qt's image thread the first time; a page made later finds it read.
        asynchronous: true
        source: AppAssets.backgroundImage
    }

    Rectangle {
        objectName: "backgroundFade"
        anchors.left: picture.left
        anchors.right: picture.right
        anchors.bottom: picture.bottom
        visible: root.height > root.coverHeight
        height: Math.min(160, picture.height / 3)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(root.fadeColor, 0) }
            GradientStop { position: 1; color: root.fadeColor }
        }
    }
}
