import QtQuick
import Orvantis

// A placeholder block of a loading skeleton: a rounded shape that pulses softly while it shows.
Rectangle {
    id: root
    radius: Theme.radii.sm
    color: Theme.tints.skeleton

    SequentialAnimation on color {
        running: root.visible
        loops: Animation.Infinite
        ColorAnimation { to: Theme.tints.skeletonHighlight; duration: 700; easing.type: Easing.InOutQuad }
        ColorAnimation { to: Theme.tints.skeleton; duration: 700; easing.type: Easing.InOutQuad }
    }
}
