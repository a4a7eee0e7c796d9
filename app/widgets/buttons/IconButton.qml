import QtQuick
import Orvantis

// A round button that shows one glyph of the icon font (an app bar's search, a close cross). `text`
// names it for assistive technology.
ButtonBase {
    id: root

    property string glyph
    property real glyphSize: 17
    property color glyphColor: Theme.colorScheme.onSurface

    implicitWidth: Theme.sizes.controlHeight
    implicitHeight: Theme.sizes.controlHeight

    background: Rectangle {
        radius: width / 2
        color: root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.hoverOverlay : "transparent"

        FocusRing {
            visible: root.visualFocus
            controlRadius: parent.radius
        }
    }

    contentItem: IconGlyph {
        glyph: root.glyph
        size: root.glyphSize
        color: root.glyphColor
        opacity: root.enabled ? 1 : 0.4
    }
}
