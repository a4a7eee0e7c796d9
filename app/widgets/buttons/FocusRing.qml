import QtQuick
import Orvantis

// The keyboard focus ring: a line just outside its control, shown while focus came from the keyboard.
Rectangle {
    // The corner radius of the control it surrounds.
    property real controlRadius: 0
    readonly property real outset: Theme.sizes.focusRingGap + Theme.sizes.focusRingWidth

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -outset
    radius: controlRadius > 0 ? controlRadius + outset : 0
    color: "transparent"
    border.width: Theme.sizes.focusRingWidth
    border.color: Theme.tints.focusRing
}
