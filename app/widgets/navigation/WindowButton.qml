import QtQuick
import Orvantis

// One of the title bar's window buttons; the caller draws its glyph in `contentItem`, coloured with
// `glyphColor`.
ButtonBase {
    id: control

    property color hoverColor: Theme.tints.hoverOverlay
    property color glyphColor: Theme.tints.windowGlyph
    property color hoverGlyphColor: glyphColor

    readonly property color currentGlyphColor: hovered || down ? hoverGlyphColor : glyphColor
    implicitWidth: 46
    implicitHeight: 32

    background: Rectangle {
        color: control.down ? Qt.darker(control.hoverColor, 1.2) : control.hovered ? control.hoverColor : "transparent"

        FocusRing {
            anchors.margins: Theme.sizes.focusRingGap
            visible: control.visualFocus
        }
    }
}
