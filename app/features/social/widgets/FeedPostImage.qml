import QtQuick
import Orvantis

// One picture of a post, rounded and scaled to cover; a grey box with a picture sign stands in while it
// loads and when it cannot be loaded.
Item {
    id: root

    property string source

    Rectangle {
        anchors.fill: parent
        visible: !image.loaded
        radius: Theme.radii.md
        color: Theme.tints.sunkenFill

        IconGlyph {
            anchors.centerIn: parent
            glyph: "\uf03e"
            size: 28
            color: Theme.tints.mutedText
        }
    }

    RoundedImage {
        id: image
        anchors.fill: parent
        radius: Theme.radii.md
        source: root.source
    }
}
