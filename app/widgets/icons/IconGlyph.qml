import QtQuick
import Orvantis

// One glyph of the app's icon font (Font Awesome Free), centred in its box. `glyph` is the code point
// ("\uf002" for the magnifying glass); `solid` picks the solid face, else the regular one.
Text {
    property string glyph
    property bool solid: true
    property real size: 16

    text: glyph
    font.family: "Font Awesome 6 Free"
    font.weight: solid ? Font.Black : Font.Normal
    font.pixelSize: size
    color: Theme.colorScheme.onSurface
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
